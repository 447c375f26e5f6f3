#include "game/Arcade/Deathmatch/Scripts/PowerUps/PowerUpItem.h"

#include "game/Arcade/Deathmatch/Scripts/PowerUps/SuperPowerSpawner.h"

ENGINE_REGISTER_CLASS(PowerUpItem)

void PowerUpItem::Initialize(SuperPowerSpawner* s, int index, PowerUpTypes type) {
    spawner = s;
    spawnPointIndex = index;
    itemType = type;
}
void PowerUpItem::OnTriggerEnter(engine::Collider& other) { (void)other; }
engine::Routine PowerUpItem::FlyToTarget() { co_return; }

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
