#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"

/// The arrow at the screen centre that points toward the enemy who just hit the hero. Each hit
/// fades it in (0.3 s), keeps turning it toward the shooter, and fades it out from 1.3 s: it is
/// gone 1.6 s after the hit. Game time.
class HitBarUI : public engine::Component {
public:
    static constexpr float FadeInSeconds = 0.3f;
    static constexpr float FollowSeconds = 1.3f;  ///< The fade-out starts here.
    static constexpr float FadeOutSeconds = 0.3f;
    static constexpr float TurnRate = 4;  ///< Slerp factor per second of frame time.

    engine::Ref<engine::CanvasGroup> canvasGroupArrow;  ///< The arrow's group (its alpha fades).
    engine::Ref<engine::Camera> mainCamera;             ///< Main camera, taken when it starts when unset.
    engine::Ref<engine::Transform> arrow;               ///< The component's first child.
    engine::Sequence::SequencePtr arrowSequence;        ///< The running sequence, or none.

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    /// Restarts the arrow sequence toward `enemyPosition` (the shot's origin, world).
    void Hit(engine::Vector3 enemyPosition);

    /// The rotation about the world forward axis that points from the viewport centre toward
    /// `enemyPosition` on `camera`'s screen, with the centre at the depth of `widget`.
    static engine::Quaternion TargetRotation(const engine::Camera& camera, engine::Vector3 enemyPosition,
                                             engine::Vector3 widget);

    static void Bind(engine::ClassInfo<HitBarUI>& c);

private:
    void TurnToEnemy(engine::Vector3 enemyPosition, bool smooth);
};
