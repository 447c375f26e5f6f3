#include "game/foundation/CheckLockBtnAds.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/MaxAds.h"

ENGINE_REGISTER_CLASS(CheckLockBtnAds)

void CheckLockBtnAds::Awake() {
    _ads = EntitiesLocator::Instance()->maxAds;
    if (_lock)
        if (engine::Transform* text = _lock->transform()->Find("Text"))
            _textTimer = text->gameObject()->GetComponent<engine::Text>();
    if (engine::Transform* parent = transform()->parent()) _btn = parent->gameObject()->GetComponent<engine::Button>();
    _timerInner = _timerStart;
    if (_textTimer) _textTimer->text = std::to_string(_timerInner);
}

void CheckLockBtnAds::SetWait(bool val) {
    _waitToStart = val;
    if (val && _lock) _lock->SetActive(true);
}

void CheckLockBtnAds::OnEnable() {
    if (_poll) StopCoroutine(_poll);
    _poll = StartCoroutine(Poll());
}

void CheckLockBtnAds::Release() {
    if (_btn) _btn->setInteractable(true);
    if (_poll) StopCoroutine(_poll);
}

void CheckLockBtnAds::OnDisable() { Release(); }

void CheckLockBtnAds::OnDestroy() { Release(); }

engine::Routine CheckLockBtnAds::Poll() {
    for (;;) {
        if (!_ads) _ads = EntitiesLocator::Instance()->maxAds;
        const bool unlocked = _ads && _ads->getIsLoadRevard() && !_waitToStart;
        if (_btn) _btn->setInteractable(unlocked);
        if (_lock) _lock->SetActive(!unlocked);
        if (!unlocked) {
            if (_textTimer) _textTimer->text = std::to_string(_timerInner);
            if (--_timerInner < 0) _timerInner = _timerStart;
        }
        co_await engine::WaitForSeconds(1);
    }
}

void CheckLockBtnAds::Bind(engine::ClassInfo<CheckLockBtnAds>& c) {
    c.Field("_lock", &CheckLockBtnAds::_lock);
    c.Field("_timerStart", &CheckLockBtnAds::_timerStart);
    c.Method("SetWait", &CheckLockBtnAds::SetWait);
}
