#include "game/foundation/ScriptableHeroSkinParams.h"

#include <array>

#include "game/foundation/HeroSkinData.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(ScriptableHeroSkinParams)

namespace {
// The saved perks of a new skin record: one per perk of its asset, in the asset's order.
std::vector<PerkDataSave> PerksOfSkin(int id) {
    std::vector<PerkDataSave> perks;
    if (const ScriptableHeroSkinParams* asset = StaticSetting::GetHeroDataScriptable(id))
        for (const PerkData& p : asset->Perks) perks.emplace_back(p.PerkType, p.StartValue, p.OnLevelOpening);
    return perks;
}

[[maybe_unused]] const bool perkLoaderRegistered = (ScriptableHeroSkinParams::RegisterPerkLoader(), true);
}  // namespace

void ScriptableHeroSkinParams::RegisterPerkLoader() { HeroSkinData::SetPerkLoader(&PerksOfSkin); }

int ScriptableHeroSkinParams::GetHP(int level) const { return StartHP + HpPerLevel * (level - 1); }

int ScriptableHeroSkinParams::GetCostGold(int level) { return level >= 1 && level <= 9 ? 1 << (level - 1) : 0; }

int ScriptableHeroSkinParams::GetCostCard(int level) {
    // 38 at level 7 is the balance sheet's value, not a typo for 35.
    static constexpr std::array<int, 9> cards = {5, 10, 15, 20, 25, 30, 38, 40, 50};
    return level >= 1 && level <= 9 ? cards[level - 1] : 0;
}

void ScriptableHeroSkinParams::Bind(engine::ClassInfo<ScriptableHeroSkinParams>& c) {
    c.Field("Id", &ScriptableHeroSkinParams::Id);
    c.Field("HeroName", &ScriptableHeroSkinParams::HeroName);
    c.Field("StartHP", &ScriptableHeroSkinParams::StartHP);
    c.Field("HpPerLevel", &ScriptableHeroSkinParams::HpPerLevel);
    c.Field("Icon", &ScriptableHeroSkinParams::Icon);
    c.Field("BackColor", &ScriptableHeroSkinParams::BackColor);
    c.Field("SmallCard", &ScriptableHeroSkinParams::SmallCard);
    c.Field("TextureHero", &ScriptableHeroSkinParams::TextureHero);
    c.Field("Hat", &ScriptableHeroSkinParams::Hat);
    c.Field("CardTypeNeedToUpgrade", &ScriptableHeroSkinParams::CardTypeNeedToUpgrade);
    c.Field("Perks", &ScriptableHeroSkinParams::Perks);
}
