/*
 * Offers a rewarded ad and pays out its resource. While the button is enabled, a coroutine asks
 * the ad service once a second whether an ad is ready and switches the visuals to match. A tap
 * subscribes to the service's two result events and starts the ad; either result unsubscribes
 * again, and only completion grants the reward.
 */
#include "game/scripts/arcade/ui/AdsBtnCheckNew.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/MaxAdsArcade.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(AdsBtnCheckNew)

void AdsBtnCheckNew::Awake() {
    _ads = MaxAdsArcade::Instance;
    _gc = ArcadeGameController::Instance;
    _adsBtn = GetComponent<engine::Button>();
    if (engine::Transform* mask = transform()->Find("Mask_flash")) {
        _mask = mask->gameObject();
        if (auto* anim = _mask->GetComponent<engine::Animator>()) {
            anim->setEnabled(true);
        }
        _mask->SetActive(false);
    }
    if (_adsBtn) {
        _adsBtn->setInteractable(false);
    }
    if (engine::Transform* txt = transform()->Find("Txt")) {
        if (auto* text = txt->gameObject()->GetComponent<engine::Text>()) {
            // The label comes from the configured reward, so the default reads "+1000".
            text->text = "+" + std::to_string(_rewardAdsBtn.Count);
        }
    }
}

void AdsBtnCheckNew::OnEnable() {
    // Stops a leftover poll so that only one runs at a time.
    if (_adsCor) {
        StopCoroutine(_adsCor);
    }
    _adsCor = StartCoroutine(Poll());
}

void AdsBtnCheckNew::OnDisable() {
    if (_adsCor) {
        StopCoroutine(_adsCor);
    }
    _adsCor = {};
}

void AdsBtnCheckNew::OnDestroy() {
    // The button can be destroyed while an ad is still showing, and the service must not call back
    // into it afterwards.
    if (_ads) {
        _ads->onRewardCompliteEvent.RemoveAll(this);
        _ads->onRewardCancelEvent.RemoveAll(this);
    }
}

// Keeps the button, the flash and the yes/no pictures in agreement; the "no" picture is the exact
// opposite of the others.
void AdsBtnCheckNew::Refresh(bool ready) {
    if (_adsBtn) {
        _adsBtn->setInteractable(ready);
    }
    if (_mask) {
        _mask->SetActive(ready);
    }
    if (_adsYes) {
        _adsYes->SetActive(ready);
    }
    if (_adsNo) {
        _adsNo->SetActive(!ready);
    }
}

engine::Routine AdsBtnCheckNew::Poll() {
    for (;;) {
        // The service may appear after Awake, so the lookup is repeated until it succeeds.
        _ads = _ads ? _ads : MaxAdsArcade::Instance;
        Refresh(_ads && _ads->CanShowReward());
        co_await engine::WaitForSeconds(1);
    }
}

void AdsBtnCheckNew::TryShowAdsMoney() {
    // The flag is needed besides the disabled button, because the next poll may enable the button
    // again while the ad is still starting.
    if (_showRewartStart || !_ads) {
        return;
    }
    // Subscribed before the ad is shown, so that even an immediate result is heard.
    _ads->onRewardCompliteEvent.Add(this, &AdsBtnCheckNew::AdsDone);
    _ads->onRewardCancelEvent.Add(this, &AdsBtnCheckNew::AdsCancel);
    if (_adsBtn) {
        _adsBtn->setInteractable(false);
    }
    SetStateShowReward();
    _ads->ShowRewards(_enentName);
}

void AdsBtnCheckNew::AdsDone() {
    // Shares the cleanup with the cancel path; unsubscribing before the grant keeps one
    // subscription from paying twice.
    AdsCancel();
    _gc = _gc ? _gc : ArcadeGameController::Instance;
    if (_gc) {
        _gc->SetResurse(_rewardAdsBtn.ResursType, _rewardAdsBtn.Count, true);
    }
    // Raised after the grant, even if no controller was found.
    _compliteAds.Invoke();
}

void AdsBtnCheckNew::AdsCancel() {
    if (_ads) {
        _ads->onRewardCompliteEvent.RemoveAll(this);
        _ads->onRewardCancelEvent.RemoveAll(this);
    }
    _showRewartStart = false;
    if (_adsBtn) {
        _adsBtn->setInteractable(false);  // the next poll enables it again when an ad is ready
    }
}

void AdsBtnCheckNew::SetStateShowReward() {
    _showRewartStart = true;
    StartCoroutine(GuardLater());
}

// Lifts the tap guard after two seconds even if the service reports no result, so the button
// cannot stay blocked.
engine::Routine AdsBtnCheckNew::GuardLater() {
    co_await engine::WaitForSeconds(2);
    _showRewartStart = false;
}

void AdsBtnCheckNew::Bind(engine::ClassInfo<AdsBtnCheckNew>& c) {
    c.Field("_adsYes", &AdsBtnCheckNew::_adsYes);
    c.Field("_adsNo", &AdsBtnCheckNew::_adsNo);
    c.Field("_enentName", &AdsBtnCheckNew::_enentName);
    c.Field("_rewardAdsBtn", &AdsBtnCheckNew::_rewardAdsBtn);
    c.Field("_compliteAds", &AdsBtnCheckNew::_compliteAds);
    c.Method("TryShowAdsMoney", &AdsBtnCheckNew::TryShowAdsMoney);
    c.Method("SetStateShowReward", &AdsBtnCheckNew::SetStateShowReward);
}
