/*
 * Runs a result window's multiplier roulette. Each frame the marker nearest the needle is looked
 * up, and a change of marker rewrites the reward text. The ad path goes from the press through a
 * delayed call to the ad service, whose reward or cancel event ends it; the plain path claims at
 * once. `_clikedToBtn`, `_subscribed` and `_claimed` are shared by both paths and the button poll,
 * and decide which presses, events and button updates get through. A claim goes to the campaign
 * canvas if there is one, else to the registered result window.
 */
#include "game/UI/MultiplicatorLogicUi.h"

#include <cmath>
#include <limits>

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/MainUI.h"
#include "game/UI/MultiplicatorTargetX.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/MaxAds.h"
#include "game/foundation/MyDebug.h"
#include "game/foundation/ResultWindowBridge.h"
#include "game/foundation/SoundControll.h"

ENGINE_REGISTER_CLASS(MultiplicatorLogicUi)

namespace {
// Null both for an unassigned button and for a path that finds nothing, so callers need a single
// check.
engine::GameObject* ChildOf(const engine::Ref<engine::Button>& button, std::string_view path) {
    if (!button) return nullptr;
    engine::Transform* t = button->transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
}
void SetInteractable(const engine::Ref<engine::Button>& button, bool value) {
    if (engine::Button* b = button.get()) b->setInteractable(value);
}
void Hide(const engine::Ref<engine::Button>& button) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(false);
}
}  // namespace

void MultiplicatorLogicUi::Awake() {
    _mainUi = EntitiesLocator::Instance()->mainUI;
    _ads = EntitiesLocator::Instance()->maxAds;
    if (engine::GameObject* text = ChildOf(_adsBtn, "Text_count")) _rewartText = text->GetComponent<engine::Text>();
    // Without a campaign canvas (the arena) the widget reads and claims through the result window
    // that registered itself.
    if (MainUI* ui = _mainUi.get())
        _fullReward = _rewardCanClime = ui->FullRewardWinMoney();
    else if (const ResultWindowBridge& window = ResultWindowBridge::Current(); window.live() && window.fullReward)
        _fullReward = _rewardCanClime = window.fullReward();
    // Locked until the poll finds a loaded ad.
    SetInteractable(_adsBtn, false);
    // Zero scale hides the plain button while its object stays active.
    if (engine::Button* b = _noAdsBtn.get()) b->transform()->setLocalScale({0, 0, 0});
    _adsReady = ChildOf(_adsBtn, "AD_block/Image_AD");
    _adsNotReady = ChildOf(_adsBtn, "AD_block/Image_no_AD");
    if (engine::GameObject* needle = _target.get())
        if (engine::Transform* fx = needle->transform()->Find("Chest_Breake_FX")) {
            _effectShot = fx->gameObject()->GetComponent<engine::ParticleSystem>();
            fx->gameObject()->SetActive(true);
        }
    // Must follow the reward and text look-ups: the first marker computes the count from
    // `_fullReward` and writes it to `_rewartText`, and this is not repeated until the marker
    // changes.
    ChooseMarker();
    StartCoroutine(AdsButtonPoll());
}

void MultiplicatorLogicUi::Update() { ChooseMarker(); }

void MultiplicatorLogicUi::ChooseMarker() {
    if (!_target || _targetsMultiplicatorX.empty()) {
        engine::Log::Warning("Target or targets list is not assigned!");
        _currMulti = nullptr;
        return;
    }
    const float needle = _target->transform()->position().x;
    MultiplicatorTargetX* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<MultiplicatorTargetX>& marker : _targetsMultiplicatorX) {
        MultiplicatorTargetX* m = marker.get();
        if (m == nullptr) continue;
        // `rectTransform` is filled by the marker's own Awake, so a marker that has not woken yet
        // is measured by its plain transform.
        engine::Transform* at =
            m->rectTransform ? static_cast<engine::Transform*>(m->rectTransform.get()) : m->transform();
        // Only the horizontal distance counts. With the needle at x 130 and markers at 100 and
        // 150, the distances are 30 and 20, so the second marker wins.
        const float d = std::fabs(needle - at->position().x);
        if (d < bestDistance) {  // strictly nearer: a tie stays with the earlier marker
            bestDistance = d;
            best = m;
        }
    }
    // Stopping on an unchanged marker matters because this runs every frame: going on would kill
    // and restart the text's scale tween each time, and it would never finish.
    if (best == nullptr || _currMulti == best) return;
    _currMulti = best;
    SetCount(best->multiplier);
}

