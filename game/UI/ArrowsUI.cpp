/*
 * Turns one arrow per registered enemy during a bullet flight and sets its opacity from the angle
 * between the camera's view direction and the enemy. SetCamera supplies both the camera and the
 * flight test; until a flight reports itself started, Update only hides arrows left over from the
 * last one. Opacity is worked out afresh each frame, so no alpha is stored in the records.
 */
#include "game/UI/ArrowsUI.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/UI/ArrowUISniperMod.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/SlowmoBulletFlyController.h"

ENGINE_REGISTER_CLASS(ArrowsUI)

float ArrowsUI::AlphaForAngle(float angle) {
    if (angle < 23) return 0;
    // The ramp does not start at 0: alpha jumps to 0.8 at 23°, is 0.9 at 24° and reaches 1 at 25°.
    if (angle > 35) return 1;
    // From 25° on the ramp is past 1: opaque.
    return std::min(1.0f, angle * 0.1f - 1.5f);
}

void ArrowsUI::AddEnemy(Human* enemy) {
    const engine::Ref<engine::GameObject> original =
        engine::Resources::Load<engine::GameObject>(ArrowUISniperMod::ArrowPath);
    if (!original) {
        engine::Log::Error(std::string("ArrowsUI: no arrow template \"") + ArrowUISniperMod::ArrowPath + "\"");
        return;
    }
    HumanArrow record;
    record.enemy = enemy;
    engine::GameObject* arrow = engine::Object::Instantiate(original.get(), transform());
    record.arrow = arrow;
    if (engine::Transform* first = arrow->transform()->GetChild(0))
        record.arrowRect = engine::Ref<engine::RectTransform>::FromObject(first);
    record.arrowCanvasGroup = arrow->GetComponent<engine::CanvasGroup>();
    // Hidden until the first update of a flight sets the alpha.
    if (engine::CanvasGroup* group = record.arrowCanvasGroup.get()) group->alpha = 0;
    enemys.push_back(record);
}

void ArrowsUI::RemoveEnemy(Human* enemy) { ArrowUISniperMod::RemoveFirst(enemys, enemy); }

void ArrowsUI::SetCamera(engine::Camera* bulletCamera, SlowmoBulletFlyController* controller) {
    mainCamera = bulletCamera;
    slowmoBulletFlyController = controller;
    if (controller == nullptr) return;
    // The test captures a reference, not the raw pointer, so it reads as no flight once the
    // controller is gone.
    const engine::Ref<SlowmoBulletFlyController> flight(controller);
    flightStarted = [flight] { return flight && flight->IsStarted(); };
}

void ArrowsUI::HideArrows() {
    isArrowShown = false;
    for (const HumanArrow& record : enemys)
        if (engine::CanvasGroup* group = record.arrowCanvasGroup.get()) group->alpha = 0;
}

void ArrowsUI::Update() {
    if (!flightStarted || !flightStarted()) {
        // Hiding runs once, on the first frame without a flight, and clears the flag so that the
        // next flight starts with a direct turn.
        if (isArrowShown) HideArrows();
        return;
    }
    const engine::Camera* camera = mainCamera.get();
    const float dt = engine::Time::unscaledDeltaTime();
    if (camera != nullptr)
        for (HumanArrow record : enemys) {
            const Human* enemy = record.enemy.get();
            engine::GameObject* arrow = record.arrow.get();
            if (enemy == nullptr || arrow == nullptr) continue;
            const engine::Vector3 position = enemy->transform()->position();
            const engine::Quaternion target = ArrowUISniperMod::PointingRotation(*camera, position);
            engine::Transform* t = arrow->transform();
            t->setRotation(engine::Quaternion::Slerp(t->rotation(), target, dt * 4));
            // On the first frame of a flight this overrides the gradual turn above, so arrows do
            // not swing in from an old direction.
            if (!isArrowShown) t->setRotation(target);
            // Measured to the same point, 1 above the enemy's position, that PointingRotation aims
            // at, so direction and opacity agree.
            const engine::Vector3 d = position + engine::Vector3{0, 1, 0} - camera->transform()->position();
            const engine::Vector3 f = camera->transform()->forward();
            // True when the camera sits on the aimed point or has no forward vector; the angle is
            // then undefined and the arrow is hidden.
            const bool ahead = d.magnitude() * f.magnitude() < 1e-15f;
            const float angle = ahead ? 0 : engine::Vector3::Angle(d, f);
            if (engine::CanvasGroup* group = record.arrowCanvasGroup.get())
                group->alpha = ahead ? 0 : AlphaForAngle(angle);
        }
    isArrowShown = true;
}

void ArrowsUI::Bind(engine::ClassInfo<ArrowsUI>& c) { c.Method("HideArrows", &ArrowsUI::HideArrows); }
