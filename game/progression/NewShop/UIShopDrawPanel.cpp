/*
 * Runs a shop panel whose cells are matched to ownership flags by the number in their names.
 * openAccessSkin turns the flags into marks, a price and a dressed preview, and runs on enabling
 * and after a purchase. buyRandom collects candidates, Draw flashes through them, and Buy pays,
 * sets the flag and equips. Paging is separate: Page starts two slides, and SlideEnded commits the
 * new page when the leaving one stops. Two busy flags keep a second draw or a second slide from
 * starting while one runs.
 */
#include "game/progression/NewShop/UIShopDrawPanel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/UI/tweens/TweenTransforms.h"
#include "game/campaign/GameController.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/NewShop/ShopUi.h"
#include "game/progression/NewShop/UIShopFace.h"

using shopui::Child;
using shopui::SetActive;

namespace {
// Twenty picks of 0.1 s each make a draw last about 2 s.
constexpr int kPicks = 20;
constexpr float kPickSeconds = 0.1f;
constexpr float kSlide = 1200;

// A null array, an unset one and an index outside it all count as not owned.
bool Flag(const std::optional<std::vector<bool>>* flags, int i) {
    return flags != nullptr && *flags && i >= 0 && i < static_cast<int>((*flags)->size()) && (**flags)[i];
}
}  // namespace

void UIShopDrawPanel::Awake() { _gc = GameController::gameController; }

void UIShopDrawPanel::OnEnable() {
    if (engine::Transform* parent = transform()->parent())
        SetActive(Child(parent->gameObject(), "Attention_face"), UIShopFace::CanBay());
    openAccessSkin();
}

