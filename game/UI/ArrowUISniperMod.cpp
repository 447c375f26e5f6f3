/*
 * Keeps a list of enemy and arrow records and steers the arrows each frame while the camera is in
 * its aiming state. AddEnemy makes an invisible arrow, Update turns it and moves its alpha, and
 * RemoveEnemy destroys it. The isArrowShown flag and each record's alpha together decide whether
 * an arrow turns smoothly or jumps to its direction. The rotation, removal and template path are
 * shared with ArrowsUI, so changing them affects both widgets.
 */
#include "game/UI/ArrowUISniperMod.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(ArrowUISniperMod)

engine::Quaternion ArrowUISniperMod::PointingRotation(const engine::Camera& camera, engine::Vector3 enemyPosition) {
    const engine::Transform* k = camera.transform();
    const engine::Vector3 d = enemyPosition + engine::Vector3{0, 1, 0} - k->position();
    const engine::Vector3 f = k->forward();
    // Dividing by the squared length keeps the projection right for a forward vector that is not
    // of unit length; a near-zero one skips the division.
    const float ff = engine::Vector3::Dot(f, f);
    // Across the view direction: only the screen-plane part of the way to the enemy turns the arrow.
    const engine::Vector3 across = ff < FLT_MIN ? d : d - f * (engine::Vector3::Dot(d, f) / ff);
    // In camera axes x runs right and y up, so the angle is counted from screen right: an enemy
    // straight above (0, 1) gives 90°, one to the left (-1, 0) gives 180°.
    const engine::Vector3 local = k->InverseTransformDirection(across);
    const float angle = std::atan2(local.y, local.x) * engine::Mathf::Rad2Deg;
    return engine::Quaternion::AngleAxis(angle, engine::Vector3::forward());
}

engine::Quaternion ArrowUISniperMod::ZOnly(engine::Quaternion q) {
    return engine::Quaternion::Euler(0, 0, q.eulerAngles().z);
}

void ArrowUISniperMod::Awake() {
    mainCamera = engine::Camera::main();
    _camCont = EntitiesLocator::Instance()->cameraControll;
    arrowPrefab = engine::Resources::Load<engine::GameObject>(ArrowPath);
    gameController = GameController::gameController;
}

void ArrowUISniperMod::AddEnemy(Human* enemy) {
    const engine::GameObject* original = arrowPrefab.get();
    if (original == nullptr) {
        engine::Log::Error(std::string("ArrowUISniperMod: no arrow template \"") + ArrowPath + "\"");
        return;
    }
    HumanArrow record;
    record.enemy = enemy;
    engine::GameObject* arrow = engine::Object::Instantiate(original, transform());
    record.arrow = arrow;
    if (engine::Transform* first = arrow->transform()->GetChild(0))
        record.arrowRect = engine::Ref<engine::RectTransform>::FromObject(first);
    engine::Image* image = arrow->GetComponentInChildren<engine::Image>(true);
    record.image = image;
    // Transparent from the start, so the arrow stays unseen until Update raises its alpha.
    if (image) image->color = engine::Color(1, 1, 1, 0);
    enemys.push_back(std::move(record));
}

void ArrowUISniperMod::RemoveEnemy(Human* enemy) { ArrowUISniperMod::RemoveFirst(enemys, enemy); }

void ArrowUISniperMod::HideArrows() {
    isArrowShown = false;
    for (HumanArrow& record : enemys) {
        // Resetting the stored alpha, not just the image, makes the next aiming start from a full
        // fade-in and a direct turn.
        record.alpha = 0;
        if (engine::Image* image = record.image.get()) image->color.a = 0;
    }
}

void ArrowUISniperMod::Update() {
    // The camera controller may not have been there in Awake, so an empty reference is looked up
    // again.
    if (!_camCont) _camCont = EntitiesLocator::Instance()->cameraControll;
    const CameraControll* scope = _camCont.get();
    if (scope == nullptr || scope->OperState() != StateOperType::aiming) {
        if (isArrowShown) HideArrows();
        return;
    }
    if (!mainCamera) mainCamera = engine::Camera::main();
    const engine::Camera* camera = mainCamera.get();
    GameController* gc = gameController.get();
    const bool escapeLevel = gc != nullptr && gc->IsEscapeLevel();
    const float dt = engine::Time::unscaledDeltaTime();
    if (camera != nullptr)
        for (HumanArrow& record : enemys) {
            Human* enemy = record.enemy.get();
            engine::GameObject* arrow = record.arrow.get();
            if (enemy == nullptr || arrow == nullptr) continue;
            // Arrows wait for the alarm, but an escaping target is pointed out from the start.
            const bool escaping = escapeLevel && enemy->humanBanditType == Human::HumanBanditType::target;
            // A skipped record keeps its alpha, which is still 0 for an enemy that has not
            // qualified since the arrows were last hidden.
            if (!enemy->IsAttempt() && !escaping) continue;
            const engine::Vector3 position = enemy->transform()->position();
            const engine::Quaternion target = PointingRotation(*camera, position);
            engine::Transform* t = arrow->transform();
            // An arrow that cannot be seen jumps straight to its direction; only a visible one
            // swings there gradually.
            t->setRotation(isArrowShown && record.alpha != 0
                               ? engine::Quaternion::Slerp(t->rotation(), target, dt * TurnRate)
                               : target);
            // The world rotation just set can tilt the arrow relative to its parent; keeping only
            // local z leaves it flat in the parent's plane.
            t->setLocalRotation(ZOnly(t->localRotation()));
            const engine::Vector3 vp = camera->WorldToViewportPoint(position);
            // The z test matters because a point behind the camera can also project into the 0..1
            // range.
            const bool onScreen = vp.x >= 0 && vp.x <= 1 && vp.y >= 0 && vp.y <= 1 && vp.z > 0;
            // A 0.02 s frame changes alpha by 0.1, so a full fade takes ten such frames.
            record.alpha = std::clamp(record.alpha + (onScreen ? -1.0f : 1.0f) * dt * FadePerSecond, 0.0f, 1.0f);
            if (engine::Image* image = record.image.get()) image->color.a = record.alpha;
        }
    // Set after the loop, so that every arrow handled in the first pass still sees false and jumps
    // into place.
    isArrowShown = true;
}

void ArrowUISniperMod::Bind(engine::ClassInfo<ArrowUISniperMod>& c) {
    c.Method("HideArrows", &ArrowUISniperMod::HideArrows);
}
