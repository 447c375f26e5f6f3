#include "game/foundation/AdsCheckerOnButton.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/MaxAds.h"

ENGINE_REGISTER_CLASS(AdsCheckerOnButton)

void AdsCheckerOnButton::Awake() {
    _ads = EntitiesLocator::Instance()->maxAds;
    _adsBtn = GetComponent<engine::Button>();
    if (engine::Transform* mask = transform()->Find("Mask_flash")) {
        _mask = mask->gameObject();
        if (auto* animator = _mask->GetComponent<engine::Animator>()) animator->setEnabled(true);
        _mask->SetActive(false);
    }
    if (_adsBtn) {
        _adsBtn->setInteractable(false);
        // The scene's own click actions are dropped: the tap runs the ad flow only.
        _adsBtn->onClick = {};
        _adsBtn->onClick.AddListener(this, &AdsCheckerOnButton::TryShowAds);
    }
}

void AdsCheckerOnButton::OnEnable() {
    if (_poll) StopCoroutine(_poll);
    _poll = StartCoroutine(Poll());
}

void AdsCheckerOnButton::OnDisable() {
    if (_poll) StopCoroutine(_poll);
}

void AdsCheckerOnButton::Show(bool ready) {
    if (_adsBtn) _adsBtn->setInteractable(ready);
    if (_mask) _mask->SetActive(ready);
    if (_adsYes) _adsYes->SetActive(ready);
    if (_adsNo) _adsNo->SetActive(!ready);
}

engine::Routine AdsCheckerOnButton::Poll() {
    for (;;) {
        Show(_ads && _ads->getIsLoadRevard());
        co_await engine::WaitForSeconds(1);
    }
}

void AdsCheckerOnButton::TryShowAds() {
    if (_showRewartStart || !BlockOtherScript.empty()) return;
    if (!_ads) {
        engine::Log::Warning("AdsCheckerOnButton " + name() + ": no ad service in this scene; the tap is ignored");
        return;
    }
    _ads->onRewardCompliteEvent.Add(this, &AdsCheckerOnButton::OnComplite);
    _ads->onRewardCancelEvent.Add(this, &AdsCheckerOnButton::OnCancel);
    if (_adsBtn) _adsBtn->setInteractable(false);
    SetStateShowReward();
    _eventAfterStart.Invoke();
    _ads->ShowRewards(_enentName);
}

void AdsCheckerOnButton::SetStateShowReward() {
    _showRewartStart = true;
    StartCoroutine(ClearShowRewartStart());
}

engine::Routine AdsCheckerOnButton::ClearShowRewartStart() {
    co_await engine::WaitForSeconds(2);
    _showRewartStart = false;
}

void AdsCheckerOnButton::RemoveHandlers() {
    if (!_ads) return;
    _ads->onRewardCompliteEvent.Remove(this, &AdsCheckerOnButton::OnComplite);
    _ads->onRewardCancelEvent.Remove(this, &AdsCheckerOnButton::OnCancel);
}

void AdsCheckerOnButton::OnComplite() {
    RemoveHandlers();
    _showRewartStart = false;
    if (_adsBtn) _adsBtn->setInteractable(false);
    _compliteAds.Invoke();
}

void AdsCheckerOnButton::OnCancel() {
    RemoveHandlers();
    _showRewartStart = false;
    if (_adsBtn) _adsBtn->setInteractable(false);
    _eventCancel.Invoke();
}

void AdsCheckerOnButton::Bind(engine::ClassInfo<AdsCheckerOnButton>& c) {
    c.Field("_adsYes", &AdsCheckerOnButton::_adsYes);
    c.Field("_adsNo", &AdsCheckerOnButton::_adsNo);
    c.Field("_enentName", &AdsCheckerOnButton::_enentName);
    c.Field("_compliteAds", &AdsCheckerOnButton::_compliteAds);
    c.Field("_eventAfterStart", &AdsCheckerOnButton::_eventAfterStart);
    c.Field("_eventCancel", &AdsCheckerOnButton::_eventCancel);
    c.Method("TryShowAds", &AdsCheckerOnButton::TryShowAds);
    c.Method("SetStateShowReward", &AdsCheckerOnButton::SetStateShowReward);
}
