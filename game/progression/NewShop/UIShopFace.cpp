/*
 * Sells faces in a fixed order and lets the player put one on or take it off. The number of open
 * faces drives the panel: it is both the index of the next face and the index of its price.
 * RefreshFaceData recounts it from the controller's flags and redraws cells, price and buttons, so
 * it runs on enabling and after each unlock or switch. CanBay answers the affordability question
 * without a panel, for marks drawn elsewhere.
 */
#include "game/progression/NewShop/UIShopFace.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/campaign/GameController.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/NewShop/ShopUi.h"

ENGINE_REGISTER_CLASS(UIShopFace)

using shopui::Child;
using shopui::SetActive;

namespace {
// The same prices as the member _costs. CanBay is static and can't read the member, so the two
// lists must change together or the attention mark and the button will disagree.
const std::vector<int> kCosts{500, 1500, 3500, 7000, 10000, 20000};

int OpenCount(GameController& gc) {
    int k = 0;
    if (gc.OpenSkinFace())
        for (bool open : *gc.OpenSkinFace()) k += open ? 1 : 0;
    return k;
}
}  // namespace

// With 2 faces open the next costs 3500. With all 6 open the size test fails first, so no price is
// read past the end.
bool UIShopFace::CanBay() {
    GameController* gc = GameController::gameController.get();
    if (gc == nullptr) return false;
    const int k = OpenCount(*gc);
    return k < static_cast<int>(kCosts.size()) && gc->Money() >= kCosts[k];
}

void UIShopFace::Awake() {
    _gc = GameController::gameController;
    // Children are looked up by name only where no reference was set beforehand.
    if (!_attempt) _attempt = Child(gameObject(), "Attention_unlock");
    if (!_lockBtn) _lockBtn = Child(gameObject(), "Button_lock");
    if (!_unlockBtn) _unlockBtn = Child(gameObject(), "Button_unlock_random");
}

void UIShopFace::OnEnable() {
    RefreshFaceData();
    if (engine::Transform* parent = transform()->parent())
        SetActive(Child(parent->gameObject(), "Attention_face"), false);
    shopui::DressPreview(hatConteyner.get(), clothMesh.get(), riffleConteyner.get());
}

void UIShopFace::RefreshFaceData() {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    for (int p = 0; p < 6; ++p) {
        engine::GameObject* cell = Child(listItem_1.get(), "Cell_char_" + std::to_string(p));
        // An unset or short flag array leaves the cell closed.
        const bool open =
            gc->OpenSkinFace() && p < static_cast<int>(gc->OpenSkinFace()->size()) && (*gc->OpenSkinFace())[p];
        SetActive(Child(cell, "Open"), open);
        // Written for every cell, on or off, so the old mark goes without a separate clearing
        // step. A current face of -1 marks none.
        SetActive(Child(cell, "Selection"), p == gc->CurrFace());
    }
    const int k = OpenCount(*gc);
    // Cached for TryUnlockNext, which takes its price and face from it.
    _faceIdOpen = k;
    if (k < static_cast<int>(_costs.size())) {
        _currCostNext = _costs[k];
        shopui::SetText(Child(_unlockBtn.get(), "txt_VALUE"), std::to_string(_currCostNext));
        const bool affordable = gc->Money() >= _currCostNext;
        if (_unlockBtn)
            if (auto* b = _unlockBtn->GetComponent<engine::Button>()) b->setInteractable(affordable);
        SetActive(_attempt.get(), affordable);
        SetActive(_lockBtn.get(), !affordable);
    } else {
        // All faces are open: there is no next price, so the buy and lock buttons and the mark
        // disappear.
        SetActive(_unlockBtn.get(), false);
        SetActive(_attempt.get(), false);
        SetActive(_lockBtn.get(), false);
    }
}

// With 2 faces open this pays 3500 and opens "face_2", the third cell. The refresh at the end
// raises the count to 3 and shows 7000, so the next call buys the next face.
void UIShopFace::TryUnlockNext() {
    GameController* gc = _gc.get();
    const int k = _faceIdOpen;
    if (gc == nullptr || k >= static_cast<int>(_costs.size()) || gc->Money() < _costs[k]) return;
    gc->moneySpend(_costs[k], "buy", "face_" + std::to_string(k));
    StaticSetting::SendEventSkinUnlock("face", "face_" + std::to_string(k), "open_next");
    if (gc->OpenSkinFace() && k < static_cast<int>(gc->OpenSkinFace()->size())) (*gc->OpenSkinFace())[k] = true;
    gc->OpenFace(k);
    RefreshFaceData();
}

void UIShopFace::SwichFaceOrDisable(int index) {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    // Read before the switch changes the current face. Choosing the face already worn passes -1,
    // which takes it off.
    const bool off = index == gc->CurrFace();
    gc->SwichFace(off ? -1 : index);
    gc->SendEvent("skin_use",
                  {{"skin_type", "face"}, {"skin_name", off ? "face_disable" : "face_" + std::to_string(index)}});
    RefreshFaceData();
}

void UIShopFace::Bind(engine::ClassInfo<UIShopFace>& c) {
    c.Field("Face", &UIShopFace::Face);
    c.Field("listItem_1", &UIShopFace::listItem_1);
    c.Field("_attempt", &UIShopFace::_attempt);
    c.Field("_lockBtn", &UIShopFace::_lockBtn);
    c.Field("_unlockBtn", &UIShopFace::_unlockBtn);
    c.Field("hatConteyner", &UIShopFace::hatConteyner);
    c.Field("clothMesh", &UIShopFace::clothMesh);
    c.Field("riffleConteyner", &UIShopFace::riffleConteyner);
    c.Method("TryUnlockNext", &UIShopFace::TryUnlockNext);
    c.Method("SwichFaceOrDisable", &UIShopFace::SwichFaceOrDisable);
    c.Method("RefreshFaceData", &UIShopFace::RefreshFaceData);
}
