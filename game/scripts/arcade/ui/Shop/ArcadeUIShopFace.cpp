/*
 * Runs the face tab, where faces are bought strictly in index order and the worn one can be taken
 * off again. RefreshFaceData is the centre: it repaints the six cells from the controller, then
 * derives the next face and its price from the number owned. Buying and switching change the
 * controller first and refresh afterwards, so the display follows its state. CanBay answers the
 * affordability question without a tab instance, which lets other tabs show a marker.
 */
#include "game/scripts/arcade/ui/Shop/ArcadeUIShopFace.h"

#include "game/scripts/arcade/ui/UiFind.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/ui/Shop/ArcadeUIShopRandomTab.h"
#include "engine/render/SkinnedMeshRenderer.h"

ENGINE_REGISTER_CLASS(ArcadeUIShopFace)

namespace {
using arcade_ui::Child;
using arcade_ui::ChildComponent;
using arcade_ui::Show;
// CanBay is static and reads this table, while the tab itself charges from `_costs`; a price
// change has to reach both.
constexpr int kFaceCosts[] = {10, 50, 100, 150, 200, 300};

// Searches depth first, testing each child before its own subtree, so the first match in that
// order wins. The root itself is not tested; null means no descendant has the name.
engine::GameObject* FindDeep(engine::Transform* root, std::string_view name) {
    for (engine::Transform* child : root->children()) {
        if (child->gameObject()->name() == name) {
            return child->gameObject();
        }
        if (engine::GameObject* found = FindDeep(child, name)) {
            return found;
        }
    }
    return nullptr;
}

int OwnedFaces(ArcadeGameController& gc) {
    const std::vector<bool>& open = gc.OpenSkinFace();
    return static_cast<int>(std::count(open.begin(), open.end(), true));
}
}  // namespace

void ArcadeUIShopFace::Awake() {
    _gc = ArcadeGameController::Instance;
    // The markers and the unlock button are the tab's named children when the editor left them out.
    const auto take = [this](engine::Ref<engine::GameObject>& field, std::string_view name) {
        // A reference that is already set wins over the lookup by name.
        if (!field) {
            field = FindDeep(transform(), name);
        }
    };
    take(_attempt, "Attention_unlock");
    take(_lockBtn, "Button_lock");
    take(_unlockBtn, "Button_unlock_random");
}

void ArcadeUIShopFace::OnEnable() {
    if (engine::GameObject* attention =
            Child(transform()->parent() ? transform()->parent()->gameObject() : nullptr, "Attention_face")) {
        // Opening this tab puts out the marker that ArcadeUIShopRandomTab::OnEnable lights when a
        // face is affordable.
        attention->SetActive(false);
    }
    RefreshFaceData();
    if (_gc) {
        RebuildHeroPreview(*_gc, hatConteyner.get(), clothMesh.get(), riffleConteyner.get());
    }
}

void ArcadeUIShopFace::RefreshFaceData() {
    _gc = _gc ? _gc : ArcadeGameController::Instance;
    if (!_gc) {
        return;
    }
    const std::vector<bool>& open = _gc->OpenSkinFace();
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* cell = Child(listItem_1.get(), "Cell_char_" + std::to_string(i));
        // The list of owned flags may be shorter than the six cells; a cell beyond it counts as
        // not owned.
        const bool owned = i < static_cast<int>(open.size()) && open[static_cast<std::size_t>(i)];
        Show(Child(cell, "Open"), owned);
        Show(Child(cell, "Selection"), _gc->CurrFace() == i);
    }
    // The owned count doubles as the index of the next face, which holds because faces open in
    // order. With faces 0 and 1 owned it is 2, so the price is `_costs[2]`, 100.
    _faceIdOpen = OwnedFaces(*_gc);
    if (_faceIdOpen < static_cast<int>(_costs.size()) && _faceIdOpen < static_cast<int>(open.size())) {
        _currCostNext = _costs[static_cast<std::size_t>(_faceIdOpen)];
        const bool affordable = _gc->GetResurse(ResursTypeEnum::mainMoney) >= _currCostNext;
        if (auto* price = _unlockBtn ? Child(_unlockBtn.get(), "txt_VALUE") : nullptr) {
            if (auto* text = price->GetComponent<engine::Text>()) {
                text->text = std::to_string(_currCostNext);
            }
        }
        if (auto* button = _unlockBtn ? _unlockBtn->GetComponent<engine::Button>() : nullptr) {
            button->setInteractable(affordable);
        }
        Show(_attempt.get(), affordable);
        Show(_lockBtn.get(), !affordable);
    } else {
        // With no further face or no price for it, the button and both markers go.
        Show(_unlockBtn.get(), false);
        Show(_attempt.get(), false);
        Show(_lockBtn.get(), false);
    }
}

void ArcadeUIShopFace::TryUnlockNext() {
    // Refreshing first makes the checks below use the current price and owned count rather than
    // those of the last repaint.
    RefreshFaceData();
    if (!_gc || _faceIdOpen >= static_cast<int>(_gc->OpenSkinFace().size()) ||
        _gc->GetResurse(ResursTypeEnum::mainMoney) < _currCostNext) {
        return;
    }
    _gc->SpendResurse(ResursTypeEnum::mainMoney, _currCostNext, true, false);
    // `_faceIdOpen` still holds the index from before the purchase; the refresh after it moves on
    // to the next face.
    _gc->OpenFace(_faceIdOpen);
    RefreshFaceData();
}

void ArcadeUIShopFace::SwichFaceOrDisable(int id) {
    _gc = _gc ? _gc : ArcadeGameController::Instance;
    if (!_gc) {
        return;
    }
    // Choosing the face already worn passes -1, which matches no cell, so no "Selection" marker
    // stays lit.
    _gc->SwichFace(_gc->CurrFace() == id ? -1 : id);
    RefreshFaceData();
}

bool ArcadeUIShopFace::CanBay() {
    ArcadeGameController* gc = ArcadeGameController::Instance.get();
    if (!gc) {
        return false;
    }
    const int owned = OwnedFaces(*gc);
    // The second test keeps `owned` inside the six entries of kFaceCosts.
    if (owned >= static_cast<int>(gc->OpenSkinFace().size()) || owned >= 6) {
        return false;
    }
    return gc->GetResurse(ResursTypeEnum::mainMoney) >= kFaceCosts[owned];
}

void ArcadeUIShopFace::Bind(engine::ClassInfo<ArcadeUIShopFace>& c) {
    c.Field("listItem_1", &ArcadeUIShopFace::listItem_1);
    c.Field("_costs", &ArcadeUIShopFace::_costs);
    c.Field("_attempt", &ArcadeUIShopFace::_attempt);
    c.Field("_lockBtn", &ArcadeUIShopFace::_lockBtn);
    c.Field("_unlockBtn", &ArcadeUIShopFace::_unlockBtn);
    c.Field("hatConteyner", &ArcadeUIShopFace::hatConteyner);
    c.Field("clothMesh", &ArcadeUIShopFace::clothMesh);
    c.Field("riffleConteyner", &ArcadeUIShopFace::riffleConteyner);
    c.Method("TryUnlockNext", &ArcadeUIShopFace::TryUnlockNext);
    c.Method("SwichFaceOrDisable", &ArcadeUIShopFace::SwichFaceOrDisable);
}
