#include "game/campaign/HpSystemEnemyBalancer.h"

std::vector<Human*> HpSystemEnemyBalancer::GetExcessEnemies(const std::vector<Human*>&, const LevelHpSystemEnemy&,
                                                            GameController::GameTypes, int, bool, bool, int) {
    return {};
}
bool HpSystemEnemyBalancer::IsOrdinary(const Human&) { return false; }
int HpSystemEnemyBalancer::SecondKindCount(int) { return 0; }
bool HpSystemEnemyBalancer::SecondKindSeed(std::string_view, int&) { return false; }
void HpSystemEnemyBalancer::ChooseSecondKind(const std::vector<Human*>&, std::string_view) {}
