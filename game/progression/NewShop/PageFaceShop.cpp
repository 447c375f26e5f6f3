/*
 * Shows which faces are open, sells or grants the next one, and puts a face on or takes it off.
 * RefreshFaceData counts the open faces in the save and stores the count and the next price; both
 * unlock methods then use that count as the index of the face to open. Each change therefore goes
 * to the game controller first and is followed by RefreshFaceData, or the next unlock would work
 * from an old index and price.
 */
#include "game/progression/NewShop/PageFaceShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/UI/UIResourceParticlesFx.h"
#include "game/campaign/GameController.h"
#include "game/foundation/FaceOpenedData.h"
#include "game/foundation/SoundControll.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/NewShop/NewShopControllet.h"
#include "game/progression/NewShop/ShopUi.h"

ENGINE_REGISTER_CLASS(PageFaceShop)

using shopui::Child;
using shopui::SetActive;

void PageFaceShop::Awake() {
    _gc = GameController::gameController;
    if (engine::GameObject* unlock = Child(gameObject(), "Button_unlock"))
        _unlockBtn = unlock->GetComponent<engine::Button>();
    _costFaceOpen = StaticSetting::CostFaceOpen;
}

void PageFaceShop::OnEnable() {
    RefreshFaceData();
    // Viewing the page is what clears its attention mark; NewShopControllet::CheckAllAttendens
    // sets it again.
    SetAttendens(false);
    if (NewShopControllet* shop = NewShopControllet::Instance.get()) shop->SwichHeroUi(false);
}

void PageFaceShop::SetAttendens(bool val) { SetActive(_attemptPage.get(), val); }

// Save indexes start at 0 and slot names at 1, so faces[0] is drawn in "Slot_iventory_face_1". A
// current face of -1 matches no slot, which leaves nothing selected.
void PageFaceShop::RefreshFaceData() {
    if (!_gc) _gc = GameController::gameController;
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    int count = 0;
    int total = 0;
    if (gc->GetSave().FaceOpenData) {
        const auto& faces = *gc->GetSave().FaceOpenData;
        total = static_cast<int>(faces.size());
        for (size_t p = 0; p < faces.size(); ++p) {
            engine::GameObject* slot = Child(listItem.get(), "Slot_iventory_face_" + std::to_string(p + 1));
            SetActive(Child(slot, "Open"), faces[p].Open);
            SetActive(Child(slot, "Select"), static_cast<int>(p) == gc->CurrFace());
            if (faces[p].Open) ++count;
        }
    }
    // The count can serve as the next face's index only while the open faces form an unbroken run
    // from the start of the list.
    _faceIdOpen = count;
    engine::Button* unlock = _unlockBtn.get();
    // Needs both a closed face and a price for it. With 3 of 8 open, the next is index 3 at
    // _costFaceOpen[3]; with no face data, total is 0 and the button is hidden.
    if (count < total && count < static_cast<int>(_costFaceOpen.size())) {
        _currCostNext = _costFaceOpen[count];
        SetActive(unlock != nullptr ? unlock->gameObject() : nullptr, true);
        shopui::SetText(Child(unlock != nullptr ? unlock->gameObject() : nullptr, "Text_value"),
                        std::to_string(_currCostNext));
        const bool affordable = gc->Money() >= _currCostNext;
        if (unlock != nullptr) {
            unlock->setInteractable(affordable);
            SetActive(Child(unlock->gameObject(), "Mask_flash"), affordable);
        }
    } else {
        SetActive(Child(gameObject(), "Button_free"), false);
        SetActive(unlock != nullptr ? unlock->gameObject() : nullptr, false);
    }
}

