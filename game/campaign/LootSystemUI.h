#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
class Text;
}  // namespace engine
class CameraControll;
struct WorldParticle;

/// One icon flying to the counter.
struct CanvasParticle {
    engine::Ref<engine::RectTransform> rectTransform;  ///< The icon's placement.
    float SpawnTime = 0;                               ///< Game time of the spawn, seconds.
    float Lifetime = 10;                               ///< Seconds (kept as the record has it; arrival ends it).
    float Speed = 0;                                   ///< Starting speed, canvas units per second.
    engine::Vector2 SpawnScreenPos;                    ///< Local position at the spawn.
    float RewardValue = 0;                             ///< Added to the counter on arrival.
};

/// The canvas side of one currency's loot: icons appear where pickups were seen, fly to the
/// counter accelerating, add their value to the "+N" label and make its panel pop. Main thread;
/// the flight runs on game time.
class LootSystemUI : public engine::Component {
public:
    // ----- designer fields -----
    engine::Ref<engine::Text> moneyCounterLabel;            ///< The "+N" label; its parent is the panel that pops.
    engine::Ref<engine::RectTransform> canvasParticlePref;  ///< The icon template.
    engine::Ref<engine::RectTransform> _endPosition;        ///< Target of the flight, or none for the label.

    // ----- run-time state -----
    float rewardCounter = 0;                        ///< Sum of the values that have arrived.
    std::vector<CanvasParticle> spawnedParticles;   ///< Icons in flight.
    engine::Ref<engine::RectTransform> canvasRect;  ///< This object's parent, read at Init.
    bool _firstShow = true;                         ///< The next arrival is the first.
    engine::Ref<CameraControll> camera;             ///< The sniper camera.
    int overallRewardValue = 0;                     ///< The level reward given at Init.
    engine::Event<> OnDestination;                  ///< Raised at every arrival.

    /// Level start: the camera, the reward, the label at "+0".
    void Init(CameraControll* camera, int overallRewardValue);
    /// A pickup's icon: placed where the camera sees the pickup, scaled in, sent flying.
    void SpawnParticle(const WorldParticle& particle);
    /// Subscribes `callback` to OnDestination.
    void AddOnDestinationListener(std::function<void()> callback);
    /// Replaces the icon template.
    void ForceSetCanvasParticlePref(engine::RectTransform* pref);
    /// The local position of `from` expressed in the local space of `to`.
    static engine::Vector3 ConvertLocalToLocal(const engine::RectTransform& from, const engine::RectTransform& to);

    /// Moves the icons and settles the panel's pop.
    void Update() override;

    static void Bind(engine::ClassInfo<LootSystemUI>& c);

private:
    engine::Camera* ViewCamera() const;
    engine::Vector3 FlightTarget() const;
    engine::Transform* CounterPanel() const;
    void Arrive(const CanvasParticle& particle);
};