// "Cell_char_7" gives "_7", then 7; "Cell_char_11" gives 11. At most two digits reach stoi, so it
// can't overflow, but a cell number of 100 or more would lose its leading digits.
std::optional<int> UIShopDrawPanel::CellIndex(const std::string& name) {
    std::string tail = name.size() >= 2 ? name.substr(name.size() - 2) : name;
    tail.erase(std::remove(tail.begin(), tail.end(), '_'), tail.end());
    if (tail.empty() || !std::all_of(tail.begin(), tail.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoi(tail);
}

// Base items may lie on page 1 or 2, so both are tried in that order; extra items are looked up on
// page 3 alone.
engine::GameObject* UIShopDrawPanel::FindCell(int index, bool extraPage) const {
    const std::string name = kind().cellPrefix + std::to_string(index);
    if (extraPage) return Child(listItem_3.get(), name);
    if (engine::GameObject* cell = Child(listItem_1.get(), name)) return cell;
    return Child(listItem_2.get(), name);
}

// Switches "Open" and "Selection" on but never off, so a caller that changes the current item must
// call ClearSelections first.
void UIShopDrawPanel::openAccessSkin() {
    if (!_gc) _gc = GameController::gameController;
    const Kind k = kind();
    int price = 800;
    const int current = Current();
    if (const auto* base = BaseFlags(); base != nullptr && *base)
        for (int p = 0; p < static_cast<int>((*base)->size()); ++p) {
            if (!(**base)[p]) continue;
            engine::GameObject* cell = FindCell(p, false);
            SetActive(Child(cell, "Open"), true);
            if (p == current) SetActive(Child(cell, "Selection"), true);
            // Counts each owned base item, even one without a cell. With a step of 50, 3 owned
            // items give 950; 13 would give 1450, which the clamp below cuts to 1400.
            price += k.priceStep;
        }
    if (const auto* extra = ExtraFlags(); extra != nullptr && *extra)
        for (int q = 0; q < static_cast<int>((*extra)->size()); ++q) {
            if (!(**extra)[q]) continue;
            // Extra flags count from 0 but their ids and cell names from 12: flag 2 belongs to the
            // cell numbered 14. They don't raise the price.
            engine::GameObject* cell = FindCell(q + 12, true);
            SetActive(Child(cell, "Open"), true);
            if (q + 12 == current) SetActive(Child(cell, "Selection"), true);
        }
    _costNextOpen = std::clamp(price, 800, k.priceCap);
    Redress();
}

void UIShopDrawPanel::ClearSelections() const {
    for (const auto& page : {listItem_1, listItem_2, listItem_3}) {
        if (!page) continue;
        engine::Transform* t = page->transform();
        for (int i = 0; i < t->childCount(); ++i) SetActive(Child(t->GetChild(i)->gameObject(), "Selection"), false);
    }
}

// Locks the arrows, the other tab and the close button while a draw runs, so the player can't
// leave the page through them; Draw unlocks them.
void UIShopDrawPanel::SetDrawButtons(bool interactable) const {
    auto set = [interactable](engine::GameObject* o) {
        if (o == nullptr) return;
        if (auto* b = o->GetComponentInChildren<engine::Button>(true)) b->setInteractable(interactable);
    };
    set(Child(gameObject(), "Button_arrow_l"));
    set(Child(gameObject(), "Button_arrow_r"));
    set(Child(gameObject(), kind().otherTab));
    if (engine::Transform* parent = transform()->parent()) set(Child(parent->gameObject(), "Button_close"));
}

void UIShopDrawPanel::buyRandom() {
    GameController* gc = _gc.get();
    if (gc == nullptr || _randomAlreadyStart || gc->Money() < _costNextOpen) return;
    engine::GameObject* page = listItem_1 && listItem_1->activeSelf() ? listItem_1.get() : listItem_2.get();
    if (page == nullptr) return;
    listTmp.clear();
    const auto* base = BaseFlags();
    const int size = base != nullptr && *base ? static_cast<int>((*base)->size()) : 0;
    engine::Transform* t = page->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* cell = t->GetChild(i)->gameObject();
        const std::optional<int> index = CellIndex(cell->name());
        // A cell whose name gives no index of the array could only be bought into the wrong flag.
        if (!index || *index < 0 || *index >= size) {
            engine::Log::Warning("buyRandom: cell \"" + cell->name() + "\" names no item; skipped");
            continue;
        }
        engine::GameObject* open = Child(cell, "Open");
        // A candidate must be closed both on screen and in the flags, so a stale mark can't lead
        // to buying an owned item twice.
        if ((open == nullptr || !open->activeSelf()) && !Flag(base, *index)) listTmp.emplace_back(cell);
    }
    if (listTmp.empty()) return;
    // Kept for the whole draw, so Buy charges the amount that was checked against the money above,
    // even if _costNextOpen is recomputed meanwhile.
    const int price = _costNextOpen;
    // With one candidate there is nothing to draw, so it is bought at once without the flashing.
    if (listTmp.size() == 1) {
        ClearSelections();
        Buy(listTmp.front().get(), price);
        return;
    }
    // Set before the coroutine starts, so another buyRandom or a swichSkin call is refused until
    // the draw ends.
    _randomAlreadyStart = true;
    SetDrawButtons(false);
    ClearSelections();
    StartCoroutine(Draw(price));
}

// Moves the "Selection" mark from pick to pick; the last of the picks is the one bought. The same
// cell may come up several times in a row. On the first pass there is no earlier pick, and the
// null falls through Child and SetActive without effect.
engine::Routine UIShopDrawPanel::Draw(int price) {
    engine::GameObject* pick = nullptr;
    for (int i = 0; i < kPicks; ++i) {
        SetActive(Child(pick, "Selection"), false);
        // Range must exclude its upper bound here, since the result indexes listTmp directly.
        pick = listTmp[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listTmp.size())))].get();
        SetActive(Child(pick, "Selection"), true);
        co_await engine::WaitForSeconds(kPickSeconds);
    }
    SetDrawButtons(true);
    _randomAlreadyStart = false;
    if (pick != nullptr) Buy(pick, price);
}

// Expects a cell that buyRandom accepted: its index has been checked against the flag array, so
// the write below stays in range.
void UIShopDrawPanel::Buy(engine::GameObject* cell, int price) {
    GameController* gc = _gc.get();
    const std::optional<int> index = CellIndex(cell->name());
    auto* base = BaseFlags();
    if (gc == nullptr || !index || base == nullptr || !*base) return;
    SetActive(Child(cell, "Selection"), true);
    SetActive(Child(cell, "Open"), true);
    const Kind k = kind();
    StaticSetting::SendEventSkinUnlock(k.unlockType, std::to_string(*index), "random_" + std::to_string(price));
    gc->moneySpend(price, "buy", k.spendItem);
    (**base)[*index] = true;
    // The flag and the current id must both be set before the refresh, which reads them for the
    // marks, the preview and the next price: with a step of 50, a fourth item bought at 950 makes
    // the next one cost 1000.
    MakeCurrent(*index);
    openAccessSkin();
}

