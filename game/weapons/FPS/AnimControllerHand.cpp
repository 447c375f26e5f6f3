/*
 * Turns animation events of one hand into calls on the camera, the hands and the hero. The same
 * component serves both hands, and `mainHeand` decides which events count: the right hand's
 * startLeftShot brings in the left, and the left hand's endShot asks whether to go on. Each shoot
 * event launches a visible tracer and separately asks CameraControllFps for the shot that counts.
 */
#include "game/weapons/FPS/AnimControllerHand.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/campaign/HeroController.h"
#include "game/UI/MainUI.h"
#include "game/weapons/BulletTrailEffect.h"
#include "game/weapons/FPS/CameraControllFps.h"
#include "game/weapons/FPS/HandControllerBonus.h"
#include "game/weapons/Weapon/HitScanRule.h"

ENGINE_REGISTER_CLASS(AnimControllerHand)

void AnimControllerHand::Start() {
    // Both components are looked up on the main camera's object. If one is missing its reference
    // stays empty, and the events that need it do nothing.
    if (engine::Camera* camera = engine::Camera::main()) {
        _handContr = camera->GetComponent<HandControllerBonus>();
        _cam = camera->GetComponent<CameraControllFps>();
    }
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
        _hero = player->GetComponent<HeroController>();
}

void AnimControllerHand::shoot() {
    // The tracer flies even when the camera refuses the shot (reload, level end).
    engine::GameObject* muzzle = pointStartEffectShot.get();
    const engine::Camera* camera = engine::Camera::main();
    if (muzzle != nullptr && camera != nullptr)
        if (auto tracer = engine::Resources::Load<engine::GameObject>(HitScanRule::kTracer)) {
            // The tracer goes under the hand's grandparent, or to the scene root when there is no
            // parent, so it does not follow the hand's own movement.
            engine::Transform* parent = transform()->parent();
            engine::GameObject* made = engine::Object::Instantiate(tracer.get(), muzzle->transform()->position(),
                                                                   engine::Quaternion::identity(),
                                                                   parent != nullptr ? parent->parent() : nullptr);
            // It starts at the muzzle but aims at a point on the camera's view axis, so tracers
            // from either hand run toward the middle of the view. The point form also sets its own
            // speed and a 2 s lifetime.
            if (auto* trail = made->GetComponent<BulletTrailEffect>())
                trail->setVector(camera->transform()->position() +
                                 camera->transform()->forward() * HitScanRule::kTracerLength);
        }
    if (CameraControllFps* cam = _cam.get()) cam->shot();
}

void AnimControllerHand::startLeftShot() {
    // The left hand may carry the same event; ignoring it there keeps the left shot from starting
    // itself again.
    if (!mainHeand) return;
    if (HandControllerBonus* hands = _handContr.get()) hands->startAnimShotLeft();
}

void AnimControllerHand::endShot() {
    // The pair is over when the left hand finishes, so the right hand's event is dropped.
    if (mainHeand) return;
    if (HandControllerBonus* hands = _handContr.get()) hands->chechShotAgeen();
}

void AnimControllerHand::reloadEnd() {
    if (HeroController* hero = _hero.get()) hero->reloadEndAnim();
}

void AnimControllerHand::Bind(engine::ClassInfo<AnimControllerHand>& c) {
    c.Field("mainHeand", &AnimControllerHand::mainHeand);
    c.Field("_handContr", &AnimControllerHand::_handContr);
    c.Field("pointStartEffectShot", &AnimControllerHand::pointStartEffectShot);
    c.Field("_cam", &AnimControllerHand::_cam);
    c.Field("_mainUI", &AnimControllerHand::_mainUI);
    c.Field("_hero", &AnimControllerHand::_hero);
    c.Method("shoot", &AnimControllerHand::shoot);
    c.Method("startLeftShot", &AnimControllerHand::startLeftShot);
    c.Method("endShot", &AnimControllerHand::endShot);
    c.Method("reloadEnd", &AnimControllerHand::reloadEnd);
}
