/*
 * Holds the logic shared by shop tabs that sell looks by random unlock over three sliding pages,
 * plus the helpers that rebuild the hero preview. A derived tab supplies a table of controller
 * methods through Kind, and these methods call the controller through it. openAccessSkin paints
 * ownership and sets the next price, which buyRandom then charges before it takes a lone candidate
 * or starts Roll. One flag blocks buying and switching during a roll, another blocks a second
 * slide until the first ends.
 */
#include "game/scripts/arcade/ui/Shop/ArcadeUIShopRandomTab.h"

#include "game/scripts/arcade/ui/UiFind.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/UI/tweens/TweenTransforms.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/ui/Shop/ArcadeUIShopFace.h"

namespace {
using arcade_ui::Child;
using arcade_ui::ChildComponent;
using arcade_ui::Show;
constexpr int kPreviewLayer = 14;
constexpr int kBasePrice = 800;
constexpr float kSlide = 1200;

void SetInteractable(engine::GameObject* go, bool on) {
    if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr) {
        button->setInteractable(on);
    }
}

// An index outside the list, negative ones included, reads as false.
bool At(const std::vector<bool>& flags, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < flags.size() && flags[static_cast<std::size_t>(i)];
}
}  // namespace

void ArcadeUIShopRandomTab::Awake() { _gc = ArcadeGameController::Instance; }

void ArcadeUIShopRandomTab::OnEnable() {
    if (engine::Transform* parent = transform()->parent()) {
        Show(Child(parent->gameObject(), "Attention_face"), ArcadeUIShopFace::CanBay());
    }
    openAccessSkin();
}

int ArcadeUIShopRandomTab::CellId(std::string_view cellName) {
    // Two characters cover ids up to 99: "Cell_char_3" leaves "_3" and gives 3, "Cell_char_12"
    // gives 12. A name whose tail is not a number gives -1, which buyRandom skips.
    std::string digits(cellName.substr(cellName.size() >= 2 ? cellName.size() - 2 : 0));
    std::erase(digits, '_');
    int id = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') {
            return -1;
        }
        id = id * 10 + (ch - '0');
    }
    return digits.empty() ? -1 : id;
}

int ArcadeUIShopRandomTab::Price(int owned, int per, int max) {
    // `max` must not be below kBasePrice, as clamp requires ordered bounds. With 50 per look, 4
    // owned cost 1000.
    return std::clamp(kBasePrice + per * owned, kBasePrice, max);
}

int ArcadeUIShopRandomTab::PageAfterSlide(int page, bool left) {
    const int next = left ? page - 1 : page + 1;
    // Pages wrap round: left from 1 gives 3, right from 3 gives 1.
    return next < 1 ? 3 : next > 3 ? 1 : next;
}

engine::GameObject* ArcadeUIShopRandomTab::Page(int page) const {
    switch (page) {
        case 1:
            return listItem_1.get();
        case 2:
            return listItem_2.get();
        default:
            return listItem_3.get();
    }
}

bool ArcadeUIShopRandomTab::IsOwned(int id) {
    // Ids run on across two lists: 0 to 11 index the first, and id 14 is entry 2 of the three-slot
    // list. `_gc` must be set.
    return id < 12 ? At((*_gc.*Kind().owned)(), id) : At((*_gc.*Kind().ownedThreeSlot)(), id - 12);
}

// Only switches markers on, never off, so a change of the worn look needs closeAllSelected
// beforehand.
void ArcadeUIShopRandomTab::openAccessSkin() {
    _gc = _gc ? _gc : ArcadeGameController::Instance;
    if (!_gc) {
        return;
    }
    const Looks& kind = Kind();
    const std::string prefix(kind.cellPrefix);
    const int current = (*_gc.*kind.current)();
    int counted = 0;
    const std::vector<bool>& owned = (*_gc.*kind.owned)();
    for (int i = 0; i < static_cast<int>(owned.size()); ++i) {
        if (!owned[static_cast<std::size_t>(i)]) {
            continue;
        }
        const std::string name = prefix + std::to_string(i);
        // Pages 1 and 2 share one run of ids, so the cell is sought on the first page and then on
        // the second.
        engine::GameObject* cell = Child(listItem_1.get(), name);
        cell = cell ? cell : Child(listItem_2.get(), name);
        Show(Child(cell, "Open"), true);
        if (i == current) {
            Show(Child(cell, "Selection"), true);
        }
        ++counted;
    }
    const std::vector<bool>& three = (*_gc.*kind.ownedThreeSlot)();
    for (int i = 0; i < static_cast<int>(three.size()); ++i) {
        if (!three[static_cast<std::size_t>(i)]) {
            continue;  // page 3 looks do not raise the price
        }
        engine::GameObject* cell = Child(listItem_3.get(), prefix + std::to_string(i + 12));
        Show(Child(cell, "Open"), true);
        if (i + 12 == current) {
            Show(Child(cell, "Selection"), true);
        }
    }
    // buyRandom charges this stored value, so it must be renewed after every unlock.
    _costNextOpen = Price(counted, kind.perOwned, kind.maxPrice);
    RebuildPreview();
}

