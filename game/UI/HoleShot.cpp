/*
 * Places a glass crack on the HUD over a world point, turns it at random and plays its animation
 * and sound. Awake publishes the component through Instance and fills unset references; SetHole
 * does nothing without a camera or its own rectangle.
 */
#include "game/UI/HoleShot.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/UI/MainUI.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/SoundControll.h"

ENGINE_REGISTER_CLASS(HoleShot)

void HoleShot::Awake() {
    Instance = this;
    if (!_tr) _tr = GetComponent<engine::RectTransform>();
    if (!_animator) _animator = GetComponent<engine::Animator>();
}

void HoleShot::SetHole(engine::Vector3 point) {
    const engine::Camera* camera = engine::Camera::main();
    engine::RectTransform* crack = _tr.get();
    if (camera == nullptr || crack == nullptr) return;
    const engine::Vector3 vp = camera->WorldToViewportPoint(point);
    engine::Vector2 size{0, 0};
    if (MainUI* ui = EntitiesLocator::Instance()->mainUI.get())
        if (auto* canvas = ui->GetComponent<engine::RectTransform>())
            size = {canvas->rect().width, canvas->rect().height};
    // Viewport coordinates run from 0 to 1, so subtracting a half measures from the centre: 0.75
    // on a canvas 1000 wide gives 250, then limited to MaxX either side. The height is not
    // limited. If no canvas is found, the size stays 0 and the crack lands in the centre.
    const float x = std::clamp((vp.x - 0.5f) * size.x, -MaxX, MaxX);
    crack->setAnchoredPosition({x, (vp.y - 0.5f) * size.y});
    // Adds to the current rotation instead of replacing it, so successive cracks look different.
    crack->Rotate({0, 0, static_cast<float>(engine::Random::Range(0, 360))});
    if (engine::Animator* animator = _animator.get()) animator->Play("Glass_hole");
    if (SoundControll* sound = SoundControll::sound.get())
        sound->playSound("sound/Impact_hero/bullet_impact_glass", 1, 0, nullptr, 0.75f);
}

void HoleShot::AnumEnd() {}

void HoleShot::Bind(engine::ClassInfo<HoleShot>& c) {
    c.Field("_tr", &HoleShot::_tr);
    c.Field("_animator", &HoleShot::_animator);
    c.Method("AnumEnd", &HoleShot::AnumEnd);
}
