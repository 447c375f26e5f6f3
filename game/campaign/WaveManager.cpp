#include "game/campaign/WaveManager.h"

#include "engine/core/MathFields.h"

ENGINE_REGISTER_CLASS(WaveManager)

void PacksGameObj::Bind(engine::ClassInfo<PacksGameObj>& c) { c.Field("enemyPack", &PacksGameObj::enemyPack); }

void WaveManager::Awake() {}
void WaveManager::FirstShoot() {}
void WaveManager::TurnOnPack() {}
void WaveManager::TurnOnPackFromAnotherManager() {}
void WaveManager::EnemyKilled(IWaveManagerAgent*) {}
bool WaveManager::AllDeadInWawe(int) const { return false; }
void WaveManager::DuplicateCheck() {}
void WaveManager::DropEmptyPacks() {}
void WaveManager::ReleaseOne(bool, bool) {}
void WaveManager::ReleasePack(bool, bool) {}
void WaveManager::HandOver() {}

void WaveManager::Bind(engine::ClassInfo<WaveManager>& c) {
    c.Field("waveType", &WaveManager::waveType);
    c.Field("enableByEnemy", &WaveManager::enableByEnemy);
    c.Field("showFirstWave", &WaveManager::showFirstWave);
    c.Field("hideEnemy", &WaveManager::hideEnemy);
    c.Field("timer", &WaveManager::timer);
    c.Field("nextWaveManager", &WaveManager::nextWaveManager);
    c.Field("enemyPacks", &WaveManager::enemyPacks);
    c.Field("drawGizmo", &WaveManager::drawGizmo);
    c.Field("gizmoColor", &WaveManager::gizmoColor);
    c.Method("TurnOnPack", &WaveManager::TurnOnPack);
    c.Method("FirstShoot", &WaveManager::FirstShoot);
    c.Method("TurnOnPackFromAnotherManager", &WaveManager::TurnOnPackFromAnotherManager);
    c.Method("DuplicateCheck", &WaveManager::DuplicateCheck);
}
