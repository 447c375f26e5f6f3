/*
 * Supplies the skin side of the draw panel: the base class runs pages, prices and draws, and asks
 * these overrides for the flags, the current id and the preview. Without a controller the flags
 * are null and the current id is -1, which matches no cell.
 */
#include "game/progression/NewShop/UIShopChar.h"

#include "game/campaign/GameController.h"
#include "game/foundation/ScriptableHeroSkinParams.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/NewShop/ShopUi.h"

ENGINE_REGISTER_CLASS(UIShopChar)

std::optional<std::vector<bool>>* UIShopChar::BaseFlags() const { return _gc ? &_gc->OpenSkinPers() : nullptr; }
std::optional<std::vector<bool>>* UIShopChar::ExtraFlags() const {
    return _gc ? &_gc->OpenSkinPersThreeSlot() : nullptr;
}
int UIShopChar::Current() const { return _gc ? _gc->CurrSkinPers() : -1; }
void UIShopChar::MakeCurrent(int id) {
    if (_gc) _gc->SetSkinPers(id);
}
void UIShopChar::Redress() { shopui::DressPreview(hatConteyner.get(), clothMesh.get(), riffleConteyner.get()); }

// Old marks are cleared first because openAccessSkin only switches marks on. The use event carries
// an empty name when the skin has no asset.
void UIShopChar::swichSkin(int id) {
    GameController* gc = _gc.get();
    if (gc == nullptr || _randomAlreadyStart) return;
    ScriptableHeroSkinParams* asset = StaticSetting::GetHeroDataScriptable(id);
    StaticSetting::SendEventSkinUse("hat", asset != nullptr ? asset->HeroName : "");
    ClearSelections();
    gc->swichSkinPers(id);
    openAccessSkin();
}

void UIShopChar::Bind(engine::ClassInfo<UIShopChar>& c) {
    c.Base<UIShopDrawPanel>();
    c.Field("hatConteyner", &UIShopChar::hatConteyner);
    c.Field("clothMesh", &UIShopChar::clothMesh);
    c.Method("swichSkin", &UIShopChar::swichSkin);
}
