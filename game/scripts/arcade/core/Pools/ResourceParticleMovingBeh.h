#pragma once
#include <functional>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class ArcadeSetting;

/// The homing arc flight of a piece onto a moving target.
class ResourceParticleMovingBeh : public engine::Component {
public:
    float speed = 7;                      ///< Horizontal speed, units per second.
    float completeRadius = 0.1f;          ///< The flight ends within this distance.
    float height = 0.2f;                  ///< Arc peak, fraction of the start distance.
    engine::Vector3 from;                 ///< Start position.
    engine::Ref<engine::Transform> to;    ///< The target.
    std::function<void()> onComplete;     ///< Run at arrival.
    float initialDistance = 0;            ///< Start-to-target distance at the start.
    float startTime = 0;                  ///< Game time at the start.
    bool _init = false;                   ///< A flight is under way.
    bool withAcceleration = false;        ///< Speed grows with flight time.
    engine::Ref<ArcadeSetting> _setting;  ///< The tuning.

    void Update() override;
    /// Starts a flight from `from`'s position to `to`.
    void Init(engine::Transform& from, engine::Transform& to, std::function<void()> onComplete, bool withAcceleration);

    static void Bind(engine::ClassInfo<ResourceParticleMovingBeh>& c);
};
