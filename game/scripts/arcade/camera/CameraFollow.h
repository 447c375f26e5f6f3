#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Easing.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
class SphereCollider;
}  // namespace engine
class ArcadeGameController;
class HeroControllerArcade;

/// The arcade camera rig: keeps its offset from the hero, and on a quest hint flies over the
/// quest target, holds there and flies back, with the arcade's clicks locked meanwhile.
class CameraFollow : public engine::Component {
public:
    engine::Ref<HeroControllerArcade> _heroCont;              ///< The hero followed.
    float _speedFollow = 5;                                   ///< Follow rate per second.
    float _timeWaitFollowToArrow = 2;                         ///< Seconds held over a quest target.
    engine::Ease _easeFlyResursPart = engine::Ease::Linear;   ///< Easing of both flights.
    bool _useSpeedBase = false;                               ///< _timeToArrowMove is a speed.
    float _timeToArrowMove = 0.5f;                            ///< Seconds of each flight.
    engine::Ref<engine::GameObject> _arrow;                   ///< The target of the flight under way.
    engine::Ref<ArcadeGameController> _gc;                    ///< The scene controller.
    engine::Vector3 _startPos;                                ///< Offset from the hero.
    engine::Vector3 _offsetToArrow{-9.25f, 0, -28};           ///< Offset from a quest target (x, z used).
    engine::Ref<engine::GameObject> _arrow_quest;             ///< The quest marker ("DEFAULT").
    engine::Ref<engine::SphereCollider> _arrowColliderSpere;  ///< The marker's sphere trigger.
    engine::Ref<engine::BoxCollider> _arrowColliderBox;       ///< The marker's box trigger.
    bool _init = false;                                       ///< Set-up done.
    engine::Vector3 _oldPos;                                  ///< Local position before a flight.

    void Start() override;
    /// Eases towards the hero on the physics step (held during a flight).
    void FixedUpdate() override;
    /// The set-up: hero to its spawn, offset read, marker found and hidden (once).
    void Init();

    /// Places the marker on `arrow` without a flight.
    void ShowArraw(engine::GameObject& arrow);
    /// Hides the marker.
    void HideArrow();
    /// Places the marker, then flies over it, holds and flies back.
    void FolowToArraw(engine::GameObject* arrow);
    /// Where the camera sits over a target at `target` (height kept).
    engine::Vector3 FlightPoint(engine::Vector3 target) const;

    static void Bind(engine::ClassInfo<CameraFollow>& c);

private:
    void ShapeMarker(engine::GameObject& arrow);
    engine::Routine HoldAndReturn();
};
