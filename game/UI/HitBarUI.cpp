/*
 * Points an arrow at a hit's origin and fades it in and out. Hit cancels the running sequence,
 * snaps the arrow to the new direction and builds a new timeline, whose follow part calls
 * TurnToEnemy until the fade-out starts. Disabling the component kills the sequence and hides the
 * arrow, so it does not reappear half faded.
 */
#include "game/UI/HitBarUI.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_CLASS(HitBarUI)

void HitBarUI::Awake() {
    if (!arrow) arrow = transform()->GetChild(0);
    if (!canvasGroupArrow) canvasGroupArrow = GetComponent<engine::CanvasGroup>();
}

void HitBarUI::Start() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (engine::CanvasGroup* group = canvasGroupArrow.get()) group->alpha = 0;
}

void HitBarUI::OnDisable() {
    if (arrowSequence) arrowSequence->Kill();
    arrowSequence.reset();
    if (engine::CanvasGroup* group = canvasGroupArrow.get()) group->alpha = 0;
}

engine::Quaternion HitBarUI::TargetRotation(const engine::Camera& camera, engine::Vector3 enemyPosition,
                                            engine::Vector3 widget) {
    const engine::Vector3 s = camera.WorldToScreenPoint(enemyPosition);
    const float depth = camera.WorldToViewportPoint(widget).z;
    const engine::Vector3 c = camera.ViewportToScreenPoint({0.5f, 0.5f, depth});
    // The angle is counter-clockwise from screen right: an enemy level with the centre on the
    // right gives 0 degrees, one straight above gives 90. The arrow must therefore point right
    // when unrotated.
    const float angle = std::atan2(s.y - c.y, s.x - c.x) * engine::Mathf::Rad2Deg;
    return engine::Quaternion::AngleAxis(angle, engine::Vector3::forward());
}

void HitBarUI::TurnToEnemy(engine::Vector3 enemyPosition, bool smooth) {
    const engine::Camera* camera = mainCamera.get();
    engine::Transform* a = arrow.get();
    if (camera == nullptr || a == nullptr) return;
    const engine::Quaternion target = TargetRotation(*camera, enemyPosition, a->position());
    // The smooth mode covers a share of the remaining turn per call: a 0.02 s frame at TurnRate 4
    // gives 0.08.
    a->setRotation(smooth ? engine::Quaternion::Slerp(a->rotation(), target, engine::Time::deltaTime() * TurnRate)
                          : target);
    // Drops any local x and y tilt, so the arrow stays flat in its parent's plane.
    a->setLocalEulerAngles({0, 0, a->localEulerAngles().z});
}

void HitBarUI::Hit(engine::Vector3 enemyPosition) {
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (arrowSequence) arrowSequence->Kill();
    TurnToEnemy(enemyPosition, false);
    engine::CanvasGroup* group = canvasGroupArrow.get();
    if (group == nullptr) return;
    engine::Ref<HitBarUI> self = this;
    arrowSequence = engine::Tweens::NewSequence();
    arrowSequence->Insert(0, engine::Tweens::Fade(group, 1, FadeInSeconds));
    // The tweened number is ignored; the tween serves as a clock that calls back while it runs.
    // The position is a copy from the moment of the hit, so the arrow follows camera movement, not
    // the enemy's.
    arrowSequence->Insert(0, engine::Tweens::Value(0, 1, FollowSeconds, [self, enemyPosition](float) {
                              if (HitBarUI* bar = self.get()) bar->TurnToEnemy(enemyPosition, true);
                          }));
    arrowSequence->Insert(FollowSeconds, engine::Tweens::Fade(group, 0, FadeOutSeconds));
}

void HitBarUI::Bind(engine::ClassInfo<HitBarUI>& c) {
    c.Field("canvasGroupArrow", &HitBarUI::canvasGroupArrow);
    c.Field("mainCamera", &HitBarUI::mainCamera);
    c.Field("arrow", &HitBarUI::arrow);
}
