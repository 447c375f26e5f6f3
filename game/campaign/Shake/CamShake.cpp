/*
 * Runs template-driven shakes on one object and gives the haptic pulse. Shake finds the template,
 * scales its powers by distance, copies the result into the component's own fields and hands them
 * to the channels; Update then moves the object frame by frame. Awake has to run before the first
 * Update, because it records the rest position that the move channels return to.
 */
#include "game/campaign/Shake/CamShake.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/setting/StaticSetting.h"
#include "platform/Services.h"

ENGINE_REGISTER_CLASS(CamShake)

void CamShake::Awake() {
    Instance = this;
    startPos = ShakeTransform()->localPosition();
}

void CamShake::Update() {
    // A sniper level's camera freezes where it is once the level has ended.
    const GameController* gc = GameController::gameController.get();
    const CameraControll* rig = EntitiesLocator::Instance()->cameraControll.get();
    // Leaving before Step also stops the return to rest, so the object keeps its last shaken pose.
    // Without a controller or a rig the channels go on stepping.
    if (gc != nullptr && gc->gameType == GameController::GameTypes::Sniper && rig != nullptr && rig->LevelEnd()) return;
    channels.Step(*ShakeTransform(), startPos);
}

void CamShake::Shake(ShakeType shakeType, bool vibrate, engine::Vector3 position) {
    // The pulse comes before the template lookup, so a kind without a template still vibrates.
    if (vibrate) Vibrate();
    const ShakeTemplates* t = FindTemplate(shakeType);
    if (t == nullptr) return;
    float k = 1;
    // The squared length is compared, so a position within 0.00001 of the world origin counts as
    // none. The maxDistance test keeps the division below from dividing by zero.
    if (t->useDistance && position.sqrMagnitude() >= 1e-10f && t->maxDistance > 0) {
        const float d = engine::Vector3::Distance(ShakeTransform()->position(), position);
        // Linear fall-off: with maxDistance 50, an event 20 away gives 1 - 20/50 = 0.6. From 50
        // outwards the factor is 0, and Start skips axes whose power is 0, so a running shake is
        // left as it is.
        k = 1 - std::min(d, t->maxDistance) / t->maxDistance;
    }
    // Only the powers shrink with distance; speeds and decay times stay as the template has them.
    // These fields keep the scaled values, so a later TestShake with the kind `empty` repeats this
    // shake at its reduced strength.
    power = t->power * k;
    speed = t->speed;
    time = t->time;
    powerRot = StaticSetting::GetPowerRot(t->powerRot.x, t->powerRot.y, t->powerRot.z) * k;
    speedRot = t->speedRot;
    timeRot = t->timeRot;
    channels.Start(power, speed, time, powerRot, speedRot, timeRot, isRandomOn);
}

void CamShake::Vibrate() {
    GameController* gc = GameController::gameController.get();
    if (gc == nullptr || !gc->VibroEnable()) return;
    // The pulse result is only logged, so a device that cannot vibrate does not stop the visual
    // shake.
    if (const engine::Result<void> pulse = platform::Services::device().Haptic(platform::HapticKind::SoftImpact);
        !pulse)
        engine::Log::Warning("CamShake: the haptic pulse failed (" + pulse.message() + "); the shake goes on");
}

void CamShake::ResetShakeObjectPosition() { ShakeTransform()->setLocalPosition(engine::Vector3::zero()); }

void CamShake::TestShake() {
    if (shakeTypeTest == ShakeType::empty) {
        channels.Start(power, speed, time, powerRot, speedRot, timeRot, isRandomOn);
        return;
    }
    Shake(shakeTypeTest, false, engine::Vector3::zero());
}

const CamShake::ShakeTemplates* CamShake::FindTemplate(ShakeType type) const {
    // Stops before the name search, so even a template named "empty" is not found.
    if (type == ShakeType::empty) return nullptr;
    for (const ShakeTemplates& t : shakeTemplates)
        if (ShakeTemplateNameMatches(t.name, type)) return &t;
    return nullptr;
}

engine::Transform* CamShake::ShakeTransform() const {
    engine::GameObject* object = shakeObject ? shakeObject.get() : gameObject();
    return object->transform();
}

void CamShake::ShakeTemplates::Bind(engine::ClassInfo<ShakeTemplates>& c) {
    c.Field("name", &ShakeTemplates::name);
    c.Field("power", &ShakeTemplates::power);
    c.Field("speed", &ShakeTemplates::speed);
    c.Field("time", &ShakeTemplates::time);
    c.Field("powerRot", &ShakeTemplates::powerRot);
    c.Field("speedRot", &ShakeTemplates::speedRot);
    c.Field("timeRot", &ShakeTemplates::timeRot);
    c.Field("useDistance", &ShakeTemplates::useDistance);
    c.Field("maxDistance", &ShakeTemplates::maxDistance);
}

void CamShake::Bind(engine::ClassInfo<CamShake>& c) {
    c.Field("shakeObject", &CamShake::shakeObject);
    c.Field("startPos", &CamShake::startPos);
    c.Field("channels", &CamShake::channels);
    c.Field("shakeTemplates", &CamShake::shakeTemplates);
    c.Field("shakeTypeTest", &CamShake::shakeTypeTest);
    c.Field("power", &CamShake::power);
    c.Field("speed", &CamShake::speed);
    c.Field("time", &CamShake::time);
    c.Field("powerRot", &CamShake::powerRot);
    c.Field("speedRot", &CamShake::speedRot);
    c.Field("timeRot", &CamShake::timeRot);
    c.Field("isRandomOn", &CamShake::isRandomOn);
    c.Method("TestShake", &CamShake::TestShake);
    c.Method("Vibrate", &CamShake::Vibrate);
    c.Method("ResetShakeObjectPosition", &CamShake::ResetShakeObjectPosition);
}
