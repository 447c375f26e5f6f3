#include "game/campaign/EnemiesVisibilityManager.h"

ENGINE_REGISTER_CLASS(EnemiesVisibilityManager)

void EnemiesVisibilityManager::Init(const std::vector<engine::Ref<IEnemiesVisibility>>& actors) { all = actors; }
bool EnemiesVisibilityManager::CheckVisibility(IEnemiesVisibility&, bool) { return false; }
void EnemiesVisibilityManager::Update() {}

void EnemiesVisibilityManager::Bind(engine::ClassInfo<EnemiesVisibilityManager>&) {}
