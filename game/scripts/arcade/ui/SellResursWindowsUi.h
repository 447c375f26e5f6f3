#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/scripts/arcade/core/ResursData.h"

namespace engine {
class Animation;
class CanvasGroup;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine
class ArcadeGameController;

/// The sell window at the wagon: one row per sellable kind the hero holds (wood, rock, boards,
/// arcade money), filler rows up to `_startEmptySlot`, and a sell-all box. Rows are made at every
/// opening and destroyed at closing.
class SellResursWindowsUi : public engine::Component {
public:
    engine::Ref<engine::GameObject> _slotObject;         ///< Row template, carries a SellSlotUi.
    engine::Ref<engine::GameObject> _slotEmpty;          ///< Filler row template.
    engine::Ref<engine::Transform> _slotsParent;         ///< The list's content (vertical layout).
    engine::Ref<engine::GameObject> _sellAllConfirmObj;  ///< The sell-all confirmation box.
    engine::Ref<engine::ScrollRect> _scrolRect;          ///< The list's scroll view.
    int _startEmptySlot = 8;                             ///< The list shows at least this many rows.
    engine::Ref<ArcadeGameController> _gc;
    std::vector<ResursData>* _allResurs = nullptr;  ///< The controller's inventory, shared.
    engine::Ref<engine::Animation> _anim;           ///< The window's clips.
    engine::Ref<engine::Animation> _animConfirm;    ///< The confirmation box's clips.
    engine::Ref<engine::RectTransform> _slotData;   ///< `_slotsParent` as a rectangle.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Vector2 _ancholChildren{};   ///< The row template's size (width, height), UI units.
    float _distanceBetweenChildren = 0;  ///< The layout's spacing, UI units.
    bool _init = false;

    /// Builds the rows from the inventory, shows the window and slides the list in.
    void Open();
    /// Hides the window; 0.2 s later the rows go, the window deactivates and an interstitial is tried.
    void HideWindows();
    void OpenSellAllConfirm();
    void HideSellAllConfirm();
    /// Sells every row, flies 10 coins from the window's "Image", then hides the box.
    void SellAll();

    /// Filler rows under `held` rows so the list shows at least `minRows`.
    static int FillerRows(int held, int minRows) { return held < minRows ? minRows - held : 0; }

    static void Bind(engine::ClassInfo<SellResursWindowsUi>& c);

private:
    void Init();
    engine::Routine SlideIn();
    engine::Routine HideLater();
    engine::Routine HideConfirmLater();
    int _openSerial = 0;  ///< Bumped by Open, so a hide still pending leaves the new rows alone.
};
