#include "game/Arcade/Deathmatch/Scripts/PowerUps/SuperPowerSpawner.h"

#include "engine/render/Camera.h"

ENGINE_REGISTER_CLASS(SuperPowerSpawner)

void SuperPowerSpawner::Awake() { Instance = this; }
void SuperPowerSpawner::Start() {}
void SuperPowerSpawner::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}
void SuperPowerSpawner::FreeSpawnPoint(int index) { (void)index; }
bool SuperPowerSpawner::CheckHealthPackDropDelay() { return false; }
int SuperPowerSpawner::ChooseVisibleFreePoint() { return -1; }
bool SuperPowerSpawner::StrictlyOnScreen(engine::Vector3 world) const {
    (void)world;
    return false;
}
engine::Routine SuperPowerSpawner::SpawnPickups() { co_return; }
engine::Routine SuperPowerSpawner::GrantBots() { co_return; }
engine::Routine SuperPowerSpawner::FreeLater(int index) {
    (void)index;
    co_return;
}

void SuperPowerSpawner::Bind(engine::ClassInfo<SuperPowerSpawner>& c) {
    c.Field("shotgunPowerPrefab", &SuperPowerSpawner::shotgunPowerPrefab);
    c.Field("machineGunPowerPrefab", &SuperPowerSpawner::machineGunPowerPrefab);
    c.Field("healthPackPrefab", &SuperPowerSpawner::healthPackPrefab);
    c.Field("healthVFXPrefab", &SuperPowerSpawner::healthVFXPrefab);
    c.Field("spawnPointsContainer", &SuperPowerSpawner::spawnPointsContainer);
    c.Field("healthDropDelay", &SuperPowerSpawner::healthDropDelay);
    c.Field("spawnInterval", &SuperPowerSpawner::spawnInterval);
    c.Field("lastHealthDrop", &SuperPowerSpawner::lastHealthDrop);
    c.Method("FreeSpawnPoint", &SuperPowerSpawner::FreeSpawnPoint);
}
