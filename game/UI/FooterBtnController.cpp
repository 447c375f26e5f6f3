/*
 * Drives the footer tabs: one tab counts as open at a time, and scope is the resting state with no
 * window. A tab opener first asks CanOpen, then runs CloseAll, shows its window and ends in
 * Opened, which records the tab, pauses the level and takes the back key. CloseAll resets the tab
 * to scope and unpauses, so it has to run before Opened. The FooterHididng flag on the
 * GameController blocks tab changes while the bar is away or still sliding back. The tutorial
 * overlays and the back key end in the same open and close methods.
 */
#include "game/UI/FooterBtnController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/AndroidBackButton.h"
#include "game/UI/ButtonToShotUI.h"
#include "game/UI/CanvasMainFooter.h"
#include "game/UI/CanvasMainFooterButton.h"
#include "game/UI/MainUI.h"
#include "game/UI/PrefabWindowsUiConteyner.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/NewShop/NewShopControllet.h"
#include "game/progression/TutorialBlockWindow.h"

ENGINE_REGISTER_CLASS(FooterBtnController)

namespace {
// The footer view takes plain integers, so the enum values double as button ids: shop is 1, scope
// is 2. Renumbering the enum would address other buttons.
int Id(FooterBtnController::TypeBtnEnum tab) { return static_cast<int>(tab); }

// Used for the log line in StartTweenHelper; a value outside the enum falls through to the empty
// result.
std::string_view TabName(FooterBtnController::TypeBtnEnum tab) {
    switch (tab) {
        case FooterBtnController::TypeBtnEnum::shop:
            return "shop";
        case FooterBtnController::TypeBtnEnum::scope:
            return "scope";
        case FooterBtnController::TypeBtnEnum::chalange:
            return "chalange";
        case FooterBtnController::TypeBtnEnum::leages:
            return "leages";
    }
    return "";
}
}  // namespace

// The references are filled only when unset, so ones already assigned win over the lookup. Start
// relies on all of them.
void FooterBtnController::Awake() {
    EntitiesLocator::Instance()->footerController = engine::Ref<FooterBtnController>(this);
    _gc = GameController::gameController;
    if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
    if (!_footer) _footer = GetComponentInChildren<CanvasMainFooter>(true);
}

void FooterBtnController::Start() {
    // Both slides aim at positions computed from this stored value, not from where the bar
    // currently is, so it must be taken before the first hide or show.
    if (_rectTransform) _startAchor = _rectTransform->anchoredPosition();
    GameController* gc = _gc.get();
    // Without a GameController the level counts as 0 and the challenge conditions as false, so the
    // lock and mark lists can still be built.
    const int level = gc != nullptr ? gc->CurrLevel() : 0;
    const std::vector<int> locked =
        StaticSetting::GetLocketBtnArray(level >= StaticSetting::ShowBtnShop, gc != nullptr && gc->CanShowChalangeBnt(),
                                         level >= StaticSetting::LeaderBoardShowLevel);
    const std::vector<int> marked =
        StaticSetting::GetAttendensBtnArray(StaticSetting::FaceCanBuyAny() || StaticSetting::HeroCanUpgradeLevelAny(),
                                            gc != nullptr && gc->CanShowChalangeAttempt(), false);
    // The view starts on scope, matching the default of _currTypeTap; the two must agree or
    // CanOpen would refuse a tab that does not look selected.
    if (CanvasMainFooter* footer = _footer.get()) footer->Init(Id(TypeBtnEnum::scope), locked, marked);
}

void FooterBtnController::OnDestroy() {
    ReleaseBackKey();
    // Cleared only while it still points here, so a controller that registered later in its own
    // Awake keeps its entry.
    if (EntitiesLocator::Instance()->footerController.get() == this) EntitiesLocator::Instance()->footerController = {};
}

// A missing footer or button counts as unlocked, so a tab without a view can still be opened from
// code.
bool FooterBtnController::IsLocked(TypeBtnEnum tab) const {
    const CanvasMainFooter* footer = _footer.get();
    const CanvasMainFooterButton* b = footer != nullptr ? footer->GetBtnById(Id(tab)) : nullptr;
    return b != nullptr && b->IsLocked();
}

// Refuses the tab that is already open, which makes repeated opener calls harmless: the second
// OpenShop in a row returns here and neither closes nor reopens the window.
bool FooterBtnController::CanOpen(TypeBtnEnum tab) const {
    if (_currTypeTap == tab) return false;
    if (const GameController* gc = _gc.get(); gc != nullptr && gc->FooterHididng) return false;
    return !IsLocked(tab);
}

