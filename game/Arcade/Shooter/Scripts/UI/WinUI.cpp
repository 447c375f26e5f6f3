/*
 * Shows the level and loot rewards, lets the player claim them plain or multiplied, and then
 * leaves the arena. Every route, whether the claim button, the multiplier widget behind
 * ResultWindowBridge or a rewarded ad, ends in Claim, which runs once. Claim fixes the amounts and
 * starts two things side by side: a two second count-up that is display only, and PayOut, which
 * waits the same time, adds the money, saves, reports and loads the main game. claimStart marks
 * the claim as taken, and checkAdsState tells the poll whether it may set the ad button.
 */
#include "game/Arcade/Shooter/Scripts/UI/WinUI.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/math/Mathf.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/Enemy/ArenaShared.h"
#include "game/Arcade/Shooter/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Shooter/Scripts/UI/ArenaRewarded.h"
#include "game/Arcade/Shooter/Scripts/UI/ShooterUI.h"
#include "game/UI/UIResourceParticlesFx.h"
#include "game/foundation/ResultWindowBridge.h"
#include "game/foundation/TimerForAds.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(WinUI)

struct WinUI::AdHandlers {
    std::shared_ptr<arena::RewardedShow> show;
};

namespace {
void SetInteractable(const engine::Ref<engine::Button>& button, bool value) {
    if (engine::Button* b = button.get()) b->setInteractable(value);
}
void SetText(const engine::Ref<engine::Text>& text, float value) {
    if (engine::Text* t = text.get()) t->text = std::to_string(static_cast<long long>(std::lround(value)));
}
// Shared by the count-up tween and PayOut's wait, so the scene is not left before the numbers have
// finished moving.
constexpr float kCountUpSeconds = 2;
}  // namespace

void WinUI::Awake() {
    Instance = this;
    // The campaign's multiplier widget in this window claims through here.
    ResultWindowBridge& bridge = ResultWindowBridge::Current();
    bridge.owner = this;
    // The bridge can outlive this window, so its callbacks hold a checked reference: after the
    // window is gone, fullReward gives 0 and the claims do nothing.
    engine::Ref<WinUI> self(this);
    bridge.fullReward = [self] { return self ? self->FullRewardWinMoney() : 0; };
    bridge.claim = [self] {
        if (WinUI* w = self.get()) w->Claim();
    };
    bridge.claimOnMultiply = [self](float multiplier) {
        if (WinUI* w = self.get()) w->ClaimOnMiltiply(multiplier);
    };
    bridge.playSound = [](std::string_view name) {
        // Every name other than "Get_coins" plays the Hero_riffle_shot sound.
        const SoundTypes type = name == "Get_coins" ? SoundTypes::Get_coins : SoundTypes::Hero_riffle_shot;
        LevelManager* lm = LevelManager::Instance.get();
        arena::PlaySound(type, lm != nullptr ? lm->gameObject() : nullptr);
    };
}

void WinUI::OnDestroy() {
    if (ad_ && ad_->show) ad_->show->Unsubscribe();
    // Cleared only if it still points here, so a newer window that has already registered itself
    // is kept.
    if (Instance.get() == this) Instance = nullptr;
}

void WinUI::Start() {
    LevelManager* lm = LevelManager::Instance.get();
    SetText(levelRewardText, static_cast<float>(levelReward));
    SetText(lootRewardText, lm != nullptr ? static_cast<float>(lm->MoneyLoot()) : 0.0f);
    // During play this label shows the loot; from here on it shows the saved money, which is where
    // the count-up in Claim begins.
    if (ShooterUI* ui = ShooterUI::Instance.get(); ui != nullptr && lm != nullptr)
        if (engine::Text* count = ui->MoneyCount()) count->text = std::to_string(lm->SaveMainGame().money);
    animator = GetComponent<engine::Animator>();
    StartCoroutine(AdsButtonPoll());
}

engine::Routine WinUI::AdsButtonPoll() {
    // checkAdsState merely pauses the updates, while claimStart ends the loop for good, so the
    // poll cannot switch the ad button on after a claim.
    while (!claimStart) {
        if (checkAdsState) SetInteractable(claimAdsButton, arena::RewardedReady());
        co_await engine::WaitForSeconds(0.5f);
    }
}

