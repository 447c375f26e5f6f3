#pragma once
#include <optional>
#include <vector>

#include "engine/io/Record.h"
#include "game/foundation/PerkDataSave.h"

/// A hero skin the player may own, with its level and perks (saved in `Save.HeroSkinsData`).
class HeroSkinData {
public:
    int Id = 0;                                                                              ///< Skin id, from 1.
    int Level = 1;                                                                           ///< Skin level (1 to 10).
    bool Open = false;                                                                       ///< Owned.
    std::optional<engine::io::List<PerkDataSave>> Perks = engine::io::List<PerkDataSave>{};  ///< In the asset's order.

    /// Gives the perks of skin `id` as its asset lists them (the skin asset
    /// "ScriptableObjects/HeroSkin/HeroSkin_<id>"); set once at start-up by whoever loads assets.
    using PerkLoader = std::vector<PerkDataSave> (*)(int id);
    static void SetPerkLoader(PerkLoader loader);

    HeroSkinData() = default;
    /// A skin at level 1, not owned, with one perk per perk of its asset (none without a loader).
    explicit HeroSkinData(int id);

    bool operator==(const HeroSkinData&) const = default;

    static void Describe(engine::io::RecordInfo<HeroSkinData>& r) {
        r.Name("HeroSkinData");
        r.Member("Id", &HeroSkinData::Id);
        r.Member("Level", &HeroSkinData::Level);
        r.Member("Open", &HeroSkinData::Open);
        r.Member("Perks", &HeroSkinData::Perks);
    }
};
