/*
 * Supplies the rifle side of the draw panel: the flags, the current id and a preview made of the
 * rifle alone. The base class calls these overrides while drawing and buying. Without a controller
 * the flags are null and the id is -1.
 */
#include "game/progression/NewShop/UIShopRiffle.h"

#include "game/campaign/GameController.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/NewShop/ShopUi.h"

ENGINE_REGISTER_CLASS(UIShopRiffle)

std::optional<std::vector<bool>>* UIShopRiffle::BaseFlags() const { return _gc ? &_gc->OpenSkinRiffle() : nullptr; }
std::optional<std::vector<bool>>* UIShopRiffle::ExtraFlags() const {
    return _gc ? &_gc->OpenSkinRiffleThreeSlot() : nullptr;
}
int UIShopRiffle::Current() const { return _gc ? _gc->CurrSkinRiffle() : -1; }
void UIShopRiffle::MakeCurrent(int id) {
    if (_gc) _gc->SetSkinRiffle(id);
}
void UIShopRiffle::Redress() {
    // The null hat and cloth are skipped by DressPreview. The loop puts the rifle's direct
    // children on the preview layer too.
    if (engine::GameObject* rifle = shopui::DressPreview(nullptr, nullptr, riffleConteyner.get())) {
        for (int i = 0; i < rifle->transform()->childCount(); ++i)
            rifle->transform()->GetChild(i)->gameObject()->setLayer(14);
        StaticSetting::SendEventSkinUse("rifle", rifle->name());
    }
}

void UIShopRiffle::swichSkin(int id) {
    GameController* gc = _gc.get();
    if (gc == nullptr || _randomAlreadyStart) return;
    // Equips first, since the refresh then reads the new current rifle for its mark and preview.
    gc->swichSkinRiffle(id);
    openAccessSkin();
}

void UIShopRiffle::Bind(engine::ClassInfo<UIShopRiffle>& c) {
    c.Base<UIShopDrawPanel>();
    c.Method("swichSkin", &UIShopRiffle::swichSkin);
}
