#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/foundation/CardsData.h"
#include "game/foundation/PerkData.h"

/// Parameter asset of one hero skin ("ScriptableObjects/HeroSkin/HeroSkin_" + id): hit points per
/// skin level, the price of the next level in cards and gold, and the perks that open with levels.
class ScriptableHeroSkinParams : public engine::DataAsset {
public:
    int Id = 0;                                  ///< The skin id, from 1.
    std::string HeroName = "New Item";           ///< Display name (shop).
    int StartHP = 0;                             ///< Hit points at skin level 1.
    int HpPerLevel = 5;                          ///< Hit points added per further skin level.
    engine::Ref<engine::Sprite> Icon;            ///< Shop icon.
    engine::Ref<engine::Sprite> BackColor;       ///< Slot background, a sprite named "Back_icon_" + its number.
    engine::Ref<engine::Sprite> SmallCard;       ///< Icon of the card colour that levels it.
    engine::Ref<engine::Texture2D> TextureHero;  ///< Body texture ("_MainTex" of the cloth's second material).
    engine::Ref<engine::GameObject> Hat;         ///< Template of the skin's hat.
    CardsData::CardTypeEnum CardTypeNeedToUpgrade = CardsData::CardTypeEnum::blue;  ///< Card colour that levels it.
    std::vector<PerkData> Perks;  ///< The skin's perks, in display order.

    /// Hit points at skin `level`: StartHP + HpPerLevel × (level − 1).
    int GetHP(int level) const;
    /// Gold price of the next level from `level`: 1, 2, 4 … 256 for levels 1 to 9, else 0.
    static int GetCostGold(int level);
    /// Card price of the next level from `level`: 5, 10, 15, 20, 25, 30, 38, 40, 50 for levels 1 to 9, else 0.
    static int GetCostCard(int level);

    /// Makes new skin records take their perks from the skin assets. Runs when this file is
    /// linked; start-up may call it again to be sure (it is idempotent).
    static void RegisterPerkLoader();

    static void Bind(engine::ClassInfo<ScriptableHeroSkinParams>& c);
};
