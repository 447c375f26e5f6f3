/*
 * Adds up current and maximum hit points of what the level protects and shows the ratio as a blue
 * fill, with a yellow fill easing after it. Start settles once whether shelters or allies are
 * counted and subscribes to the two shelter events; both handlers end in the same recompute, which
 * also switches the HUD's last-chance warning. Shelters come from a cached list that the phase
 * event rebuilds, while allies are read from the controller at every recompute.
 */
#include "game/campaign/newEnemy/FriendsHpBar.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/UI/MainUI.h"
#include "game/campaign/GameController.h"
#include "game/campaign/newEnemy/Human_v2.h"
#include "game/campaign/newEnemy/Shelters.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(FriendsHpBar)

namespace {
constexpr float kLastChance = 0.3f;  // below this blue share the HUD warns
}

void FriendsHpBar::Awake() { Instance = this; }

void FriendsHpBar::Start() {
    _gc = GameController::gameController;
    if (EntitiesLocator* locator = EntitiesLocator::Instance()) _mainUI = locator->mainUI;
    if (!_mainUI && _gc) _mainUI = _gc->MainUI();
    if (!_gc) return;
    if (_gc->AllShelters() && !_gc->AllShelters()->empty()) {
        _typeLevel = TypeLevelEnum::civil;
        SetAllShelterPhase();
    } else if (!_gc->AllFriends().empty()) {
        _typeLevel = TypeLevelEnum::piuPiu;
        if (_bar) {
            if (engine::Transform* icon = _bar->transform()->Find("Icon_civil"))
                if (auto* image = icon->gameObject()->GetComponent<engine::Image>())
                    image->sprite = _imageForReplaceNotCivil;
        }
        SetBarsProgress();
    }
    _gc->OnShelterDamageEvent.Add(this, &FriendsHpBar::AddDamage);
    _gc->OnShelterNextPhaseEvent.Add(this, &FriendsHpBar::SetAllShelterPhase);
    if (_barBlue) _barBlue->setFillAmount(1);
    if (_barYelow) _barYelow->setFillAmount(1);
}

void FriendsHpBar::OnDestroy() {
    if (!_gc) return;
    _gc->OnShelterDamageEvent.Remove(this, &FriendsHpBar::AddDamage);
    _gc->OnShelterNextPhaseEvent.Remove(this, &FriendsHpBar::SetAllShelterPhase);
}

void FriendsHpBar::AddDamage() {
    if (_anim) _anim->Play("play", 0, 0);
    SetBarsProgress();
}

void FriendsHpBar::SetAllShelterPhase() {
    _shelters.clear();
    if (_gc && _gc->AllShelters()) {
        // Inactive shelters stay out of both sums, so they neither raise nor lower the share.
        for (const engine::Ref<Shelters>& shelter : *_gc->AllShelters())
            if (shelter && shelter->IsActive()) _shelters.push_back(shelter);
    }
    SetBarsProgress();
}

void FriendsHpBar::OffBar() {
    if (_bar) _bar->SetActive(false);
}

// With shelters at 100 of 100 and 20 of 100 the share is 120 / 200 = 0.6. A maximum of 0 leaves
// the old fill in place, which avoids dividing by zero, and the warning is then judged on that old
// fill.
void FriendsHpBar::SetBarsProgress() {
    int maximum = 0, current = 0;
    if (_typeLevel == TypeLevelEnum::civil) {
        for (const engine::Ref<Shelters>& shelter : _shelters) {
            // Skipping drops its maximum too, so the share can rise: 0 of 100 and 50 of 100 give
            // 0.25, and the second alone gives 0.5.
            if (!shelter) continue;  // a broken shelter is gone one or two seconds later
            maximum += shelter->MaxHP();
            current += shelter->CurrHP();
        }
    } else if (_gc) {
        for (const engine::Ref<Human_v2>& ally : _gc->AllFriends()) {
            if (!ally) continue;
            maximum += ally->MaxHP();
            current += ally->CurrHP();
        }
    }
    if (current > 0 && _bar) _bar->SetActive(true);
    if (maximum > 0 && _barBlue) {
        _barBlue->setFillAmount(static_cast<float>(current) / static_cast<float>(maximum));
        // Two easings would both write the yellow fill, so the old one ends and the new one starts
        // from wherever yellow stands now.
        if (_yellow) StopCoroutine(_yellow);
        const float from = _barYelow ? _barYelow->fillAmount() : 0;
        if (isActiveAndEnabled()) _yellow = StartCoroutine(YellowEase(from, _barBlue->fillAmount()));
    }
    const bool low = _barBlue && _barBlue->fillAmount() < kLastChance;
    if (_mainUI) _mainUI->ShowOrHideLastChance(low);
}

// Quadratic ease-out: from 1 to 0.6, half the time gives 0.75 of the way, so yellow stands at 0.7.
// A duration of 0 skips the loop and jumps to the end value.
engine::Routine FriendsHpBar::YellowEase(float from, float to) {
    const float duration = _yellowAnimationDuration;
    float elapsed = 0;
    while (elapsed < duration) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const float eased = 1 - (1 - t) * (1 - t);
        if (_barYelow) _barYelow->setFillAmount(from + eased * (to - from));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (_barYelow) _barYelow->setFillAmount(to);
    _yellow = {};
    // The bar goes away only after yellow has caught up, so the last loss is still seen.
    if (to < 0.05f && _bar) _bar->SetActive(false);
}

void FriendsHpBar::Bind(engine::ClassInfo<FriendsHpBar>& c) {
    c.Field("_bar", &FriendsHpBar::_bar);
    c.Field("_barBlue", &FriendsHpBar::_barBlue);
    c.Field("_barYelow", &FriendsHpBar::_barYelow);
    c.Field("_imageForReplaceNotCivil", &FriendsHpBar::_imageForReplaceNotCivil);
    c.Field("_yellowAnimationDuration", &FriendsHpBar::_yellowAnimationDuration);
    c.Field("_anim", &FriendsHpBar::_anim);
    c.Method("AddDamage", &FriendsHpBar::AddDamage);
    c.Method("SetAllShelterPhase", &FriendsHpBar::SetAllShelterPhase);
    c.Method("OffBar", &FriendsHpBar::OffBar);
}
