#include "game/UI/new_windows_ui/RateWindowsUi.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/campaign/GameController.h"

ENGINE_REGISTER_CLASS(RateWindowsUi)

namespace {
engine::Transform* Star(const engine::Transform& window, int n) {
    return window.Find("Stars/Star_" + std::to_string(n));
}
}  // namespace

void RateWindowsUi::Start() {
    if (engine::Button* rate = Rate.get()) rate->setInteractable(false);
}

void RateWindowsUi::OnEnable() { _router = AndroidBackButton::Subscribe(this, &RateWindowsUi::RateClose); }

void RateWindowsUi::OnDisable() { AndroidBackButton::Unsubscribe(_router, this, &RateWindowsUi::RateClose); }

void RateWindowsUi::ClickStarRate(int star) {
    if (_startClick) return;
    _startClick = true;
    for (int n = 1; n <= 5; ++n) {
        engine::Transform* t = Star(*transform(), n);
        if (t == nullptr) continue;
        const bool filled = n <= star;
        if (auto* image = t->gameObject()->GetComponent<engine::Image>()) image->sprite = filled ? Select : NotSelect;
        // The empty stars keep animating.
        if (auto* animator = t->gameObject()->GetComponent<engine::Animator>()) animator->setEnabled(!filled);
        if (filled)
            if (engine::Button* rate = Rate.get()) rate->setInteractable(true);
    }
    StartCoroutine(ClearClickNextFrame());
}

engine::Routine RateWindowsUi::ClearClickNextFrame() {
    co_await engine::NextFrame();
    _startClick = false;
}

int RateWindowsUi::SelectedStars() const {
    int count = 0;
    for (int n = 1; n <= 5; ++n)
        if (const engine::Transform* t = Star(*transform(), n))
            if (const auto* image = t->gameObject()->GetComponent<engine::Image>();
                image && Select && image->sprite == Select)
                ++count;
    return count;
}

void RateWindowsUi::RateClick() {
    const int count = SelectedStars();
    GameController* gc = GameController::gameController.get();
    if (gc == nullptr) return;
    gc->rate(count);
    gc->SendEvent("rate_us", {{"show_reason", std::string("new_version")}, {"rate_result", std::to_string(count)}});
}

void RateWindowsUi::RateClose() {
    if (GameController* gc = GameController::gameController.get()) gc->rateClose();
}

void RateWindowsUi::Bind(engine::ClassInfo<RateWindowsUi>& c) {
    c.Field("NotSelect", &RateWindowsUi::NotSelect);
    c.Field("Select", &RateWindowsUi::Select);
    c.Field("Rate", &RateWindowsUi::Rate);
    c.Method("ClickStarRate", &RateWindowsUi::ClickStarRate);
    c.Method("RateClick", &RateWindowsUi::RateClick);
    c.Method("RateClose", &RateWindowsUi::RateClose);
}
