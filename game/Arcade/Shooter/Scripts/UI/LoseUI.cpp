/*
 * Runs the lose window's buttons around one rewarded ad. OnEnable resets the buttons and starts a
 * poll that mirrors ad readiness onto the ad button; ReviveAds switches everything off while an ad
 * is under way. A reward leads to Revived, which hides the window and revives the hero, and a
 * close without one gives the buttons back. checkAdsState is the shared gate that tells the poll
 * when it may touch the ad button.
 */
#include "game/Arcade/Shooter/Scripts/UI/LoseUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"
#include "game/Arcade/Shooter/Scripts/UI/ArenaRewarded.h"
#include "game/UI/AndroidBackButton.h"
#include "game/foundation/TimerForAds.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(LoseUI)

struct LoseUI::AdHandlers {
    // Kept here because the service's handlers hold the show weakly; letting go of this pointer
    // ends the show's subscriptions.
    std::shared_ptr<arena::RewardedShow> show;
};

namespace {
void SetInteractable(const engine::Ref<engine::Button>& button, bool value) {
    if (engine::Button* b = button.get()) b->setInteractable(value);
}
}  // namespace

void LoseUI::SetRetries(bool value) {
    SetInteractable(restartButton, value);
    SetInteractable(restart2Button, value);
}

void LoseUI::OnEnable() {
    // A revive by ad leaves the retries and the poll gate off, so each opening has to restore
    // both.
    SetRetries(true);
    checkAdsState = true;
    StartCoroutine(AdsButtonPoll());
    router_ = AndroidBackButton::Subscribe(this, &LoseUI::BackPressed);
}

void LoseUI::OnDisable() { AndroidBackButton::Unsubscribe(router_, this, &LoseUI::BackPressed); }

void LoseUI::BackPressed() {
    if (engine::Button* decline = restart2Button.get()) decline->Press();
}

void LoseUI::OnDestroy() {
    // Detaches the handlers at once, without waiting for the last owner of the show to release it.
    if (ad_ && ad_->show) ad_->show->Unsubscribe();
}

engine::Routine LoseUI::AdsButtonPoll() {
    for (;;) {
        // Readiness is read every half second; while the gate is shut the loop keeps turning but
        // leaves the button as it is.
        if (checkAdsState) SetInteractable(adsButton, arena::RewardedReady());
        co_await engine::WaitForSeconds(0.5f);
    }
}

void LoseUI::DefeatTryAgain() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    // The coroutine is started on the LevelManager, since this window has just been deactivated.
    if (LevelManager* lm = LevelManager::Instance.get()) lm->StartCoroutine(lm->RestartContract());
}

void LoseUI::DefeatRevive() { ReviveAds(); }

void LoseUI::Revived() {
    gameObject()->SetActive(false);
    if (HeroControllerShooter* hero = HeroControllerShooter::instance.get()) hero->Revive();
}

void LoseUI::ReviveAds() {
    // started stays true until a callback has handled the show, so a second press cannot start
    // another ad over it.
    if (ad_ && ad_->show && ad_->show->started) return;
    SetRetries(false);
    SetInteractable(adsButton, false);
    // Without this the poll could switch the ad button back on within half a second, while the ad
    // is still running.
    checkAdsState = false;
    const std::string placement = "skarrow_continue_play";
    LevelManager* lm = LevelManager::Instance.get();
    // With the developer menu enabled and adsOff in the save, the revive is granted without an ad
    // or its events.
    if (StaticSetting::DevMenuEnable && lm != nullptr && lm->SaveMainGame().adsOff) {
        Revived();
        return;
    }
    if (arena::RefusedWhenNotReady(placement)) {
        // Nothing to watch: the retries, and the revive once the poll finds an ad loaded.
        checkAdsState = true;
        SetRetries(true);
        return;
    }
    if (!ad_) ad_ = std::make_shared<AdHandlers>();
    // The ad may outlast the window, so the callbacks check this reference before they use it. The
    // watch event, the next load and the ad bookkeeping happen either way.
    engine::Ref<LoseUI> self(this);
    ad_->show = arena::RewardedShow::Start(
        placement,
        [self](arena::RewardedShow& show) {
            TimerForAds::showed(false);
            if (LevelManager* manager = LevelManager::Instance.get()) ++manager->SaveMainGame().countLevelForAds;
            show.SendWatchOnce("watched");
            arena::LoadRewarded();
            // Cleared before Revived, so that ReviveAds accepts a new request if the hero falls
            // again.
            show.started = false;
            if (LoseUI* w = self.get()) w->Revived();
        },
        [self](arena::RewardedShow& show) {
            if (LoseUI* w = self.get()) {
                w->checkAdsState = true;
                w->SetRetries(true);
            }
            show.SendWatchOnce("canceled");
            show.started = false;
            arena::LoadRewarded();
        });
}

void LoseUI::Bind(engine::ClassInfo<LoseUI>& c) {
    c.Field("restartButton", &LoseUI::restartButton);
    c.Field("restart2Button", &LoseUI::restart2Button);
    c.Field("adsButton", &LoseUI::adsButton);
    c.Field("checkAdsState", &LoseUI::checkAdsState);
    c.Method("DefeatTryAgain", &LoseUI::DefeatTryAgain);
    c.Method("DefeatRevive", &LoseUI::DefeatRevive);
    c.Method("ReviveAds", &LoseUI::ReviveAds);
    c.Method("BackPressed", &LoseUI::BackPressed);
}
