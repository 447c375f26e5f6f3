/*
 * Draws the rifle tab by joining each saved rifle record with its scriptable asset, and handles
 * equipping and the stats pop-up. RefreshHeroRiffleData is the one path that writes the slots and
 * both panels, so enabling the tab and a successful switch both go through it. The equipped id is
 * read from the controller and not held here, so a switch must reach the controller before the
 * redraw. The pop-up is closed by a HideAfter coroutine, and the methods that show or release it
 * first cancel whichever countdown is pending.
 */
#include "game/progression/NewShop/PageRiffleShop.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Numbers.h"
#include "game/campaign/GameController.h"
#include "game/foundation/HeroRiffleData.h"
#include "game/foundation/ScriptableHeroRiffleParams.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/NewShop/NewShopControllet.h"
#include "game/progression/NewShop/ShopUi.h"

ENGINE_REGISTER_CLASS(PageRiffleShop)

using shopui::Child;
using shopui::SetActive;
using shopui::SetText;

namespace {
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kLime{0.7935429f, 1, 0, 1};
const engine::Color kGreen{0.5037736f, 1, 0.5185863f, 1};
const engine::Color kLavender{0.8905661f, 0.835849f, 1, 1};
constexpr const char* kLevelPrefix = "<voffset=0.16em><size=70%>lv.</size></voffset>";

// A fractional perk value is cut toward zero, so 7.9 would add 7 to a panel figure.
int Perk(PerkData::PerkTypeEnum type) { return static_cast<int>(StaticSetting::GetPerkValue(type)); }

std::string Stability(float value) { return engine::FormatNumber(value, "0.00"); }
}  // namespace

void PageRiffleShop::Awake() { _gc = GameController::gameController; }

// Opening the tab clears its attention mark, then redraws without asking for the switch animation.
void PageRiffleShop::OnEnable() {
    SetAttendens(false);
    RefreshHeroRiffleData(false);
}

// The countdown is cancelled here, so the panel is hidden directly; otherwise it could still be
// showing when the tab is next enabled.
void PageRiffleShop::OnDisable() {
    StopAllCoroutines();
    SetActive(_riffleStat.get(), false);
}

void PageRiffleShop::SetAttendens(bool val) { SetActive(_attemptPage.get(), val); }

void PageRiffleShop::RefreshHeroRiffleData(bool animPlay) {
    // Fetched again because the reference taken in Awake may be empty; without a controller
    // nothing is drawn.
    if (!_gc) _gc = GameController::gameController;
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    if (gc->GetSave().HeroRifflesData) {
        const auto& rifles = *gc->GetSave().HeroRifflesData;
        for (size_t p = 0; p < rifles.size(); ++p) {
            const HeroRiffleData& record = rifles[p];
            // Slots follow the record's position in the save, not its Id: the record at index 0
            // fills "Slot_iventory_1". The asset, in contrast, is looked up by Id.
            engine::GameObject* slot = Child(listItem.get(), "Slot_iventory_" + std::to_string(p + 1));
            ScriptableHeroRiffleParams* asset = StaticSetting::GetGunDataScriptable(record.Id);
            // A record without a slot or an asset is skipped alone, and the rest are still drawn.
            if (slot == nullptr || asset == nullptr) continue;
            const int i = record.GetIdCurcle();
            shopui::SetSprite(Child(slot, "Open/Icon"), asset->Icon.get());
            shopui::SetSprite(Child(slot, "Open/Frame/Back"),
                              StaticSetting::GetBackgroundColorForRiffleOnLevel(record.Level));
            SetActive(Child(slot, "Open"), record.Open);
            SetText(Child(slot, "Open/Text_lvl"), kLevelPrefix + std::to_string(record.Level));
            SetText(Child(slot, "Open/Dmg/Text_dmg"), std::to_string(asset->GetDamage(i)));
            shopui::SetTextColor(Child(slot, "Open/Dmg/Text_dmg"), kWhite);
            // The bar grows 18 units per bullet and stops at six: 4 bullets give 72, while 9 are
            // clamped to 6 and give 108.
            shopui::SetWidth(Child(slot, "Open/Bull_bar_base/Bull_bar"),
                             18.0f * static_cast<float>(std::clamp(asset->GetBullet(i), 0, 6)));
            SetActive(Child(slot, "Close"), !record.Open);
            const bool equipped = record.Id == gc->CurrSkinRiffle();
            SetActive(Child(slot, "Select"), equipped);
            // Both panels are written only from the equipped record, so they keep their former
            // text when no drawn record matches. The white set above undoes the lime of a rifle
            // that was equipped before.
            if (equipped) {
                LoadMainInfoRiffle(*asset);
                LoadStatOnInfoPanel(*asset);
                shopui::SetTextColor(Child(slot, "Open/Dmg/Text_dmg"), kLime);
            }
        }
    }
    // Runs after the slots and even when the save holds no rifle list, so the preview is still
    // updated.
    if (NewShopControllet* shop = NewShopControllet::Instance.get()) shop->SwichHeroUi(animPlay);
}

