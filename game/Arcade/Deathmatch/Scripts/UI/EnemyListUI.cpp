#include "game/Arcade/Deathmatch/Scripts/UI/EnemyListUI.h"

#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_CLASS(EnemyListUI)

void EnemyListUI::Start() {}
void EnemyListUI::AddEnemyName(std::string enemyName, std::string killedEnemyName, float displayTime) {
    (void)enemyName, (void)killedEnemyName, (void)displayTime;
}
engine::Routine EnemyListUI::FadeRow(engine::Ref<engine::GameObject> row, float displayTime) {
    (void)row, (void)displayTime;
    co_return;
}

void EnemyListUI::Bind(engine::ClassInfo<EnemyListUI>& c) {
    c.Field("enemysNamesPrefab", &EnemyListUI::enemysNamesPrefab);
}