// The sum before any multiplier.
int WinUI::FullRewardWinMoney() const {
    LevelManager* lm = LevelManager::Instance.get();
    return levelReward + (lm != nullptr ? lm->MoneyLoot() : 0);
}

void WinUI::Claim() {
    if (claimStart) return;  // both buttons are off from the first claim on
    checkAdsState = false;
    // Set before any effect or payment starts, so a second press or a late ad callback cannot pay
    // twice.
    claimStart = true;
    SetInteractable(claimButton, false);
    SetInteractable(claimAdsButton, false);
    if (UIResourceParticlesFx* fx = particlesFx.get()) {
        // Only describes one flight of cash particles; the counts 10 and 5 are decoration and have
        // no link to the amounts paid.
        auto flight = [&](int count, engine::Transform* from, engine::Transform* to) {
            UIResourceParticlesFx::SpawnData data;
            data.particlesCount = count;
            data.type = CurrencyType::Cash;
            data.from = from;
            data.to = to;
            return data;
        };
        (void)fx->SpawnParticles(UIResourceParticlesFx::EffectType::Swap,
                                 flight(10, coinStartPointMain.get(), endPosForParticle.get()));
        (void)fx->SpawnParticles(UIResourceParticlesFx::EffectType::Swap,
                                 flight(5, coinStartPointBonus.get(), endPosForParticle.get()));
        if (x3_wached && claimAdsButton)
            (void)fx->SpawnParticles(UIResourceParticlesFx::EffectType::Blast,
                                     flight(10, claimAdsButton->transform(), coinStartPointMain.get()));
    }
    LevelManager* lm = LevelManager::Instance.get();
    const float start = lm != nullptr ? static_cast<float>(lm->SaveMainGame().money) : 0.0f;
    float reward = static_cast<float>(levelReward);
    float loot = lm != nullptr ? static_cast<float>(lm->MoneyLoot()) : 0.0f;
    // With levelReward 100, loot 50 and x_multy 3, the parts become 300 and 150. From a saved 200
    // the counter then runs to 650.
    if (x3_wached) {
        reward *= x_multy;
        loot *= x_multy;
        SetText(levelRewardText, reward);
        SetText(lootRewardText, loot);
    }
    const float end = start + reward + loot;
    engine::Tweens::Value(0, 1, kCountUpSeconds,
                          [self = engine::Ref<WinUI>(this), start, end, reward, loot](float value) {
                              WinUI* w = self.get();
                              if (w == nullptr) return;
                              // Clamped so that the labels stay between their end values. Halfway,
                              // at t 0.5, the example above shows 425 in the counter and 150 and
                              // 75 left in the two rewards.
                              const float t = std::clamp(value, 0.0f, 1.0f);
                              if (ShooterUI* ui = ShooterUI::Instance.get())
                                  if (engine::Text* count = ui->MoneyCount())
                                      count->text = std::to_string(std::lround(start + (end - start) * t));
                              SetText(w->levelRewardText, reward * (1 - t));
                              SetText(w->lootRewardText, loot * (1 - t));
                          })
        ->SetTarget(this);
    StartCoroutine(PayOut(reward, loot));
}

// Receives the already multiplied amounts from Claim and is the one place here where the saved
// money changes.
engine::Routine WinUI::PayOut(float reward, float loot) {
    co_await engine::WaitForSeconds(kCountUpSeconds);
    LevelManager* lm = LevelManager::Instance.get();
    // Without a LevelManager nothing is paid and the window stays open.
    if (lm == nullptr) co_return;
    Save& save = lm->SaveMainGame();
    // A save from before the challenge popups has no list: nothing to move, the claim goes on.
    if (save.ShowPopanChalengeData)
        for (ChalengePopUpDescription& popup : *save.ShowPopanChalengeData)
            if (popup.ShowedFirst) {
                // Moves just the first popup that has ShowedFirst set, to ten levels past the
                // current one: at currLevel 7 it is given 17.
                popup.ShowPopanInLevel(save.currLevel + 10);
                break;
            }
    // The parts are added as floats and the fraction is dropped once, so 37.5 pays 37. The sum
    // goes through AddSaturating rather than a plain +, because signed overflow is undefined.
    save.money = engine::Mathf::AddSaturating(save.money, engine::Mathf::TruncToInt(reward + loot));
    // Saved before the event and the scene change, so the reward is already stored when the arena
    // is left.
    lm->SaveData();
    lm->SendEvent("result_window", {{"level", save.currentContractGlobal},
                                    {"level_name", engine::SceneManager::GetActiveScene()->name()},
                                    {"level_type", "shooter"},
                                    {"result", x3_wached ? "claim_x3" : "normal"},
                                    {"level_loop", save.currentContractLoop},
                                    {"level_reward", levelReward + lm->MoneyLoot()}});
    lm->LoadMainGame(!x3_wached, "win_all_level");
}

