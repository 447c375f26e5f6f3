#include "game/Arcade/Deathmatch/Scripts/UI/WinWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Arcade/Shooter/Scripts/UI/ArenaRewarded.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::WinWindow, "Deathmatch.WinWindow")

namespace Deathmatch {

int WinWindow::KillCoinValue(int multiMoney) {
    (void)multiMoney;
    return 10;
}
int WinWindow::MatchReward(int multiMoney) {
    (void)multiMoney;
    return 0;
}
void WinWindow::Start() {}
void WinWindow::OnDestroy() {}
void WinWindow::Claim() {}
void WinWindow::ShowAds(int x3_or_x5) { (void)x3_or_x5; }
engine::Routine WinWindow::CheckAdsState() { co_return; }
engine::Routine WinWindow::CountUp(int, int, int) { co_return; }
void WinWindow::FillTable(int k) { (void)k; }

void WinWindow::Bind(engine::ClassInfo<WinWindow>& c) {
    c.Field("playerListContainer", &WinWindow::playerListContainer);
    c.Field("moneyCountContainer", &WinWindow::moneyCountContainer);
    c.Field("levelRewardText", &WinWindow::levelRewardText);
    c.Field("lootRewardText", &WinWindow::lootRewardText);
    c.Field("coinStartPoint", &WinWindow::coinStartPoint);
    c.Field("coinEndPoint", &WinWindow::coinEndPoint);
    c.Field("claimButton", &WinWindow::claimButton);
    c.Field("claimAdsButton", &WinWindow::claimAdsButton);
    c.Field("checkAdsState", &WinWindow::checkAdsState);
    c.Field("lootReward", &WinWindow::lootReward);
    c.Field("levelReward", &WinWindow::levelReward);
    c.Field("x3_wached", &WinWindow::x3_wached);
    c.Method("Claim", &WinWindow::Claim);
    c.Method("ShowAds", &WinWindow::ShowAds);
}

}  // namespace Deathmatch
