#pragma once
#include <cstdint>

/// A fighter's power-up kind (SuperPowerSpawner::PowerUpTypes); Empty marks none and no item of
/// it is ever made. Declared at namespace level so the bots' header need not include the spawner.
enum class PowerUpTypes : std::int32_t {
    ShotgunAmmo = 0,
    MachineGunAmmo = 1,
    HealthPack = 2,
    Empty = 3,
};
