/*
 * Builds the sell window's list and runs its opening, closing and sell-all steps. Open clears the
 * old rows, adds one for each sellable resource in stock, pads with empty rows, sizes the content
 * to fit and starts the slide-in. Each row receives a reference to the controller's own entry, and
 * SellAll later asks the rows to sell and sums what they return. Closing waits for the clip before
 * removing rows, and `_openSerial` cancels that removal if the window has been opened again.
 */
#include "game/scripts/arcade/ui/SellResursWindowsUi.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/Buildings/BuildingHelpers.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"
#include "game/scripts/arcade/ui/SellSlotUi.h"

ENGINE_REGISTER_CLASS(SellResursWindowsUi)

namespace {
// Other resource kinds get no row, however many are held.
bool Sellable(ResursTypeEnum kind) {
    return kind == ResursTypeEnum::wood || kind == ResursTypeEnum::rock || kind == ResursTypeEnum::woodBoard ||
           kind == ResursTypeEnum::arcadeMoney;
}
}  // namespace

void SellResursWindowsUi::Init() {
    _init = true;
    _gc = ArcadeGameController::Instance;
    // The rows get references to entries of this list, so they rely on the controller and its
    // entries staying in place.
    _allResurs = _gc ? &_gc->_allResurs : nullptr;
    _anim = GetComponent<engine::Animation>();
    if (_sellAllConfirmObj) _animConfirm = _sellAllConfirmObj->GetComponent<engine::Animation>();
    // If the parent is not a RectTransform this stays null, and both the sizing and the slide-in
    // are skipped.
    _slotData = dynamic_cast<engine::RectTransform*>(_slotsParent.get());
    // Row size and spacing are read once here, and Open computes the content height from them.
    if (_slotObject)
        if (auto* row = dynamic_cast<const engine::RectTransform*>(_slotObject->transform()))
            _ancholChildren = row->rect().size();
    if (_slotsParent)
        if (auto* layout = _slotsParent->gameObject()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>())
            _distanceBetweenChildren = layout->spacing;
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void SellResursWindowsUi::Open() {
    if (!_init) Init();
    engine::Transform* content = _slotsParent.get();
    if (!content) return;
    ++_openSerial;  // a hide still pending must not take these rows
    while (content->childCount() > 0) engine::Object::DestroyImmediate(content->GetChild(0)->gameObject());
    // Only resource rows are counted, as FillerRows works out the padding from that number.
    int rows = 0;
    if (_allResurs && _slotObject)
        for (ResursData& entry : *_allResurs) {
            if (!Sellable(entry.ResursType) || entry.Count <= 0) continue;
            engine::GameObject* row = engine::Object::Instantiate(_slotObject.get(), content);
            row->SetActive(true);
            if (auto* slot = row->GetComponent<SellSlotUi>()) slot->SetData(entry);
            ++rows;
        }
    if (_slotEmpty)
        for (int i = FillerRows(rows, _startEmptySlot); i > 0; --i)
            engine::Object::Instantiate(_slotEmpty.get(), content)->SetActive(true);
    // Filler rows count too: a row height of 150 with spacing 10 and 6 children gives 960.
    if (engine::RectTransform* rect = _slotData.get())
        rect->SetSizeWithCurrentAnchors(
            engine::RectTransform::Axis::Vertical,
            (_distanceBetweenChildren + _ancholChildren.y) * static_cast<float>(content->childCount()));
    SetWindowBlocking(_canvasGroup.get(), true);
    gameObject()->SetActive(true);
    PlayWindowClip(gameObject(), "IN_window");
    StartCoroutine(SlideIn());
}

// Starts the content away from its resting place and eases it back, covering part of the remaining
// distance each frame.
engine::Routine SellResursWindowsUi::SlideIn() {
    engine::RectTransform* rect = _slotData.get();
    if (!rect) co_return;
    const float height = rect->rect().height;
    const engine::Vector2 target{0, -height / 2};
    // Four children start 4 * 162 = 648 units above the target position.
    rect->setAnchoredPosition({0, static_cast<float>(_slotsParent->childCount()) * 162.0f - height / 2});
    const engine::Ref<engine::RectTransform> ref(rect);
    for (float elapsed = 0; elapsed < 0.5f; elapsed += engine::Time::deltaTime()) {
        co_await engine::NextFrame();
        // The content may be destroyed during a wait, so the reference is tested after each one
        // before use.
        if (!ref) co_return;
        const engine::Vector2 pos = ref->anchoredPosition();
        // At 1/60 s a frame covers about 13% of the remaining way. The clamp makes a frame longer
        // than 0.125 s arrive exactly instead of overshooting.
        const float k = std::clamp(engine::Time::deltaTime() * 8.0f, 0.0f, 1.0f);
        ref->setAnchoredPosition(pos + (target - pos) * k);
    }
    if (!ref) co_return;
    // Easing never quite arrives, so the last step sets the exact position.
    ref->setAnchoredPosition(target);
    // Any scroll movement left over would carry the content away from that position.
    if (engine::ScrollRect* scroll = _scrolRect.get()) scroll->StopMovement();
}

void SellResursWindowsUi::HideWindows() {
    SetWindowBlocking(_canvasGroup.get(), false);
    PlayWindowClip(gameObject(), "OUT_window");
    PlayArcadeSound("sound/Arcade_sounds/UI_window");
    StartCoroutine(HideLater());
}

engine::Routine SellResursWindowsUi::HideLater() {
    // The serial is taken before the wait; if Open raises it meanwhile, the rows now in the list
    // belong to the new opening.
    const int serial = _openSerial;
    co_await engine::WaitForSeconds(0.2f);
    if (serial != _openSerial) co_return;  // opened again meanwhile
    // Going from the last child down keeps the lower indices valid even as children leave the
    // parent.
    if (engine::Transform* content = _slotsParent.get())
        for (int i = content->childCount() - 1; i >= 0; --i) {
            engine::GameObject* row = content->GetChild(i)->gameObject();
            row->SetActive(false);
            engine::Object::Destroy(row);
        }
    gameObject()->SetActive(false);
    if (ArcadeGameController* gc = _gc.get()) gc->TryShowAdsInterstitial();
}

// The confirmation can be requested before Open has run, hence the Init call here.
void SellResursWindowsUi::OpenSellAllConfirm() {
    if (!_init) Init();
    if (!_sellAllConfirmObj) return;
    _sellAllConfirmObj->SetActive(true);
    PlayWindowClip(_sellAllConfirmObj.get(), "IN_window");
}

void SellResursWindowsUi::HideSellAllConfirm() {
    if (!_sellAllConfirmObj) return;
    PlayWindowClip(_sellAllConfirmObj.get(), "OUT_window");
    StartCoroutine(HideConfirmLater());
}

// The panel stays active for 0.2 s so that its closing clip can be seen.
engine::Routine SellResursWindowsUi::HideConfirmLater() {
    co_await engine::WaitForSeconds(0.2f);
    if (_sellAllConfirmObj) _sellAllConfirmObj->SetActive(false);
}

// Sells through each row and shows one coin effect for the whole sum, not one per row. Children
// without a SellSlotUi add nothing, and the window itself stays open.
void SellResursWindowsUi::SellAll() {
    PlayArcadeSound("sound/Arcade_sounds/Get_coins");
    int total = 0;
    if (engine::Transform* content = _slotsParent.get())
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* slot = content->GetChild(i)->gameObject()->GetComponent<SellSlotUi>()) total += slot->SellAll();
    engine::Transform* image = transform()->Find("Image");
    // The effect starts at the child named "Image", or at the window's own transform when there is
    // none.
    if (ArcadeMainUi* ui = ArcadeMainUi::Instanse.get()) ui->ShowMoneyEffect(image ? *image : *transform(), 10, total);
    HideSellAllConfirm();
}

void SellResursWindowsUi::Bind(engine::ClassInfo<SellResursWindowsUi>& c) {
    c.Field("_slotObject", &SellResursWindowsUi::_slotObject);
    c.Field("_slotEmpty", &SellResursWindowsUi::_slotEmpty);
    c.Field("_slotsParent", &SellResursWindowsUi::_slotsParent);
    c.Field("_sellAllConfirmObj", &SellResursWindowsUi::_sellAllConfirmObj);
    c.Field("_scrolRect", &SellResursWindowsUi::_scrolRect);
    c.Field("_startEmptySlot", &SellResursWindowsUi::_startEmptySlot);
    c.Method("Open", &SellResursWindowsUi::Open);
    c.Method("HideWindows", &SellResursWindowsUi::HideWindows);
    c.Method("OpenSellAllConfirm", &SellResursWindowsUi::OpenSellAllConfirm);
    c.Method("HideSellAllConfirm", &SellResursWindowsUi::HideSellAllConfirm);
    c.Method("SellAll", &SellResursWindowsUi::SellAll);
}
