/*
 * Works out how far the camera must turn toward the aim point and turns the two parts of a mounted
 * weapon through tweens. AimAngles supplies the angles for both camera corrections, while
 * SwingSplit puts its rotation step on top of Swing and writes the result through ApplySplit. No
 * state is kept between calls: the camera, game controller and hero are looked up when needed, and
 * a missing one makes the call do nothing or use a default.
 */
#include "game/weapons/Weapon/WeaponMount.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/foundation/EntitiesLocator.h"

using engine::Quaternion;
using engine::Vector3;

// Each angle is measured after projecting onto the plane across its axis, so a sideways offset
// does not leak into the pitch, nor height into the yaw. Without a main camera the result is zero;
// without a game controller the aim point lies 30 units ahead.
Vector3 WeaponMount::AimAngles(const engine::Transform& reference) {
    const engine::Camera* camera = engine::Camera::main();
    const GameController* gc = GameController::gameController.get();
    if (camera == nullptr) return Vector3::zero();
    const engine::Transform* eye = camera->transform();
    const float distance = gc != nullptr ? gc->enemyMidleDistance : 30;
    const Vector3 v = eye->position() + eye->forward() * distance - reference.position();
    const Vector3 right = reference.right();
    const Vector3 up = reference.up();
    const Vector3 forward = reference.forward();
    const float pitch = Vector3::SignedAngle(forward, Vector3::ProjectOnPlane(v, right), right);
    const float yaw = Vector3::SignedAngle(forward, Vector3::ProjectOnPlane(v, up), up);
    return {pitch, yaw, 0};
}

void WeaponMount::ChangeCamAngle(const engine::Transform* reference) {
    if (reference == nullptr) return;
    const Vector3 target = AimAngles(*reference);
    // The target is fixed when the tween starts, but the camera is fetched at each step because it
    // may be gone before the 0.3 s end. A target pitch of 8 gives 4 at t = 0.5.
    engine::Tweens::Value(0, 1, 0.3f, [target](float t) {
        if (CameraControll* cam = EntitiesLocator::Instance()->cameraControll.get()) cam->AddAngle() = target * t;
    });
}

void WeaponMount::ChangeCamAngle2(const engine::Transform* reference) {
    if (reference == nullptr) return;
    if (CameraControll* cam = EntitiesLocator::Instance()->cameraControll.get())
        cam->AddToLerpOperator(AimAngles(*reference));
}

engine::Sequence::SequencePtr WeaponMount::Swing(float seconds, std::function<void(float)> step,
                                                 std::function<void()> done) {
    auto sequence = engine::Tweens::NewSequence();
    auto tween = engine::Tweens::Value(0, 1, seconds, std::move(step));
    // Linear easing makes t the elapsed share of time: a threshold of 0.6 in a 0.3 s swing falls
    // at 0.18 s.
    tween->SetEase(engine::Ease::Linear);
    sequence->Append(tween);
    if (done) sequence->OnComplete(std::move(done));
    return sequence;
}

engine::Sequence::SequencePtr WeaponMount::SwingSplit(engine::Ref<engine::Transform> main,
                                                      engine::Ref<engine::Transform> top,
                                                      std::function<Quaternion()> toMain,
                                                      std::function<Quaternion()> toTop, float seconds,
                                                      std::function<void(float)> extra, std::function<void()> done) {
    // The start rotations are captured once and the targets read at each step, so the swing still
    // ends on a target that moves meanwhile.
    const Quaternion fromMain = main ? main->rotation() : Quaternion::identity();
    const Quaternion fromTop = top ? top->rotation() : Quaternion::identity();
    return Swing(
        seconds,
        [main, top, fromMain, fromTop, toMain = std::move(toMain), toTop = std::move(toTop),
         extra = std::move(extra)](float t) {
            if (main && top)
                ApplySplit(*main, *top, Quaternion::Slerp(fromMain, toMain(), t),
                           Quaternion::Slerp(fromTop, toTop(), t));
            if (extra) extra(t);
        },
        std::move(done));
}

void WeaponMount::ApplySplit(engine::Transform& main, engine::Transform& top, Quaternion mainRotation,
                             Quaternion topRotation) {
    // Both parts share this yaw and lose their roll. Main yaw 30 with a top rotation of pitch 10,
    // yaw 28 puts top at (10, 30, 0).
    const float yaw = mainRotation.eulerAngles().y;
    main.setRotation(Quaternion::Euler(0, yaw, 0));
    top.setRotation(Quaternion::Euler(topRotation.eulerAngles().x, yaw, 0));
}

Quaternion WeaponMount::Track(const engine::Transform& part, const engine::Transform& camera, float weight) {
    // At 10 degrees off the factor is 2, so a 0.01 s frame with weight 14 slerps by 0.28. Below 5
    // degrees the factor stays 1.
    const float a = Vector3::Angle(part.forward(), camera.forward());
    return Quaternion::Slerp(part.rotation(), camera.rotation(),
                             engine::Time::deltaTime() * weight * std::max(a / 5, 1.0f));
}

float WeaponMount::Signed(float degrees) {
    // fmod leaves a value strictly between -360 and 360, so one correction is enough: 350 becomes
    // -10 and -200 becomes 160.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

void WeaponMount::HeroMesh(bool shown) {
    if (HeroController* hero = EntitiesLocator::Instance()->heroController.get()) hero->SetHeroMeshState(shown);
}