void ArcadeUIShopRandomTab::closeAllSelected() {
    for (engine::GameObject* page : {listItem_1.get(), listItem_2.get(), listItem_3.get()}) {
        if (!page) {
            continue;
        }
        for (engine::Transform* cell : page->transform()->children()) {
            Show(Child(cell->gameObject(), "Selection"), false);
        }
    }
}

void ArcadeUIShopRandomTab::swichSkin(int id) {
    // Roll moves the "Selection" marker from cell to cell, and a switch in the middle would
    // disturb it.
    if (_randomAlreadyStart || !_gc) {
        return;
    }
    closeAllSelected();
    (*_gc.*Kind().wear)(id);
    openAccessSkin();
}

void ArcadeUIShopRandomTab::buyRandom() {
    if (!_gc || _randomAlreadyStart || _gc->GetResurse(ResursTypeEnum::mainMoney) < _costNextOpen) {
        return;
    }
    // Page 3 never offers candidates: from there the unlock picks among page 2's cells.
    listTmp = listItem_1 && listItem_1->activeSelf() ? listItem_1 : listItem_2;
    std::vector<Candidate> candidates;
    if (listTmp) {
        for (engine::Transform* t : listTmp->transform()->children()) {
            engine::GameObject* open = Child(t->gameObject(), "Open");
            const int id = CellId(t->gameObject()->name());
            // A cell qualifies only if both its "Open" marker and the controller's list say it is
            // not owned.
            if (id >= 0 && !(open && open->activeSelf()) && !IsOwned(id)) {
                candidates.push_back({t->gameObject(), id});
            }
        }
    }
    // Leaving here, before the spend, means a page with nothing left to unlock costs nothing.
    if (candidates.empty()) {
        return;
    }
    closeAllSelected();
    _gc->SpendResurse(ResursTypeEnum::mainMoney, _costNextOpen, true, false);
    // A lone candidate needs no roll, so it is taken at once.
    if (candidates.size() == 1) {
        Show(Child(candidates[0].cell.get(), "Selection"), true);
        Show(Child(candidates[0].cell.get(), "Open"), true);
        (*_gc.*Kind().take)(candidates[0].id);
        openAccessSkin();
        return;
    }
    _randomAlreadyStart = true;
    // The money is already spent, so paging, tab switching and closing stay off until Roll hands
    // over the look.
    SetRollButtons(false);
    StartCoroutine(Roll(std::move(candidates)));
}

void ArcadeUIShopRandomTab::SetRollButtons(bool on) {
    SetInteractable(Child(gameObject(), "Button_arrow_l"), on);
    SetInteractable(Child(gameObject(), "Button_arrow_r"), on);
    if (engine::GameObject* tabSwitch = Child(gameObject(), Kind().tabSwitch)) {
        if (auto* button = tabSwitch->GetComponentInChildren<engine::Button>(true)) {
            button->setInteractable(on);
        }
    }
    if (engine::Transform* parent = transform()->parent()) {
        SetInteractable(Child(parent->gameObject(), "Button_close"), on);
    }
}

// Takes the candidates by value: the coroutine outlives buyRandom, and `pick` points into this
// vector across the waits.
engine::Routine ArcadeUIShopRandomTab::Roll(std::vector<Candidate> candidates) {
    const Candidate* pick = nullptr;
    for (int step = 0; step < kRollSteps; ++step) {
        if (pick) {
            Show(Child(pick->cell.get(), "Selection"), false);
        }
        // Each step draws afresh and may repeat a cell; the last draw is the one unlocked. At
        // least one step is needed, since `pick` is used after the loop.
        pick = &candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        Show(Child(pick->cell.get(), "Selection"), true);
        co_await engine::WaitForSeconds(kRollStep);
    }
    SetRollButtons(true);
    Show(Child(pick->cell.get(), "Open"), true);
    (*_gc.*Kind().take)(pick->id);
    openAccessSkin();
    // Cleared last, so no new purchase or switch can start before the unlock is stored and the
    // price renewed.
    _randomAlreadyStart = false;
}

void ArcadeUIShopRandomTab::startTweenLeft() { Slide(true); }
void ArcadeUIShopRandomTab::startTweenRight() { Slide(false); }

