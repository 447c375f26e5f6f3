/*
 * Computes the rewards of a finished match, shows them with the ranking, and pays them once the
 * player claims. Start fills the texts and the table and starts the poll that keeps the ad button
 * in step with ad availability. Both buttons end in Claim: directly, or through ShowAds, whose
 * reward callback sets x3_wached first. Claim starts CountUp, which animates the numbers and
 * changes the saved money only after the animation time. The flag checkAdsState keeps the poll
 * from enabling the ad button while an ad or a claim is in progress.
 */
#include "game/Arcade/Deathmatch/Scripts/UI/WinWindow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/content/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/math/Mathf.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/Arcade/Deathmatch/Scripts/UI/MainUI.h"
#include "game/Arcade/Shooter/Scripts/UI/ArenaRewarded.h"
#include "game/UI/CoinUi.h"
#include "game/foundation/Save.h"
#include "game/foundation/TimerForAds.h"
#include "game/foundation/setting/StaticSetting.h"
#include "platform/ads/AdMediation.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::WinWindow, "Deathmatch.WinWindow")

namespace Deathmatch {

namespace {

constexpr float kClaimSeconds = 2;
constexpr engine::Color kHeroColor{1, 239.0f / 255.0f, 0, 1};

// The save belongs to the LevelManager; the pointer is null when there is no manager, so callers
// test it.
Save* ModeSave() {
    LevelManager* level = LevelManager::Instance.get();
    return level != nullptr ? &level->GetSaveMainGame() : nullptr;
}

void SetText(engine::Text* text, int value) {
    if (text != nullptr) text->text = std::to_string(value);
}

void SetInteractable(engine::Button* button, bool value) {
    if (button != nullptr) button->setInteractable(value);
}

}  // namespace

int WinWindow::KillCoinValue(int multiMoney) {
    const int m = StaticSetting::getMoneyForLevel(100, static_cast<float>(multiMoney));
    const float a = static_cast<float>(m) * 0.5f;
    // With m = 350, a is 175 and 175 / 7 / 10 = 2.5, which rounds to the even 2 and gives 20
    // coins. With m = 60 the quotient is about 0.43 and rounds to 0, so the floor of 10 applies.
    const float r = std::nearbyint(a / 7.0f / 10.0f);  // the default rounding: half to even
    return std::max(10, 10 * static_cast<int>(r));
}

int WinWindow::MatchReward(int multiMoney) {
    const int m = StaticSetting::getMoneyForLevel(100, static_cast<float>(multiMoney));
    const float a = static_cast<float>(m) * 0.5f;
    // Rounds up to the next ten: m = 350 gives 17.5, then 18, so 180. Unlike the kill value there
    // is no minimum, so m = 0 pays 0.
    return 10 * static_cast<int>(std::ceil(a / 10.0f));
}

void WinWindow::Start() {
    Save* save = ModeSave();
    // The multiplier loses its fraction here, so 5.9 counts as 5; without a save 5 is used.
    const int multi = save != nullptr ? engine::Mathf::TruncToInt(save->multiMoney) : 5;
    const int k = KillCoinValue(multi);
    EnemyManager* roster = EnemyManager::Instance.get();
    const int heroKills = roster && roster->MainPlayer() ? roster->MainPlayer()->coutnKills : 0;
    lootReward = engine::Mathf::MulSaturating(heroKills, k);
    levelReward = MatchReward(multi);
    SetText(levelRewardText.get(), levelReward);
    SetText(lootRewardText.get(), lootReward);
    // Shows the balance before the reward, which is the number CountUp later starts from.
    if (MainUI* ui = MainUI::Instance.get(); ui != nullptr && save != nullptr)
        ui->UpdateMoneyTextValue(std::to_string(save->money));
    FillTable(k);
    StartCoroutine(CheckAdsState());
}

void WinWindow::OnDestroy() { Unsubscribe(); }

void WinWindow::FillTable(int k) {
    EnemyManager* roster = EnemyManager::Instance.get();
    engine::GameObject* container = playerListContainer.get();
    if (roster == nullptr || container == nullptr) return;
    // Pointers into the roster's own entries, used only within this call; sorting them leaves the
    // roster's order alone.
    std::vector<EnemyManager::EnemyData*> order;
    for (const auto& entry : roster->EnemysDataList())
        if (entry) order.push_back(entry.get());
    // Most kills first; the stable sort keeps players with equal kills in roster order, so ties do
    // not shuffle.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* a, const auto* b) { return a->coutnKills > b->coutnKills; });
    const int rows = std::min<int>(8, static_cast<int>(order.size()));
    engine::Transform* list = container->transform();
    // Stops at the shorter of players and row objects: 10 players and 6 children fill 6 rows. Rows
    // past the last player are left as they are.
    for (int i = 0; i < rows && i < list->childCount(); ++i) {
        engine::Transform* row = list->GetChild(i);
        // Rows are 100 units apart: row 0 sits at y = -37, row 1 at -137, row 7 at -737.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(row))
            rect->setAnchoredPosition({402, -100.0f * static_cast<float>(i) - 37});
        const EnemyManager::EnemyData* d = order[static_cast<std::size_t>(i)];
        // Place, name, kills and the coins for them: with k = 20, a player with 3 kills shows 60.
        const std::string cells[4] = {std::to_string(i + 1), d->playerName, std::to_string(d->coutnKills),
                                      std::to_string(d->coutnKills * k)};
        for (int c = 0; c < 4 && c < row->childCount(); ++c) {
            auto* text = row->GetChild(c)->gameObject()->GetComponentInChildren<engine::Text>(true);
            if (text == nullptr) continue;
            text->text = cells[c];
            // The hero's row gets a shadow on each cell but the colour on the name only. An
            // existing Shadow is reused, so a second one is not stacked on the text.
            if (d->isHero) {
                if (c == 1) text->color = kHeroColor;
                engine::Shadow* shadow = text->gameObject()->GetComponent<engine::Shadow>();
                if (shadow == nullptr) shadow = text->gameObject()->AddComponent<engine::Shadow>();
                shadow->effectDistance = {0, -6};
                shadow->effectColor = {0, 0, 0, 0.2f};
            } else if (c == 1) {
                // Sets the name back to white, so a row object that carried the hero colour does
                // not keep it.
                text->color = engine::Color::white();
            }
        }
    }
}

// Runs without an end and looks twice a second, first after half a second. While checkAdsState is
// false it leaves the button alone, otherwise it would undo the disabling done by ShowAds and
// Claim.
engine::Routine WinWindow::CheckAdsState() {
    for (;;) {
        co_await engine::WaitForSeconds(0.5f);
        if (checkAdsState) SetInteractable(claimAdsButton.get(), arena::RewardedReady());
    }
}

void WinWindow::SendAdEvent(std::string_view eventName, std::string_view result) {
    LevelManager* level = LevelManager::Instance.get();
    if (level == nullptr) return;
    EventParameters p{
        {"ad_type", "rewarded"}, {"placement", placement_}, {"result", std::string(result)}, {"connection", "1"}};
    // Only the watch event carries the level fields; the availability and start events go out with
    // the four common ones.
    if (eventName == "video_ads_watch") {
        const Save& save = level->GetSaveMainGame();
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        p.Set("level_number", save.currentIOLevelGlobal);
        p.Set("level_name", scene != nullptr ? scene->name() : std::string());
        p.Set("level_count", 0);
        p.Set("level_loop", save.currentIOLoop);
        p.Set("level_type", "normal");
    }
    level->SendEvent(eventName, p);
}

void WinWindow::Unsubscribe() {
    // Makes repeated calls harmless: OnDestroy, both ad callbacks and ShowAds all call this, and
    // the tokens are valid only while subscribed_ is set.
    if (!subscribed_) return;
    subscribed_ = false;
    platform::AdMediation& ads = platform::AdMediation::Service();
    ads.rewarded.onAdReceivedReward.Remove(rewardToken_);
    ads.rewarded.onAdHidden.Remove(hiddenToken_);
}

void WinWindow::ShowAds(int x3_or_x5) {
    // Both buttons and the poll go off before anything else, so a second tap cannot start another
    // request or a parallel claim.
    SetInteractable(claimButton.get(), false);
    SetInteractable(claimAdsButton.get(), false);
    checkAdsState = false;
    // With 3 the placement reads "bonus_x3"; the number goes into this label only, the payout
    // factor is in Claim.
    placement_ = "bonus_x" + std::to_string(x3_or_x5);
    Save* save = ModeSave();
    // With the developer menu on and ads turned off in the save, the claim goes through without an
    // ad or any ad event. x3_wached is not touched here, so the plain amount is paid unless it was
    // already set.
    if (StaticSetting::DevMenuEnable && save != nullptr && save->adsOff) {
        Claim();
        return;
    }
    if (!arena::RewardedReady()) {
        SendAdEvent("video_ads_available", "not_available");
        arena::LoadRewarded();
        // Nothing else would ever enable a button again: give the plain claim back and let the
        // poll offer the ad once one is ready.
        checkAdsState = true;
        SetInteractable(claimButton.get(), true);
        return;
    }
    showStarted_ = true;
    platform::AdMediation& ads = platform::AdMediation::Service();
    ads.ShowRewardedAd(arena::RewardedUnit());
    // The callbacks hold a Ref instead of this, because the ad service can outlive the window.
    engine::Ref<WinWindow> self(this);
    // Drops the handlers of an earlier request, so one ad cannot be answered twice.
    Unsubscribe();
    rewardToken_ = ads.rewarded.onAdReceivedReward.Add(
        [self](const std::string&, const platform::AdReward&, const platform::AdInfo&) {
            WinWindow* w = self.get();
            if (w == nullptr || !w->showStarted_) return;
            // Comes before the claim so that the hidden event that follows the reward finds no
            // handler; that handler would enable the claim button again and report the ad as
            // canceled.
            w->Unsubscribe();
            TimerForAds::showed(false);
            // Has to be set before Claim, which reads it to triple the amounts.
            w->x3_wached = true;
            w->SendAdEvent("video_ads_watch", "watched");
            w->Claim();
            arena::LoadRewarded();
            w->showStarted_ = false;
        });
    // Reached when the ad closes with no reward handled before it: the plain claim and the poll
    // come back, and the player may try again.
    hiddenToken_ = ads.rewarded.onAdHidden.Add([self](const std::string&, const platform::AdInfo&) {
        WinWindow* w = self.get();
        if (w == nullptr) return;
        w->checkAdsState = true;
        SetInteractable(w->claimButton.get(), true);
        w->SendAdEvent("video_ads_watch", "canceled");
        w->showStarted_ = false;
        w->Unsubscribe();
        arena::LoadRewarded();
    });
    subscribed_ = true;
    SendAdEvent("video_ads_available", "success");
    SendAdEvent("video_ads_started", "start");
}

void WinWindow::Claim() {
    checkAdsState = false;
    SetInteractable(claimButton.get(), false);
    SetInteractable(claimAdsButton.get(), false);
    if (engine::GameObject* coins = moneyCountContainer.get()) {
        std::vector<CoinUi*> all = coins->GetComponentsInChildren<CoinUi>(true);
        // Spreads the coins over the count-up: 10 coins start 0.2 s apart. The empty case avoids a
        // division by zero.
        const float gap = all.empty() ? 0 : kClaimSeconds / static_cast<float>(all.size());
        // The lambda captures nothing and takes its data as parameters, which are copied into the
        // coroutine frame. Captures would live in the lambda object, which is gone after this
        // statement while the routine still waits.
        StartCoroutine([](std::vector<engine::Ref<CoinUi>> list, engine::Ref<engine::Transform> from,
                          float pause) -> engine::Routine {
            for (const engine::Ref<CoinUi>& coin : list) {
                if (CoinUi* c = coin.get()) c->setPoint(from.get());
                co_await engine::WaitForSeconds(pause);
            }
        }(std::vector<engine::Ref<CoinUi>>(all.begin(), all.end()), coinStartPoint, gap));
    }
    Save* save = ModeSave();
    int level = levelReward, loot = lootReward;
    // Works on local copies, so levelReward and lootReward keep the single amounts. 120 and 60
    // become 360 and 180, and the texts show that before they count down.
    if (x3_wached) {
        level = engine::Mathf::MulSaturating(level, 3);
        loot = engine::Mathf::MulSaturating(loot, 3);
        SetText(levelRewardText.get(), level);
        SetText(lootRewardText.get(), loot);
    }
    StartCoroutine(CountUp(save != nullptr ? save->money : 0, level, loot));
}

engine::Routine WinWindow::CountUp(int from, int level, int loot) {
    const float end = static_cast<float>(engine::Mathf::AddSaturating(from, engine::Mathf::AddSaturating(level, loot)));
    engine::Ref<WinWindow> self(this);
    // Money rises while both rewards drain to zero. From 1000 with 200 and 100, halfway (v = 0.5)
    // the texts read 1150, 100 and 50.
    engine::Tweens::Value(0, 1, kClaimSeconds, [self, from, level, loot, end](float v) {
        WinWindow* w = self.get();
        if (w == nullptr) return;
        if (MainUI* ui = MainUI::Instance.get())
            ui->UpdateMoneyTextValue(std::to_string(static_cast<int>(static_cast<float>(from) + (end - from) * v)));
        SetText(w->levelRewardText.get(), static_cast<int>(static_cast<float>(level) * (1 - v)));
        SetText(w->lootRewardText.get(), static_cast<int>(static_cast<float>(loot) * (1 - v)));
    })->SetTarget(this);
    co_await engine::WaitForSeconds(kClaimSeconds);
    LevelManager* manager = LevelManager::Instance.get();
    if (manager == nullptr) co_return;
    // Adds to the balance as it is now, not to `from`, so money changed during the wait is kept.
    // The animated floats play no part in the sum.
    int& money = manager->GetSaveMainGame().money;
    money = engine::Mathf::AddSaturating(money, engine::Mathf::AddSaturating(level, loot));
    // The money and the level data must be updated before SaveData, and the save must happen
    // before the game is loaded.
    manager->UpdateNextLevelData();
    manager->SaveData();
    manager->LoadMainGame(!x3_wached);
}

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
