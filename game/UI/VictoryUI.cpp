#include "game/UI/VictoryUI.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/MainUI.h"
#include "game/UI/VictoryWindowReward.h"
#include "game/campaign/GameController.h"

ENGINE_REGISTER_CLASS(VictoryUI)

void VictoryUI::Awake() {}
void VictoryUI::animEnd() {}
void VictoryUI::FilledAnimEnd() {}
void VictoryUI::ExplosivAnimEnd() {}
engine::Routine VictoryUI::CountUp(int) { co_return; }
void VictoryUI::ShowPercent(int) {}

void VictoryUI::Bind(engine::ClassInfo<VictoryUI>& c) {
    c.Field("_fillBox", &VictoryUI::_fillBox);
    c.Field("moneyReward", &VictoryUI::moneyReward);
    c.Field("goldReward", &VictoryUI::goldReward);
    c.Field("bonusReward", &VictoryUI::bonusReward);
    c.Field("cardReward", &VictoryUI::cardReward);
    c.Field("CardMoneyForVictory", &VictoryUI::CardMoneyForVictory);
    c.Method("animEnd", &VictoryUI::animEnd);
    c.Method("FilledAnimEnd", &VictoryUI::FilledAnimEnd);
    c.Method("ExplosivAnimEnd", &VictoryUI::ExplosivAnimEnd);
}
