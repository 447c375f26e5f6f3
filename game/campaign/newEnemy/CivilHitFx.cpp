/*
 * Shows the feedback for a hit: a short scale animation on the struck object and a floating number
 * turned toward the camera, plus a random offset for points that should not land in the same spot
 * twice. The text helper takes its camera from the camera helper, so the number faces the rig's
 * camera when there is one. No state is kept between calls.
 */
#include "game/campaign/newEnemy/CivilHitFx.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/campaign/CameraControll.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/setting/StaticSetting.h"

namespace CivilHitFx {

engine::Camera* MainCamera() {
    // A missing link anywhere in this chain falls through to the engine's main camera, and that
    // may be null too, so callers test the result.
    if (EntitiesLocator* locator = EntitiesLocator::Instance())
        if (CameraControll* rig = locator->cameraControll.get())
            if (engine::Camera* camera = rig->_camMain.get()) return camera;
    return engine::Camera::main();
}

void PlayHitFlash(engine::Transform* target, float normal) {
    if (target == nullptr) return;
    auto flash = engine::Tweens::NewSequence();
    // The steps run one after another, 0.35 s in all; `normal` is an absolute scale, so 1 shrinks
    // to 0.9 and returns to 1 before the punch.
    flash->Append(engine::Tweens::Scale(target, normal - 0.1f, 0.1f));
    flash->Append(engine::Tweens::Scale(target, normal, 0.15f));
    flash->Append(engine::Tweens::PunchScale(target, {0.05f, 0.05f, 0}, 0.1f, 10, 1));
}

void ShowDamageText(engine::Transform* parent, engine::Vector3 hitPoint) {
    engine::GameObject* prefab = engine::Resources::Load<engine::GameObject>("prebaf/UI/textDamage").get();
    if (prefab == nullptr) return;
    engine::GameObject* text = engine::Object::Instantiate(prefab, parent);
    const engine::Vector3 p = hitPoint + engine::Vector3{0, 2.5f, 0};
    engine::Vector3 position = p;
    if (engine::Camera* camera = MainCamera()) {
        // Without a camera the number keeps the raised point and the prefab's own rotation.
        const engine::Vector3 toCamera = camera->transform()->position() - p;
        position = p + toCamera.normalized() * 2;
        text->transform()->setRotation(camera->transform()->rotation());
    }
    text->transform()->setPosition(position);
    if (auto* mesh = text->GetComponentInChildren<engine::TextMesh>(true))
        mesh->text = std::to_string(StaticSetting::GetRandomDamageToCivilOrShalter());
}

engine::Vector3 Scatter(engine::Vector3 centre, float radius) {
    const engine::Vector2 offset = engine::Random::insideUnitCircle() * radius;
    return centre + engine::Vector3{offset.x, offset.y, 0};
}

}  // namespace CivilHitFx
