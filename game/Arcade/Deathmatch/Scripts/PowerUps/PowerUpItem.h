#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/Arcade/Deathmatch/Scripts/PowerUps/PowerUpTypes.h"

class SuperPowerSpawner;

/// A pickup or health pack: the living hero who enters its trigger collects it; it flies to him
/// at moveSpeed, applies its effect within 0.5 m and is destroyed. Bots pass through.
class PowerUpItem : public engine::Component {
public:
    engine::Ref<SuperPowerSpawner> spawner;  ///< None for a health pack.
    int spawnPointIndex = 0;
    PowerUpTypes itemType = PowerUpTypes::Empty;
    bool isCollected = false;
    engine::Ref<engine::Transform> target;    ///< The collector.
    float moveSpeed = 10;                     ///< m/s.
    PowerUpTypes item = PowerUpTypes::Empty;  ///< Not read.
    float healthFill = 0.1f;                  ///< Heal fraction.
    int bulletsNumber = 3;
    int bulletsNumberInOneShot = 4;
    int bulletSpeedHero = 30;
    int bulletSpeedEnemy = 30;  ///< Not read.
    float angle = 10;           ///< Shotgun spread, degrees.
    float damageMultiplyer = 1.3f;
    float fireRate = 1;
    float fireRateInOneShot = 1;

    float HealthFill() const { return healthFill; }
    void SetHealthFill(float value) { healthFill = value; }

    void Initialize(SuperPowerSpawner* spawner, int index, PowerUpTypes itemType);
    void OnTriggerEnter(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<PowerUpItem>& c);

private:
    engine::Routine FlyToTarget();
};