// Shows the hero's combined figures: the rifle's own values plus perks and the controller's
// upgrade levels. Damage comes ready-made from StaticSetting, and stability is the rifle's alone.
void PageRiffleShop::LoadMainInfoRiffle(const ScriptableHeroRiffleParams& asset) {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    const int i = StaticSetting::GetCurcleIdRiffle(asset.Id);
    engine::GameObject* info = _infoRifle.get();
    SetText(Child(info, "damage/Text"), std::to_string(StaticSetting::GetFullDamage()));
    SetText(Child(info, "critical/Text"), std::to_string(asset.GetCrit(i) + Perk(PerkData::PerkTypeEnum::CRIT_CHANCE)) +
                                              "<voffset=0.18em><size=80%>% </size></voffset>");
    SetText(Child(info, "stable/Text"), Stability(asset.GetStability(i)));
    // Aim and reload share one formula: level 1 with no perk gives 88 + 12 = 100%, and level 3
    // with a perk of 5 gives 88 + 36 + 5 = 129%.
    SetText(Child(info, "aim/Text"),
            std::to_string(Perk(PerkData::PerkTypeEnum::AIM_BONUS) + 88 + 12 * gc->AimSpeedLevel()) + "%");
    SetText(Child(info, "reload/Text"),
            std::to_string(Perk(PerkData::PerkTypeEnum::RELOAD_SPEED) + 88 + 12 * gc->ReloadSpeedLevel()) + "%");
    // The fixed 4 is taken off the sum: a rifle value of 2, a perk of 1 and a controller value of
    // 6 show 5. Unlike the slot bar, this figure is not clamped.
    SetText(Child(info, "bullet/Text"),
            std::to_string(asset.GetBullet(i) + Perk(PerkData::PerkTypeEnum::EXSTRA_BULLET) + gc->BulletRifl() - 4));
}

// Shows what the rifle itself contributes, without perks or upgrade levels. Critical chance turns
// green only above zero and is otherwise lavender.
void PageRiffleShop::LoadStatOnInfoPanel(const ScriptableHeroRiffleParams& asset) {
    const int i = StaticSetting::GetCurcleIdRiffle(asset.Id);
    engine::GameObject* panel = _riffleStat.get();
    SetText(Child(panel, "damage/Text_value"), "+" + std::to_string(asset.GetDamage(i)));
    const int crit = asset.GetCrit(i);
    SetText(Child(panel, "critical/Text_value"),
            "+" + std::to_string(crit) + "<voffset=0.23em><size=70%>% </size></voffset>");
    shopui::SetTextColor(Child(panel, "critical/Text_value"), crit > 0 ? kGreen : kLavender);
    SetText(Child(panel, "stable/Text_value"), "+" + Stability(asset.GetStability(i)));
    SetText(Child(panel, "bullet/Text_value"), "+" + std::to_string(asset.GetBullet(i)));
}

void PageRiffleShop::SwichSkin(int id) {
    GameController* gc = _gc.get();
    if (gc == nullptr || id == gc->CurrSkinRiffle()) return;
    // Only an owned rifle can be equipped, whatever the template lets the player tap.
    bool owned = false;
    if (gc->GetSave().HeroRifflesData)
        for (const HeroRiffleData& r : *gc->GetSave().HeroRifflesData)
            if (r.Id == id && r.Open) owned = true;
    if (!owned) return;
    // The controller must switch first, because the refresh reads CurrSkinRiffle to mark the slot
    // and fill the pop-up that is shown at the end.
    gc->swichSkinRiffle(id);
    RefreshHeroRiffleData(true);
    ScriptableHeroRiffleParams* asset = StaticSetting::GetGunDataScriptable(id);
    gc->SendEvent("skin_use", {{"skin_type", "rifle"}, {"skin_name", asset != nullptr ? asset->name() : ""}});
    ShowInfoStatSwich();
}

// Cancels a pending hide first, or an earlier countdown would close the panel while it is being
// held open.
void PageRiffleShop::ShowInfoStat() {
    StopAllCoroutines();
    SetActive(_riffleStat.get(), true);
}

// Only the equipped rifle responds, since the pop-up holds that rifle's stats and no other's.
void PageRiffleShop::StartHolding(int id) {
    if (GameController* gc = _gc.get(); gc != nullptr && id == gc->CurrSkinRiffle()) ShowInfoStat();
}

void PageRiffleShop::StopHolding() {
    StopAllCoroutines();
    // The countdown starts only on an active object. A release soon after a switch replaces the
    // one-second countdown with this half-second one.
    if (gameObject()->activeInHierarchy()) StartCoroutine(HideAfter(0.5f));
}

void PageRiffleShop::ShowInfoStatSwich() {
    ShowInfoStat();
    StopAllCoroutines();
    if (gameObject()->activeInHierarchy()) StartCoroutine(HideAfter(1));
}

engine::Routine PageRiffleShop::HideAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetActive(_riffleStat.get(), false);
}

// The controller reference is not bound, as Awake and the refresh take it from the singleton.
void PageRiffleShop::Bind(engine::ClassInfo<PageRiffleShop>& c) {
    c.Field("listItem", &PageRiffleShop::listItem);
    c.Field("_attemptPage", &PageRiffleShop::_attemptPage);
    c.Field("_effectOpen", &PageRiffleShop::_effectOpen);
    c.Field("_riffleStat", &PageRiffleShop::_riffleStat);
    c.Field("_infoRifle", &PageRiffleShop::_infoRifle);
    c.Method("SwichSkin", &PageRiffleShop::SwichSkin);
    c.Method("StartHolding", &PageRiffleShop::StartHolding);
    c.Method("StopHolding", &PageRiffleShop::StopHolding);
    c.Method("RefreshHeroRiffleData", &PageRiffleShop::RefreshHeroRiffleData);
    c.Method("SetAttendens", &PageRiffleShop::SetAttendens);
}