void MultiplicatorLogicUi::SetCount(float multiplier) {
    // The cast drops the fraction: a reward of 25 at factor 1.5 gives 37.5 and shows 37.
    _rewardCanClime = static_cast<int>(static_cast<float>(_fullReward) * multiplier);
    engine::Text* text = _rewartText.get();
    if (text == nullptr) return;
    text->text = std::to_string(_rewardCanClime);
    // Only the exact factors 2 and 3 enlarge the text; 2.5, for example, gets the normal scale of
    // 1.
    const float scale = multiplier == 2 ? 1.1f : multiplier == 3 ? 1.2f : 1.0f;
    // The needle can reach the next marker within 0.15 s, so the running tween is ended before a
    // new one drives the same scale.
    engine::Tweens::Kill(text->transform());
    engine::Tweens::Scale(text->transform(), scale, 0.15f)->SetEase(engine::Ease::InOutQuad);
}

engine::Routine MultiplicatorLogicUi::AdsButtonPoll() {
    for (;;) {
        // While a request is out its button stays locked: a second request would be a second reward.
        if (_adsBtn && !_clikedToBtn && !_claimed && !_subscribed) {
            MaxAds* ads = _ads ? _ads.get() : EntitiesLocator::Instance()->maxAds.get();
            const bool ready = ads != nullptr && ads->getIsLoadRevard();
            _adsBtn->setInteractable(ready);
            if (engine::GameObject* yes = _adsReady.get()) yes->SetActive(ready);
            if (engine::GameObject* no = _adsNotReady.get()) no->SetActive(!ready);
        }
        co_await engine::WaitForSeconds(2);
    }
}

void MultiplicatorLogicUi::ClimeAdsReward() {
    // The three flags cover successive stages: `_clikedToBtn` the 0.8 s before the ad is
    // requested, `_subscribed` the time until the service answers, `_claimed` everything after the
    // payout.
    if (_clikedToBtn || _claimed || _subscribed) return;
    MaxAds* ads = _ads.get();
    // The poll looks only every two seconds, so the loaded state is asked again at the moment of
    // the press.
    if (ads == nullptr || !ads->getIsLoadRevard()) return;
    _clikedToBtn = true;
    SetInteractable(_noAdsBtn, false);
    SetInteractable(_adsBtn, false);
    // Only the needle's image is switched off; its object stays active, so the effect below it can
    // play and its position can still be read.
    if (engine::GameObject* needle = _target.get())
        if (auto* image = needle->GetComponent<engine::Image>()) image->setEnabled(false);
    if (engine::ParticleSystem* fx = _effectShot.get()) {
        fx->Stop(true);
        fx->Clear(true);
        fx->Play(true);
    }
    if (SoundControll* sound = SoundControll::sound.get()) {
        sound->playSound("sound/Hero_riffle/Riffle_shoot", 1, 0, nullptr, 1, true);
        sound->playSound("sound/Arcade_sounds/Get_coins", 1, 0, nullptr, 1, true);
    } else if (const ResultWindowBridge& window = ResultWindowBridge::Current(); window.live() && window.playSound) {
        window.playSound("Get_coins");
        window.playSound("Hero_riffle_shot");
    }
    // Update keeps choosing markers while the ad runs, so the needle has to stand still for
    // OnReward to pay the factor the player stopped on.
    if (engine::Animation* anim = _anim.get()) anim->Stop();
    if (MultiplicatorTargetX* marker = _currMulti.get()) marker->PlayWin();
    // The method is found by the name registered in Bind, so the two strings must stay equal.
    Invoke("ShowAdsReward", 0.8f);
}

void MultiplicatorLogicUi::ShowAdsReward() {
    if (_claimed || _subscribed) return;
    if (!_ads) {
        MyDebug::Log("TryBuyAds _ads=null");
        _ads = EntitiesLocator::Instance()->maxAds;
    }
    _clikedToBtn = true;
    // Started before the service is checked, so the press flag is cleared after two seconds even
    // when there is no service to answer.
    StartCoroutine(ReleaseClick());
    MaxAds* ads = _ads.get();
    if (ads != nullptr) {
        // The handlers go on before ShowRewards, so an answer raised during that call is not
        // missed. `_subscribedTo` records this very service, so that removal reaches it even if
        // `_ads` changes later.
        ads->onRewardCompliteEvent.Add(this, &MultiplicatorLogicUi::OnReward);
        ads->onRewardCancelEvent.Add(this, &MultiplicatorLogicUi::OnCancel);
        _subscribed = true;
        _subscribedTo = ads;
    }
    SetInteractable(_adsBtn, false);
    // An empty `_eventName` falls back to the default placement; other names are passed on as they
    // are.
    const std::string placement =
        !_eventName.empty() && _eventName != "win_bonus_widget" ? _eventName : std::string("win_bonus_widget");
    MyDebug::Log("ShowAdsReward finalName=" + placement);
    if (ads != nullptr) ads->ShowRewards(placement);
}