// Relies on the count and price left by the last RefreshFaceData, and checks money again here
// instead of trusting the button's state.
void PageFaceShop::TryUnlockNext() {
    GameController* gc = _gc.get();
    if (gc == nullptr || _faceIdOpen >= static_cast<int>(_costFaceOpen.size())) return;
    if (gc->Money() < _currCostNext) return;
    // Local copies, because RefreshFaceData below overwrites both members with the values for the
    // following face.
    const int n = _faceIdOpen;
    const int price = _currCostNext;
    if (SoundControll* sound = SoundControll::sound.get())
        sound->playSound("sound/other/upgradeBtn", 1, 0, nullptr, 1, false);
    gc->moneySpend(price, "buy", "face_" + std::to_string(n));
    StaticSetting::SendEventSkinUnlock("face", "face_" + std::to_string(n + 1), "open_next");
    StaticSetting::SendEventSkinUse("face", "face_" + std::to_string(n + 1));
    gc->OpenFace(n);
    PlayAnimOpen(n);
    RefreshFaceData();
    NewShopControllet* shop = NewShopControllet::Instance.get();
    UIResourceParticlesFx* fx = shop != nullptr ? shop->ParticlesFx.get() : nullptr;
    // After the refresh the count equals the new face's slot number: buying index 2 raises it to
    // 3, and the money flies to "Slot_iventory_face_3".
    engine::GameObject* slot = Child(listItem.get(), "Slot_iventory_face_" + std::to_string(_faceIdOpen));
    // The purchase is already complete here, so a missing effect or slot costs only the flying
    // money.
    if (fx == nullptr || slot == nullptr) return;
    UIResourceParticlesFx::SpawnData data;
    data.particlesCount = 20;
    data.type = CurrencyType::Cash;
    data.from = shop->MoneyTo;
    data.to = engine::Ref<engine::Transform>(slot->transform());
    data.effectSpecificParams = {0.45f, 0.6f};
    (void)fx->SpawnParticles(UIResourceParticlesFx::EffectType::SwapFade, data);
}

// Takes no money and checks none. Its limit is the number of faces in the save, not the length of
// the price table, so a face without a price can still be opened this way.
void PageFaceShop::UnlockForAds() {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    const int total = gc->GetSave().FaceOpenData ? static_cast<int>(gc->GetSave().FaceOpenData->size()) : 0;
    if (_faceIdOpen >= total) return;
    const int n = _faceIdOpen;
    if (SoundControll* sound = SoundControll::sound.get())
        sound->playSound("sound/other/upgradeBtn", 1, 0, nullptr, 1, false);
    StaticSetting::SendEventSkinUnlock("face", "face_" + std::to_string(n + 1), "open_next");
    StaticSetting::SendEventSkinUse("face", "face_" + std::to_string(n + 1));
    gc->OpenFace(n);
    PlayAnimOpen(n);
    RefreshFaceData();
}

// Takes the index in the save, starting at 0. Tapping the worn face passes -1 to the controller,
// the value for no face, and reports "face_disable".
void PageFaceShop::SwichFaceOrDisable(int index) {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    std::string name;
    if (index == gc->CurrFace()) {
        gc->SwichFace(-1);
        name = "face_disable";
    } else {
        // Only an open face can be worn; taking off the worn one stays allowed above.
        const auto& faces = gc->GetSave().FaceOpenData;
        if (!faces || index < 0 || index >= static_cast<int>(faces->size()) || !(*faces)[index].Open) return;
        gc->SwichFace(index);
        name = "face_" + std::to_string(index);
    }
    gc->SendEvent("skin_use", {{"skin_type", "face"}, {"skin_name", name}});
    RefreshFaceData();
}

void PageFaceShop::PlayAnimOpen(int index) {
    // Converts the save index to the slot number, so index 0 animates slot 1.
    engine::GameObject* slot = Child(listItem.get(), "Slot_iventory_face_" + std::to_string(index + 1));
    shopui::PlayState(slot, "Shop_slot_face");
    shopui::PlayEffectAt(_effectOpen.get(), slot);
}

// The button, controller and price table aren't registered, since Awake fills them.
void PageFaceShop::Bind(engine::ClassInfo<PageFaceShop>& c) {
    c.Field("Face", &PageFaceShop::Face);
    c.Field("listItem", &PageFaceShop::listItem);
    c.Field("_attemptPage", &PageFaceShop::_attemptPage);
    c.Field("_effectOpen", &PageFaceShop::_effectOpen);
    c.Method("TryUnlockNext", &PageFaceShop::TryUnlockNext);
    c.Method("UnlockForAds", &PageFaceShop::UnlockForAds);
    c.Method("SwichFaceOrDisable", &PageFaceShop::SwichFaceOrDisable);
    c.Method("RefreshFaceData", &PageFaceShop::RefreshFaceData);
    c.Method("SetAttendens", &PageFaceShop::SetAttendens);
}