void FooterBtnController::OpenShop() {
    if (!CanOpen(TypeBtnEnum::shop)) return;
    // Closes the previous tab first. Run after Opened, it would set the tab back to scope and lift
    // the pause just applied.
    CloseAll();
    // The shop window is reused: CloseAll only deactivates it, so the lookup happens again only if
    // the reference has become empty.
    if (!_shop) _shop = NewShopControllet::FindOrCreateWindow();
    if (engine::GameObject* shop = _shop.get())
        if (auto* controller = shop->GetComponent<NewShopControllet>()) controller->OpenShop();
    Opened(TypeBtnEnum::shop);
}

void FooterBtnController::OpenChalange() {
    if (!CanOpen(TypeBtnEnum::chalange)) return;
    CloseAll();
    PrefabWindowsUiConteyner* registry = EntitiesLocator::Instance()->prefabWindowsUiConteyner.get();
    MainUI* canvas = EntitiesLocator::Instance()->mainUI.get();
    if (registry != nullptr && canvas != nullptr) {
        // A new instance is made at each opening, because CloseAll destroys the previous one. It
        // is parented to the main canvas.
        if (engine::GameObject* prefab = registry->GetPrefab(PrefabTypeEnym::CHALANGE))
            _chalangeWindows = engine::Object::Instantiate(prefab, canvas->transform());
    } else {
        engine::Log::Warning("FooterBtnController: no window registry or level canvas for the challenge window");
    }
    Opened(TypeBtnEnum::chalange);
}

void FooterBtnController::OpenLeages() {
    if (!CanOpen(TypeBtnEnum::leages)) return;
    CloseAll();
    // The leaderboard belongs to MainUI, so no window reference is kept here; CloseAll closes it
    // through the same object.
    if (MainUI* canvas = EntitiesLocator::Instance()->mainUI.get()) canvas->OpenLeaderBoard();
    Opened(TypeBtnEnum::leages);
}

// Common last step of the three openers. It clears the tab's attention mark, since the player has
// now seen the tab, and must follow CloseAll because it writes the same tab and pause state.
void FooterBtnController::Opened(TypeBtnEnum tab) {
    if (CanvasMainFooter* footer = _footer.get()) footer->SetButtonAttention(Id(tab), false);
    _currTypeTap = tab;
    if (GameController* gc = _gc.get()) gc->pause = true;
    SetAndroidBackEvent();
}

// Scope has no window, so opening it only means closing the others. Opened is not called: the
// level must run on, not pause.
void FooterBtnController::OpenScope() {
    if (_currTypeTap == TypeBtnEnum::scope) return;
    if (const GameController* gc = _gc.get(); gc != nullptr && gc->FooterHididng) return;
    CloseAll();
}

// Can be called with nothing open, since each step checks its target. It resets state as well as
// windows, and it ignores FooterHididng, so direct callers can close a tab even while the bar
// slides.
void FooterBtnController::CloseAll() {
    if (engine::GameObject* shop = _shop.get()) shop->SetActive(false);
    if (engine::GameObject* chalange = _chalangeWindows.get()) {
        chalange->SetActive(false);
        engine::Object::Destroy(chalange);
        // Emptying the reference keeps the next CloseAll from touching the destroyed window.
        _chalangeWindows = {};
    }
    if (MainUI* canvas = EntitiesLocator::Instance()->mainUI.get()) canvas->CloseLeaderBoard();
    _currTypeTap = TypeBtnEnum::scope;
    if (GameController* gc = _gc.get()) gc->pause = false;
}

void FooterBtnController::HideFootBar() {
    // Set before the rectangle check and before the slide begins, so tabs are refused from the
    // first frame, even if there is nothing to animate.
    if (GameController* gc = _gc.get()) gc->FooterHididng = true;
    engine::RectTransform* rt = _rectTransform.get();
    if (rt == nullptr) return;
    // Ends any slide still running on the bar, so two tweens do not pull the same position in
    // different directions.
    engine::Tweens::Kill(rt);
    // The target is absolute: with a start y of 0 and _dist of 200 it is -200, and a second hide
    // still ends at -200 rather than -400.
    engine::Tweens::AnchorPos(rt, _startAchor - engine::Vector2{0, static_cast<float>(_dist)}, _duration)
        ->SetEase(_typeTween);
}