engine::Routine MultiplicatorLogicUi::ReleaseClick() {
    co_await engine::WaitForSeconds(2);
    _clikedToBtn = false;
}

// Both handlers and OnDestroy end here. With no service recorded it only resets the state, so
// calling it twice does no harm.
void MultiplicatorLogicUi::Unsubscribe() {
    if (MaxAds* ads = _subscribedTo.get()) {
        ads->onRewardCompliteEvent.Remove(this, &MultiplicatorLogicUi::OnReward);
        ads->onRewardCancelEvent.Remove(this, &MultiplicatorLogicUi::OnCancel);
    }
    _subscribed = false;
    _subscribedTo = nullptr;
}

void MultiplicatorLogicUi::OnReward() {
    // Comes before the `_claimed` test so that the handlers are removed even when the reward
    // arrives too late to pay.
    Unsubscribe();
    if (_claimed) return;
    _claimed = true;
    _clikedToBtn = false;
    Hide(_noAdsBtn);
    Hide(_adsBtn);
    // The receiver gets the factor, not the amount in `_rewardCanClime`; with no marker chosen the
    // factor is 1.
    const float multiplier = _currMulti ? _currMulti->multiplier : 1.0f;
    if (MainUI* ui = _mainUi.get())
        ui->ClaimOnMiltiply(multiplier, _adsBtn.get());
    else if (const ResultWindowBridge& window = ResultWindowBridge::Current(); window.live() && window.claimOnMultiply)
        window.claimOnMultiply(multiplier);
    gameObject()->SetActive(false);
}

// Reverses what ClimeAdsReward locked, stopped and hid, so the player can choose again. After a
// claim there is nothing to restore.
void MultiplicatorLogicUi::OnCancel() {
    Unsubscribe();
    if (_claimed) return;
    _clikedToBtn = false;
    SetInteractable(_noAdsBtn, true);
    // Unlocked without asking the service; the next poll sets it again from the loaded state.
    SetInteractable(_adsBtn, true);
    if (engine::Animation* anim = _anim.get()) anim->Play();
    if (engine::GameObject* needle = _target.get())
        if (auto* image = needle->GetComponent<engine::Image>()) image->setEnabled(true);
}

void MultiplicatorLogicUi::ClimeNoAds() {
    if (_clikedToBtn || _claimed) return;
    _clikedToBtn = true;
    // Set before the claim is passed on, so a reward event or a second press arriving from now on
    // finds the roulette already claimed.
    _claimed = true;
    if (engine::Animation* anim = _anim.get()) anim->Stop();
    Hide(_noAdsBtn);
    Hide(_adsBtn);
    if (MainUI* ui = _mainUi.get())
        ui->claimOn();
    else if (const ResultWindowBridge& window = ResultWindowBridge::Current(); window.live() && window.claim)
        window.claim();
    gameObject()->SetActive(false);
}

// The handlers hold `this`, so they must be off the service before the object goes away.
void MultiplicatorLogicUi::OnDestroy() { Unsubscribe(); }

void MultiplicatorLogicUi::Bind(engine::ClassInfo<MultiplicatorLogicUi>& c) {
    c.Field("_eventName", &MultiplicatorLogicUi::_eventName);
    c.Field("_anim", &MultiplicatorLogicUi::_anim);
    c.Field("_noAdsBtn", &MultiplicatorLogicUi::_noAdsBtn);
    c.Field("_adsBtn", &MultiplicatorLogicUi::_adsBtn);
    c.Field("_target", &MultiplicatorLogicUi::_target);
    c.Field("_targetsMultiplicatorX", &MultiplicatorLogicUi::_targetsMultiplicatorX);
    c.Method("ClimeNoAds", &MultiplicatorLogicUi::ClimeNoAds);
    c.Method("ClimeAdsReward", &MultiplicatorLogicUi::ClimeAdsReward);
    c.Method("ShowAdsReward", &MultiplicatorLogicUi::ShowAdsReward);
}
