/*
 * Turns the hero's touch into a homing flight and then into one call on the hero. Initialize ties
 * an item to a spawner's point before it can be collected; OnTriggerEnter accepts one collector
 * and starts FlyToTarget, which chases him frame by frame, picks the effect by itemType and
 * destroys the object. The spawn point is released at the touch, not on arrival.
 */
#include "game/Arcade/Deathmatch/Scripts/PowerUps/PowerUpItem.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Deathmatch/Scripts/PowerUps/SuperPowerSpawner.h"

ENGINE_REGISTER_CLASS(PowerUpItem)

void PowerUpItem::Initialize(SuperPowerSpawner* s, int index, PowerUpTypes type) {
    spawner = s;
    spawnPointIndex = index;
    itemType = type;
}

// Setting isCollected before the flight starts keeps later trigger events from launching a second
// flight or releasing the point twice. The hero's state is tested at the touch only, not again on
// arrival.
void PowerUpItem::OnTriggerEnter(engine::Collider& other) {
    auto* hero = other.gameObject()->GetComponent<Deathmatch::HeroController>();
    if (hero == nullptr || isCollected || hero->_heroState == Deathmatch::HeroController::HeroState::dead) return;
    isCollected = true;
    target = hero->transform();
    if (SuperPowerSpawner* s = spawner.get()) s->FreeSpawnPoint(spawnPointIndex);
    StartCoroutine(FlyToTarget());
}

engine::Routine PowerUpItem::FlyToTarget() {
    for (;;) {
        engine::Transform* to = target.get();
        // A collector destroyed in mid-flight ends the chase without sound or effect, and the item
        // is still removed below.
        if (to == nullptr) break;
        const engine::Vector3 here = transform()->position();
        const engine::Vector3 goal = to->position();
        // Tested before moving, so an item already this close takes effect without waiting a
        // frame.
        if (engine::Vector3::Distance(here, goal) <= 0.5f) {
            // The sound is given the hero's object, since the item's own is destroyed as soon as
            // the loop ends.
            if (auto* audio = Deathmatch::AudioManager::Instance.get())
                audio->AddAudioSourceByType(SoundTypesDeathmatch::Get_Power_Up, to->gameObject(), true, -1);
            if (auto* hero = to->gameObject()->GetComponent<Deathmatch::HeroController>()) {
                switch (itemType) {
                    case PowerUpTypes::ShotgunAmmo:
                        hero->ShotgunPowerUp(bulletsNumber, bulletSpeedHero, angle, damageMultiplyer, fireRate);
                        break;
                    case PowerUpTypes::MachineGunAmmo:
                        hero->MachinePowerUp(bulletsNumber, bulletsNumberInOneShot, static_cast<float>(bulletSpeedHero),
                                             damageMultiplyer, fireRate, fireRateInOneShot);
                        break;
                    case PowerUpTypes::HealthPack:
                        hero->HealthPowerUp(healthFill);
                        break;
                    // An item of kind Empty still plays the sound and vanishes, but changes
                    // nothing on the hero.
                    default:
                        break;
                }
            }
            break;
        }
        // The goal is read afresh each frame, so the item follows a moving hero. At 10 m/s a 0.1 s
        // frame allows 1 m, and MoveTowards stops at a nearer goal instead of passing it.
        transform()->setPosition(engine::Vector3::MoveTowards(here, goal, moveSpeed * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    engine::Object::Destroy(gameObject());
}

// The spawner, spawnPointIndex and target are not bound: Initialize and OnTriggerEnter fill them
// during play.
void PowerUpItem::Bind(engine::ClassInfo<PowerUpItem>& c) {
    c.Field("itemType", &PowerUpItem::itemType);
    c.Field("moveSpeed", &PowerUpItem::moveSpeed);
    c.Field("item", &PowerUpItem::item);
    c.Field("healthFill", &PowerUpItem::healthFill);
    c.Field("bulletsNumber", &PowerUpItem::bulletsNumber);
    c.Field("bulletsNumberInOneShot", &PowerUpItem::bulletsNumberInOneShot);
    c.Field("bulletSpeedHero", &PowerUpItem::bulletSpeedHero);
    c.Field("bulletSpeedEnemy", &PowerUpItem::bulletSpeedEnemy);
    c.Field("angle", &PowerUpItem::angle);
    c.Field("damageMultiplyer", &PowerUpItem::damageMultiplyer);
    c.Field("fireRate", &PowerUpItem::fireRate);
    c.Field("fireRateInOneShot", &PowerUpItem::fireRateInOneShot);
    c.Field("isCollected", &PowerUpItem::isCollected);
}