void UIShopDrawPanel::startTweenLeft() { Page(-1); }

void UIShopDrawPanel::startTweenRight() { Page(1); }

void UIShopDrawPanel::Page(int step) {
    if (_tweenStart) return;
    engine::GameObject* pages[3] = {listItem_1.get(), listItem_2.get(), listItem_3.get()};
    const int from = _dotCount - 1;
    // The remainder of a negative number is negative in C++, hence the added 3: from page 1, a
    // step of -1 gives -1, then 2, which is page 3.
    const int to = ((from + step) % 3 + 3) % 3;
    engine::GameObject* out = pages[from];
    engine::GameObject* in = pages[to];
    if (out == nullptr || in == nullptr) return;
    for (engine::GameObject* p : pages) SetActive(p, false);
    SetActive(out, true);
    SetActive(in, true);
    _tweenStart = true;
    // A step to the right starts the new page at x = 1200 and sends the old one to -1200; a step
    // to the left mirrors this.
    const float away = step < 0 ? kSlide : -kSlide;
    // Stored before the slides begin, because SlideEnded identifies the leaving page and the new
    // index by them.
    _slideOut = out;
    _slideTo = to;
    Slide(in, -away, 0);
    Slide(out, 0, away);
}

// Moves the page along x only, keeping its y and z, and adds the tween component on first use.
void UIShopDrawPanel::Slide(engine::GameObject* page, float x0, float x1) {
    auto* tween = page->GetComponent<TweenTransforms>();
    if (tween == nullptr) tween = page->AddComponent<TweenTransforms>();
    if (std::find(_hooked.begin(), _hooked.end(), page) == _hooked.end()) {
        // One handler per page, for every slide: only the page leaving ends the slide.
        _hooked.emplace_back(page);
        engine::Ref<engine::GameObject> self(page);
        tween->TweenCompleted.Add([this, self] { SlideEnded(self.get()); });
    }
    tween->TweenTransformProperty = TweenTransforms::TransformTypes::LocalPosition;
    const engine::Vector3 p = page->transform()->localPosition();
    tween->Begin({x0, p.y, p.z}, {x1, p.y, p.z});
}

void UIShopDrawPanel::SlideEnded(engine::GameObject* page) {
    // Both pages report their end; the incoming one is ignored here, as is a report that comes
    // when no slide runs.
    if (!_tweenStart || page == nullptr || page != _slideOut.get()) return;
    SetActive(page, false);
    _tweenStart = false;
    // The page number changes only now, so it names the old page throughout the slide.
    _dotCount = _slideTo + 1;
    const engine::Ref<engine::GameObject> on[3] = {_dot1_enable, _dot2_enable, _dot3_enable};
    const engine::Ref<engine::GameObject> off[3] = {_dot1_disable, _dot2_disable, _dot3_disable};
    for (int i = 0; i < 3; ++i) {
        SetActive(on[i].get(), i == _slideTo);
        SetActive(off[i].get(), i != _slideTo);
    }
}

void UIShopDrawPanel::Bind(engine::ClassInfo<UIShopDrawPanel>& c) {
    c.Field("_dot1_enable", &UIShopDrawPanel::_dot1_enable);
    c.Field("_dot2_enable", &UIShopDrawPanel::_dot2_enable);
    c.Field("_dot3_enable", &UIShopDrawPanel::_dot3_enable);
    c.Field("_dot1_disable", &UIShopDrawPanel::_dot1_disable);
    c.Field("_dot2_disable", &UIShopDrawPanel::_dot2_disable);
    c.Field("_dot3_disable", &UIShopDrawPanel::_dot3_disable);
    c.Field("listItem_1", &UIShopDrawPanel::listItem_1);
    c.Field("listItem_2", &UIShopDrawPanel::listItem_2);
    c.Field("listItem_3", &UIShopDrawPanel::listItem_3);
    c.Field("riffleConteyner", &UIShopDrawPanel::riffleConteyner);
    c.Method("buyRandom", &UIShopDrawPanel::buyRandom);
    c.Method("startTweenLeft", &UIShopDrawPanel::startTweenLeft);
    c.Method("startTweenRight", &UIShopDrawPanel::startTweenRight);
    c.Method("openAccessSkin", &UIShopDrawPanel::openAccessSkin);
    c.Method("checkAttampt", &UIShopDrawPanel::checkAttampt);
}
