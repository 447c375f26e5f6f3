#include <string>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "game/foundation/ScriptableHeroRiffleParams.h"
#include "game/foundation/ScriptableHeroSkinParams.h"
#include "tests/harness/Harness.h"

using namespace engine;

// Every skin and rifle asset of the game's content carries its shop pictures.
TEST(ShopPicturesTest, SkinAndRifleAssetsCarryTheirPictures) {
    harness::Harness h;
    for (int id = 1; id <= 12; ++id) {
        SCOPED_TRACE(id);
        auto skin =
            Resources::Load<ScriptableHeroSkinParams>("ScriptableObjects/HeroSkin/HeroSkin_" + std::to_string(id));
        ASSERT_TRUE(skin);
        ASSERT_TRUE(skin->Icon && skin->BackColor && skin->SmallCard && skin->TextureHero);
        EXPECT_EQ(skin->BackColor->name().rfind("Back_icon_", 0), 0u) << "the slot background is read by its number";
        EXPECT_GT(skin->TextureHero->width(), 0);
        EXPECT_EQ(skin->Icon->texture->width(), static_cast<int>(skin->Icon->rect.width)) << "a whole-texture sprite";
        for (const PerkData& perk : skin->Perks) EXPECT_TRUE(perk.Icon) << perk.Name;

        auto rifle =
            Resources::Load<ScriptableHeroRiffleParams>("ScriptableObjects/riffle/HeroRiffle_" + std::to_string(id));
        ASSERT_TRUE(rifle);
        EXPECT_TRUE(rifle->Icon);
    }
    auto first = Resources::Load<ScriptableHeroSkinParams>("ScriptableObjects/HeroSkin/HeroSkin_1");
    const std::vector<std::uint8_t>& px = first->TextureHero->pixels();
    EXPECT_EQ(px[3], 255) << "opaque RGBA from the PNG";
    EXPECT_EQ(first->SmallCard->name(), "Card_blue") << "blue cards level the first skin";
}
