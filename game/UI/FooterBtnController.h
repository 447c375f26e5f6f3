#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Easing.h"
#include "engine/math/Vector2.h"

class AndroidBackButton;
class CanvasMainFooter;
class GameController;
namespace engine {
class RectTransform;
}

/// The footer bar's controller: locks and marks at start, what each tab opens and closes, the
/// back key while a tab is open, sliding the bar away and back, and the tutorial hint that leads
/// the player back to the play view. Registers itself as the locator's `footerController`.
class FooterBtnController : public engine::Component {
public:
    /// The tabs, each its button's position in the view's list.
    enum class TypeBtnEnum : std::int32_t { shop = 1, scope = 2, chalange = 3, leages = 4 };

    engine::Ref<GameController> _gc;                     ///< The level controller.
    engine::Ref<CanvasMainFooter> _footer;               ///< The bar's view.
    engine::Ref<engine::GameObject> _shop;               ///< The shop window, found or made once and kept.
    engine::Ref<engine::GameObject> _chalangeWindows;    ///< The challenge window, made at each opening.
    engine::Ref<engine::RectTransform> _rectTransform;   ///< The bar's rectangle.
    int _dist = 200;                                     ///< How far the bar slides down when hidden, UI units.
    float _duration = 0.5f;                              ///< The slide's duration, seconds.
    float _durationHelperTween = 0.5f;                   ///< The play button's slide-in, seconds.
    engine::Ease _typeTween = engine::Ease::OutCubic;    ///< The slide's ease.
    engine::Ease _tweenHelper = engine::Ease::OutCubic;  ///< The play button's ease.
    TypeBtnEnum _currTypeTap = TypeBtnEnum::scope;       ///< The open tab.
    engine::Vector2 _startAchor;                         ///< The bar's anchored position at start.
    engine::Ref<engine::GameObject> TutorHelper;         ///< Overlay that leads back to the scope tab.
    engine::Ref<engine::GameObject> TutorShop;           ///< Overlay over the shop tab (shop tutorial).
    engine::Ref<engine::GameObject> CharUpgradeTutor;    ///< Overlay of the guided level-up (the hero page's).

    CanvasMainFooter* FooterView() const { return _footer.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Tab openers (bound to the tab buttons): ignored for the open tab, while the bar is hidden
    /// and for a locked tab; close the open tab, open this one, pause the level, take the back key.
    void OpenShop();
    void OpenChalange();
    void OpenLeages();
    /// The scope tab's binding: closes the open tab as CloseAll does (ignored while hidden).
    void OpenScope();
    /// Closes whatever tab window is open and returns to the scope tab; unpauses.
    void CloseAll();
    /// Slides the bar `_dist` down; tab clicks are ignored from now until a ShowFootBar has ended.
    void HideFootBar();
    /// Slides the bar back; clicks count again when the slide ends.
    void ShowFootBar();
    void SlideDownFromInspector() { HideFootBar(); }
    void SlideBackFromInspector() { ShowFootBar(); }
    /// 2 s later: ends the shop tutorial at the scope tab, else shows `TutorHelper`.
    void TryShowNextTutor();
    /// Slides the canvas's play button in from below when a tab is open.
    void StartTweenHelper();
    /// Back key while a tab is open: the scope tab is selected, the tab closed, the key released.
    void AndroidBackEvent();
    /// Takes the back key (once, however often called).
    void SetAndroidBackEvent();
    /// Shows `TutorShop` over the shop tab; its tap opens the shop (the shop tutorial's first step).
    void ShowTutorShop();

    static void Bind(engine::ClassInfo<FooterBtnController>& c);

private:
    bool IsLocked(TypeBtnEnum tab) const;
    bool CanOpen(TypeBtnEnum tab) const;
    void Opened(TypeBtnEnum tab);
    void SelectScope();
    void ReleaseBackKey();
    void TutorHelperClick();
    void TutorShopClick();
    engine::Routine ShowNextTutorLater();
    engine::Ref<AndroidBackButton> _backRouter;  // the router holding AndroidBackEvent, while a tab is open
};