void WinUI::ClaimOnMiltiply(float milt) {
    // Both fields have to be set before Claim, which reads them straight away to scale the
    // rewards.
    x3_wached = true;
    x_multy = milt;
    Claim();
}

void WinUI::ShowAds(int x3_or_x5) {
    // Refuses while an ad is being handled or once a claim has begun; started stays true until one
    // of the callbacks below clears it.
    if (claimStart || (ad_ && ad_->show && ad_->show->started)) return;
    SetInteractable(claimButton, false);
    SetInteractable(claimAdsButton, false);
    checkAdsState = false;
    // The argument only names the placement, 3 giving "bonus_x3"; the factor applied to the
    // rewards is x_multy.
    const std::string placement = "bonus_x" + std::to_string(x3_or_x5);
    LevelManager* lm = LevelManager::Instance.get();
    if (StaticSetting::DevMenuEnable && lm != nullptr && lm->SaveMainGame().adsOff) {
        Claim();
        return;
    }
    if (arena::RefusedWhenNotReady(placement)) {
        // Nothing to watch: the plain claim, and the ad button once the poll finds one loaded.
        checkAdsState = true;
        SetInteractable(claimButton, true);
        return;
    }
    if (!ad_) ad_ = std::make_shared<AdHandlers>();
    engine::Ref<WinUI> self(this);
    ad_->show = arena::RewardedShow::Start(
        placement,
        [self](arena::RewardedShow& show) {
            TimerForAds::showed(false);
            WinUI* w = self.get();
            // Must come before Claim, which otherwise pays the plain amounts.
            if (w != nullptr) w->x3_wached = true;
            show.SendWatchOnce("watched");
            if (w != nullptr) w->Claim();
            arena::LoadRewarded();
            show.started = false;
        },
        [self](arena::RewardedShow& show) {
            if (WinUI* w = self.get()) {
                // Reopens the poll's gate; the ad button itself comes back when the poll next
                // finds an ad ready.
                w->checkAdsState = true;
                SetInteractable(w->claimButton, true);
            }
            show.SendWatchOnce("canceled");
            show.started = false;
            arena::LoadRewarded();
        });
}

void WinUI::animEnd() {
    // The animator is cached in Start, so a call that comes earlier looks the component up itself.
    if (engine::Animator* a = animator ? animator.get() : GetComponent<engine::Animator>()) a->setEnabled(false);
}

void WinUI::Bind(engine::ClassInfo<WinUI>& c) {
    c.Field("levelRewardText", &WinUI::levelRewardText);
    c.Field("lootRewardText", &WinUI::lootRewardText);
    c.Field("coinStartPointMain", &WinUI::coinStartPointMain);
    c.Field("coinStartPointBonus", &WinUI::coinStartPointBonus);
    c.Field("endPosForParticle", &WinUI::endPosForParticle);
    c.Field("claimButton", &WinUI::claimButton);
    c.Field("claimAdsButton", &WinUI::claimAdsButton);
    c.Field("particlesFx", &WinUI::particlesFx);
    c.Field("levelReward", &WinUI::levelReward);
    c.Field("x3_wached", &WinUI::x3_wached);
    c.Field("x_multy", &WinUI::x_multy);
    c.Field("checkAdsState", &WinUI::checkAdsState);
    c.Field("claimStart", &WinUI::claimStart);
    c.Method("Claim", &WinUI::Claim);
    c.Method("ClaimOnMiltiply", &WinUI::ClaimOnMiltiply);
    c.Method("ShowAds", &WinUI::ShowAds);
    c.Method("animEnd", &WinUI::animEnd);
}
