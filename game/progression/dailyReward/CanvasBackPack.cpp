/*
 * Slides the rectangle "Back" into view with the current money, gold and card totals, and out
 * again. Activation resets the position and hides the slots, so ShowBackPack has to follow it.
 * Hide ends by deactivating the object, and the next activation starts from that reset state.
 */
#include "game/progression/dailyReward/CanvasBackPack.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/UIResourceParticlesFx.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(CanvasBackPack)

namespace {
// Position i names _allSlot[i]. The flags and totals in ShowBackPack follow the same order, so all
// of them must change together.
constexpr std::string_view kSlotNames[] = {"money_1", "gold", "card", "money_2"};
}

void CanvasBackPack::Awake() {
    if (engine::Transform* back = transform()->Find("Back")) _main = dynamic_cast<engine::RectTransform*>(back);
    EntitiesLocator::Instance()->canvasBackPack = this;
}

void CanvasBackPack::OnDestroy() {
    // Deactivation leaves the locator entry in place; destruction clears it, unless another canvas
    // has registered since.
    if (EntitiesLocator::Instance()->canvasBackPack.get() == this)
        EntitiesLocator::Instance()->canvasBackPack = nullptr;
}

void CanvasBackPack::PlaceBack(float y) {
    if (_main) _main->setAnchoredPosition({_main->anchoredPosition().x, y});
}

void CanvasBackPack::OnEnable() {
    // A slide still running would move "Back" away from the hidden position set next.
    if (_main) engine::Tweens::Kill(_main.get());
    PlaceBack(kHiddenY);
    for (auto& slot : _allSlot)
        if (slot) slot->SetActive(false);
}

engine::GameObject* CanvasBackPack::GetContainerTo(std::string_view name) const {
    // A known name still gives null when the slot list is too short: "card" needs at least three
    // entries.
    for (std::size_t i = 0; i < std::size(kSlotNames); ++i)
        if (name == kSlotNames[i]) return i < _allSlot.size() ? _allSlot[i].get() : nullptr;
    return nullptr;
}

void CanvasBackPack::ShowBackPack(bool money_1, bool gold, bool card, bool money_2) {
    if (!_gc) _gc = GameController::gameController;
    const bool flags[] = {money_1, gold, card, money_2};
    for (std::size_t i = 0; i < _allSlot.size() && i < 4; ++i)
        if (_allSlot[i]) _allSlot[i]->SetActive(flags[i]);
    if (GameController* gc = _gc.get()) {
        const CardsData* cards = gc->GetSave().Cards ? &*gc->GetSave().Cards : nullptr;
        using Card = CardsData::CardTypeEnum;
        // Adds up the three colours: 2 blue, 1 yellow and 3 pink show as 6. Without card data the
        // total is 0.
        const int totalCards = cards != nullptr ? cards->GetCartCount(Card::blue) + cards->GetCartCount(Card::yellow) +
                                                      cards->GetCartCount(Card::pink)
                                                : 0;
        // There are three totals for four slots, so "money_2" at index 3 is switched on or off but
        // keeps its text.
        const int values[] = {gc->Money(), gc->MoneyGold(), totalCards};
        for (std::size_t i = 0; i < 3 && i < _allSlot.size(); ++i)
            if (_allSlot[i])
                if (auto* text = _allSlot[i]->GetComponentInChildren<engine::Text>())
                    text->text = std::to_string(values[i]);
    }
    Slide(kShownY, engine::Tweens::defaultEase, false);
}

void CanvasBackPack::Slide(float y, engine::Ease ease, bool deactivateAtEnd) {
    engine::RectTransform* back = _main.get();
    if (back == nullptr) return;
    // Ends the previous slide first, so two tweens never drive the same y.
    engine::Tweens::Kill(back);
    // Independent of the time scale: the window pauses the level while it slides.
    auto tween = engine::Tweens::AnchorPosY(back, y, _tweenTime)->SetEase(ease)->SetUpdate(true);
    if (deactivateAtEnd) {
        // The callback holds a reference it can test, because the canvas may be destroyed before
        // the slide ends.
        engine::Ref<CanvasBackPack> self(this);
        tween->OnComplete([self] {
            if (self) self->gameObject()->SetActive(false);
        });
    }
}

void CanvasBackPack::StartAnim() {
    if (_anim) _anim->Play(_animType == 1 ? "Back_claim2" : "Back_claim");
}

void CanvasBackPack::Hide() {
    if (_anim) _anim->Play("Back_Idle");
    StartCoroutine(HideRoutine());
}

engine::Routine CanvasBackPack::HideRoutine() {
    // This wait follows game time, unlike the slide: at half speed the default 0.5 s takes one
    // real second.
    co_await engine::WaitForSeconds(_timeToWaitHide);
    Slide(kHiddenY, _tweenHelper, true);
}

void CanvasBackPack::Bind(engine::ClassInfo<CanvasBackPack>& c) {
    c.Field("_allSlot", &CanvasBackPack::_allSlot);
    c.Field("_anim", &CanvasBackPack::_anim);
    c.Field("_animType", &CanvasBackPack::_animType);
    c.Field("_tweenTime", &CanvasBackPack::_tweenTime);
    c.Field("_timeToWaitHide", &CanvasBackPack::_timeToWaitHide);
    c.Field("_tweenHelper", &CanvasBackPack::_tweenHelper);
    c.Field("particlesFx", &CanvasBackPack::particlesFx);
}
