#include "game/campaign/EnemyHideManager.h"

#include "game/campaign/GameController.h"

ENGINE_REGISTER_CLASS(EnemyHideManager)

void EnemyHideManager::Start() {}
void EnemyHideManager::Update() {}
void EnemyHideManager::AddObject(engine::GameObject*) {}
bool EnemyHideManager::CanAdd() const { return false; }
void EnemyHideManager::StartHide(engine::GameObject*) {}

void EnemyHideManager::Bind(engine::ClassInfo<EnemyHideManager>& c) {
    c.Field("hideEnemyType", &EnemyHideManager::hideEnemyType);
    c.Field("hideTimeOut", &EnemyHideManager::hideTimeOut);
    c.Field("hideTime", &EnemyHideManager::hideTime);
}