void FooterBtnController::ShowFootBar() {
    engine::RectTransform* rt = _rectTransform.get();
    if (rt == nullptr) {
        // With no rectangle there is no slide whose end could clear the flag, so it is cleared at
        // once; otherwise the tabs would stay blocked.
        if (GameController* gc = _gc.get()) gc->FooterHididng = false;
        return;
    }
    engine::Tweens::Kill(rt);
    // The callback captures this reference and not the controller, so it does not depend on the
    // footer still existing when the slide ends. The null check inside covers a GameController
    // that is gone by then.
    engine::Ref<GameController> gc = _gc;
    engine::Tweens::AnchorPos(rt, _startAchor, _duration)->SetEase(_typeTween)->OnComplete([gc] {
        if (GameController* g = gc.get()) g->FooterHididng = false;
    });
}

void FooterBtnController::TryShowNextTutor() { StartCoroutine(ShowNextTutorLater()); }

engine::Routine FooterBtnController::ShowNextTutorLater() {
    co_await engine::WaitForSeconds(2);
    // The tab is read after the wait, because the player may have returned to scope during the two
    // seconds. In that case, or without an overlay, the hint is pointless and the tutorial flag is
    // cleared right away.
    if (_currTypeTap == TypeBtnEnum::scope || !TutorHelper) {
        if (GameController* gc = _gc.get()) gc->NewShopTutorStart = false;
        co_return;
    }
    TutorHelper->SetActive(true);
    // The search includes inactive children. The listener is dropped again in TutorHelperClick, so
    // each showing of the overlay starts with a single one.
    if (auto* button = TutorHelper->GetComponentInChildren<engine::Button>(true))
        button->onClick.AddListener(this, &FooterBtnController::TutorHelperClick);
}

void FooterBtnController::TutorHelperClick() {
    if (!TutorHelper) return;
    if (auto* button = TutorHelper->GetComponentInChildren<engine::Button>(true)) button->onClick.RemoveAllListeners();
    TutorHelper->SetActive(false);
    // Goes through the view's click path so the scope button becomes the selected one. OpenScope
    // can refuse while the bar is hidden, which is why closing is not left to it.
    if (CanvasMainFooter* footer = _footer.get()) footer->OnButtonClick(footer->GetBtnById(Id(TypeBtnEnum::scope)));
    // The look is back on scope; the tab it left must close with it.
    CloseAll();
    // CloseAll leaves the back key subscription alone, so it is given up separately.
    ReleaseBackKey();
    if (GameController* gc = _gc.get()) gc->NewShopTutorStart = false;
}

void FooterBtnController::StartTweenHelper() {
    engine::Log::Info("StartTweenHelper:" + std::string(TabName(_currTypeTap)));
    if (_currTypeTap == TypeBtnEnum::scope) return;
    MainUI* canvas = EntitiesLocator::Instance()->mainUI.get();
    engine::Transform* helper = canvas != nullptr ? canvas->transform()->Find("HelperPlace/HELPER") : nullptr;
    auto* rt = helper != nullptr ? helper->GetComponent<engine::RectTransform>() : nullptr;
    if (rt == nullptr) return;
    engine::Transform* buttonObject = helper->Find("button");
    engine::Ref<ButtonToShotUI> shot =
        buttonObject != nullptr ? engine::Ref<ButtonToShotUI>(buttonObject->GetComponent<ButtonToShotUI>()) : nullptr;
    // Shooting through the button is blocked while it moves and allowed again in the completion
    // callback. The button may be absent, hence the checks on shot.
    if (shot) shot->SetBlock(true);
    // The resting place must be read before the jump below the screen, because it is the target of
    // the slide.
    const engine::Vector2 home = rt->anchoredPosition();
    rt->setAnchoredPosition({0, -500});
    engine::Tweens::AnchorPos(rt, home, _durationHelperTween)->SetEase(_tweenHelper)->OnComplete([shot] {
        if (shot) shot->SetBlock(false);
    });
}

// Moves only the highlight, without the view's click path, and does nothing if scope is already
// selected.
void FooterBtnController::SelectScope() {
    CanvasMainFooter* footer = _footer.get();
    if (footer == nullptr || footer->currentSelectedBtnId == Id(TypeBtnEnum::scope)) return;
    footer->UnselectBtn(footer->currentSelectedBtnId);
    footer->SetSelectedBtn(Id(TypeBtnEnum::scope), true);
}

void FooterBtnController::AndroidBackEvent() {
    // The look follows the closing even while the bar slides, so selection and open tab agree.
    SelectScope();
    CloseAll();
    ReleaseBackKey();
}

// Releases before subscribing: Opened calls this for each tab, so going from shop straight to
// leages would otherwise register the handler twice.
void FooterBtnController::SetAndroidBackEvent() {
    ReleaseBackKey();
    _backRouter = AndroidBackButton::Subscribe(this, &FooterBtnController::AndroidBackEvent);
}

