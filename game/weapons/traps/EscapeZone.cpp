/*
 * Watches a trigger volume for the living target and runs the escape as a coroutine. Enter and
 * stay events both go to Contact, which records the target, closes the zone through _end and
 * starts Escape. Escape waits, checks again that the loss still applies, reports it to the level
 * controller and then moves the camera rig frame by frame. DevEscapeLose starts the same coroutine
 * without a contact.
 */
#include "game/weapons/traps/EscapeZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(EscapeZone)

namespace {

// Tries the controller's accessor, then the controller's hero object, then the locator. When no
// hero is found the answer is false, so the loss goes ahead.
bool HeroIsDead(GameController* gc) {
    const HeroController* hero = gc != nullptr ? gc->HeroController() : nullptr;
    if (hero == nullptr && gc != nullptr && gc->hero) hero = gc->hero->GetComponentInChildren<HeroController>(true);
    if (hero == nullptr) hero = EntitiesLocator::Instance()->heroController.get();
    return hero != nullptr && hero->HeroDead();
}

}  // namespace

void EscapeZone::Awake() { TakeController(); }

// A zone created before the level controller finds it here.
void EscapeZone::Start() {
    if (!_gc) TakeController();
}

void EscapeZone::TakeController() {
    _gc = GameController::gameController;
    if (GameController* gc = _gc.get()) gc->isEscapeLevel = true;
}

void EscapeZone::OnTriggerEnter(engine::Collider& other) { Contact(other); }

// Stay events matter for a target that entered during a slow bullet: Contact ignores it then and
// accepts it on a later event.
void EscapeZone::OnTriggerStay(engine::Collider& other) { Contact(other); }

void EscapeZone::Contact(engine::Collider& other) {
    if (_end) return;
    if (const GameController* gc = _gc.get(); gc != nullptr && gc->SlowBulletStart) return;
    if (!other.CompareTag("human")) return;
    Human* human = other.GetComponentInParent<Human>(true);
    if (human == nullptr || human->_isDead || human->humanBanditType != Human::HumanBanditType::target) return;
    // The target and _end are set before the coroutine starts, since Escape reads _target and
    // further stay events must find the zone closed.
    _tar = PointToGo();
    _target = human;
    _end = true;
    StartCoroutine(Escape());
}

engine::GameObject* EscapeZone::PointToGo() const {
    engine::Transform* point = transform()->Find("pointToGo");
    return point != nullptr ? point->gameObject() : nullptr;
}

engine::Routine EscapeZone::Escape() {
    // With escape levels switched off, the target still gets its escape call after a second, but
    // no loss is reported and the zone removes itself.
    if (!StaticSetting::EscapeLevelEnable) {
        co_await engine::WaitForSeconds(1);
        if (Human* target = _target.get()) target->setLoseEscape();
        engine::Object::Destroy(gameObject());
        co_return;
    }
    if (Human* target = _target.get()) target->setLoseEscape();
    co_await engine::WaitForSeconds(waitToLose);

    // The references are read again after the wait, because the target may have died or been
    // destroyed meanwhile.
    GameController* gc = _gc.get();
    const Human* target = _target.get();
    if (target == nullptr || target->_isDead || (gc != nullptr && gc->TargetDead())) co_return;
    if (HeroIsDead(gc)) co_return;
    if (gc != nullptr) gc->saveZonaLose();

    // The camera rig follows the target out, 4 % of the way a frame.
    for (;;) {
        const engine::GameObject* point = _tar.get();
        const engine::Camera* camera = engine::Camera::main();
        engine::Transform* rig = camera != nullptr ? camera->transform()->parent() : nullptr;
        if (point == nullptr || rig == nullptr) co_return;
        const engine::Vector3 goal = point->transform()->position();
        if (engine::Vector3::Distance(rig->position(), goal) <= kFlightEnd) co_return;
        // Each step leaves 96 % of the distance, so the rig never lands exactly and needs the end
        // radius. From 10 m away it takes 40 steps to come within 2 m. The step is per frame, so a
        // higher frame rate shortens the flight.
        rig->setPosition(rig->position() + (goal - rig->position()) * kFlightShare);
        if (const Human* escaping = _target.get())
            rig->LookAt(escaping->transform()->position() + engine::Vector3::up());
        co_await engine::NextFrame{};
    }
}

void EscapeZone::DevEscapeLose() {
    waitToLose = 0;
    _tar = PointToGo();
    // Closes the zone before the target is moved, so its arrival at the point cannot start a
    // second escape.
    _end = true;
    for (Human* human : engine::Object::FindObjectsOfType<Human>()) {
        if (human->humanBanditType == Human::HumanBanditType::target) {
            _target = human;
            break;
        }
    }
    Human* target = _target.get();
    if (target == nullptr) return;
    if (const engine::GameObject* point = _tar.get()) {
        const engine::Vector3 at = point->transform()->position();
        const engine::Vector3 from = target->transform()->position();
        // Only x and z are taken from the point; the target keeps its own height.
        target->transform()->setPosition({at.x, from.y, at.z});
    }
    target->devEscape();
    // Drops an escape already under way from a contact, so that only the new one reports the loss.
    StopAllCoroutines();
    StartCoroutine(Escape());
}

void EscapeZone::Bind(engine::ClassInfo<EscapeZone>& c) {
    c.Field("_end", &EscapeZone::_end);
    c.Field("waitToLose", &EscapeZone::waitToLose);
    c.Field("_tar", &EscapeZone::_tar);
    c.Method("DevEscapeLose", &EscapeZone::DevEscapeLose);
}