void ArcadeUIShopRandomTab::Slide(bool left) {
    if (_tweenStart) {
        return;
    }
    // Hiding all three first leaves just the outgoing and incoming pages visible during the slide.
    for (int page = 1; page <= 3; ++page) {
        Show(Page(page), false);
    }
    const int from = std::clamp(_dotCount, 1, 3);
    const int to = PageAfterSlide(from, left);
    engine::GameObject* outgoing = Page(from);
    engine::GameObject* incoming = Page(to);
    Show(outgoing, true);
    Show(incoming, true);
    _tweenStart = true;
    // Both pages travel the same way. Left from page 1 moves page 3 from -1200 to 0 while page 1
    // goes from 0 to 1200.
    const float side = left ? kSlide : -kSlide;
    auto* outTween = outgoing ? outgoing->GetComponent<TweenTransforms>() : nullptr;
    if (auto* inTween = incoming ? incoming->GetComponent<TweenTransforms>() : nullptr) {
        inTween->Begin(engine::Vector3{-side, 0, 0}, engine::Vector3{0, 0, 0});
    }
    if (outTween) {
        // The token exists only once Add has returned, yet the handler needs it to unsubscribe
        // itself; the shared pointer lets it read the value filled in later.
        auto token = std::make_shared<engine::Event<>::Token>();
        const engine::Ref<engine::GameObject> out = outgoing;
        *token = outTween->TweenCompleted.Add([this, outTween, token, out] {
            outTween->TweenCompleted -= *token;
            Show(out.get(), false);
            _tweenStart = false;
        });
        // Begun after subscribing, so the completion that hides the page and clears `_tweenStart`
        // is not missed.
        outTween->Begin(engine::Vector3{0, 0, 0}, engine::Vector3{side, 0, 0});
    } else {
        Show(outgoing, false);  // no tween: the page change is immediate
        _tweenStart = false;
    }
    // The page number and dots change at once, without waiting for the tween; `_tweenStart` keeps
    // another slide from starting in between.
    _dotCount = to;
    ShowDots();
}

void ArcadeUIShopRandomTab::ShowDots() {
    engine::GameObject* on[] = {_dot1_enable.get(), _dot2_enable.get(), _dot3_enable.get()};
    engine::GameObject* off[] = {_dot1_disable.get(), _dot2_disable.get(), _dot3_disable.get()};
    for (int i = 0; i < 3; ++i) {
        Show(on[i], i + 1 == _dotCount);
        Show(off[i], i + 1 != _dotCount);
    }
}

// Swaps the holder's first child for a copy of `look`. A null look leaves the present preview
// standing. The layer is set on the copy itself and, with `children`, on its direct children only.
void ReplacePreview(engine::GameObject* holder, engine::GameObject* look, bool children) {
    if (!holder || !look) {
        return;
    }
    if (holder->transform()->childCount() > 0) {
        // Out of the holder at once: a second rebuild in the same frame must not find it first.
        engine::GameObject* old = holder->transform()->GetChild(0)->gameObject();
        old->SetActive(false);
        old->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(old);
    }
    engine::GameObject* copy = engine::Object::Instantiate(look, holder->transform());
    copy->setLayer(kPreviewLayer);
    if (children) {
        for (engine::Transform* child : copy->transform()->children()) {
            child->gameObject()->setLayer(kPreviewLayer);
        }
    }
}

void RebuildHeroPreview(ArcadeGameController& gc, engine::GameObject* hatConteyner,
                        engine::SkinnedMeshRenderer* clothMesh, engine::GameObject* riffleConteyner) {
    // A negative index, meaning no valid choice, falls back to entry 0. The same index selects
    // both hat and cloth texture.
    const auto skin = static_cast<std::size_t>(std::max(gc.CurrSkinPers(), 0));
    const auto rifle = static_cast<std::size_t>(std::max(gc.CurrSkinRiffle(), 0));
    // An index past the end of a table leaves that part of the preview as it was.
    if (skin < gc.allHeroHadMaterial.size()) {
        ReplacePreview(hatConteyner, gc.allHeroHadMaterial[skin].get(), false);
    }
    if (clothMesh && skin < gc.allHeroCloathText.size()) {
        // The cloth texture goes on the second material, so a mesh with fewer than two is left
        // alone.
        if (std::vector<engine::Material*> materials = clothMesh->materials(); materials.size() > 1) {
            materials[1]->SetTexture("_MainTex", gc.allHeroCloathText[skin].get());
        }
    }
    if (rifle < gc.allHeroRiffle.size()) {
        ReplacePreview(riffleConteyner, gc.allHeroRiffle[rifle].get(), false);
    }
}