// Unsubscribes from the router that was stored at subscription time, with the same target and
// method pair.
void FooterBtnController::ReleaseBackKey() {
    AndroidBackButton::Unsubscribe(_backRouter, this, &FooterBtnController::AndroidBackEvent);
}

// Prepares the overlay before activating it. An overlay with a TutorialBlockWindow reports taps
// through that block's event; otherwise its first child button is used directly.
void FooterBtnController::ShowTutorShop() {
    engine::GameObject* overlay = TutorShop.get();
    if (overlay == nullptr) return;
    if (auto* block = overlay->GetComponent<TutorialBlockWindow>()) {
        // Without a footer or shop button the override is skipped and the block keeps whatever
        // button it had.
        if (CanvasMainFooterButton* shop = _footer ? _footer->GetBtnById(Id(TypeBtnEnum::shop)) : nullptr)
            block->OverrideButtonToPress(shop->MainButton());
        // Removing first keeps a single handler however often the overlay is shown; other
        // subscribers of the event are untouched, unlike in the plain button branch, which clears
        // all listeners.
        block->OnClickBtnEvent.Remove(this, &FooterBtnController::TutorShopClick);
        block->OnClickBtnEvent.Add(this, &FooterBtnController::TutorShopClick);
    } else if (auto* button = overlay->GetComponentInChildren<engine::Button>(true)) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, &FooterBtnController::TutorShopClick);
    }
    overlay->SetActive(true);
}

void FooterBtnController::TutorShopClick() {
    if (engine::GameObject* overlay = TutorShop.get()) {
        if (auto* block = overlay->GetComponent<TutorialBlockWindow>())
            block->OnClickBtnEvent.Remove(this, &FooterBtnController::TutorShopClick);
        else if (auto* button = overlay->GetComponentInChildren<engine::Button>(true))
            button->onClick.RemoveAllListeners();
        // The handler is detached and the overlay hidden before the shop opens, so the overlay
        // does not cover the window.
        overlay->SetActive(false);
    }
    // The tap selects the shop tab; a copy's press of the real tab finds it open and does nothing.
    if (CanvasMainFooter* footer = _footer.get()) footer->OnButtonClick(footer->GetBtnById(Id(TypeBtnEnum::shop)));
    OpenShop();
}

// The names are string literals, so renaming a member in C++ does not change its bound name. The
// window references, the GameController and the back router are not bound, as they are filled at
// run time.
void FooterBtnController::Bind(engine::ClassInfo<FooterBtnController>& c) {
    c.Field("_footer", &FooterBtnController::_footer);
    c.Field("_rectTransform", &FooterBtnController::_rectTransform);
    c.Field("_dist", &FooterBtnController::_dist);
    c.Field("_duration", &FooterBtnController::_duration);
    c.Field("_durationHelperTween", &FooterBtnController::_durationHelperTween);
    c.Field("_typeTween", &FooterBtnController::_typeTween);
    c.Field("_tweenHelper", &FooterBtnController::_tweenHelper);
    c.Field("_currTypeTap", &FooterBtnController::_currTypeTap);
    c.Field("_startAchor", &FooterBtnController::_startAchor);
    c.Field("TutorHelper", &FooterBtnController::TutorHelper);
    c.Field("TutorShop", &FooterBtnController::TutorShop);
    c.Field("CharUpgradeTutor", &FooterBtnController::CharUpgradeTutor);
    c.Method("OpenShop", &FooterBtnController::OpenShop);
    c.Method("OpenChalange", &FooterBtnController::OpenChalange);
    c.Method("OpenLeages", &FooterBtnController::OpenLeages);
    c.Method("OpenScope", &FooterBtnController::OpenScope);
    c.Method("CloseAll", &FooterBtnController::CloseAll);
    c.Method("HideFootBar", &FooterBtnController::HideFootBar);
    c.Method("ShowFootBar", &FooterBtnController::ShowFootBar);
    c.Method("SlideDownFromInspector", &FooterBtnController::SlideDownFromInspector);
    c.Method("SlideBackFromInspector", &FooterBtnController::SlideBackFromInspector);
    c.Method("TryShowNextTutor", &FooterBtnController::TryShowNextTutor);
    c.Method("StartTweenHelper", &FooterBtnController::StartTweenHelper);
    c.Method("AndroidBackEvent", &FooterBtnController::AndroidBackEvent);
    c.Method("SetAndroidBackEvent", &FooterBtnController::SetAndroidBackEvent);
    c.Method("ShowTutorShop", &FooterBtnController::ShowTutorShop);
}
