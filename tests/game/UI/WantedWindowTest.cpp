/*
 * Builds the shipped canvas at chosen levels and compares the wanted strip with a table of
 * expected slots. Each row gives a level, the colour and icon of its four slots, and the slot that
 * is current. Colours and icons are compared by sprite name, the pointer by its shift from the
 * template and the marker by its slot's position. Every row runs on a new harness.
 */
#include <array>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/UI/CanvasFixture.h"

namespace {
struct SlotView {
    const char* colour;
    const char* icon;  // "" when the icon image is off
};
}  // namespace

TEST_F(CanvasTest, WantedStripShowsTheLevelsPlaceInItsGroup) {
    struct Case {
        int level;
        std::array<SlotView, 4> slots;
        int current;  // slot of the marker and the pointer
    };
    // Slots before the current one are green: level 11 stands on slot 3, so slots 1 and 2 are.
    // Level 4 ends a group and level 5 starts the next at slot 1.
    const Case cases[] = {
        {1, {{{"white", ""}, {"white", ""}, {"white", "gift"}, {"red", "pistol"}}}, 1},
        {4, {{{"green", ""}, {"green", ""}, {"green", "gift"}, {"red", "pistol"}}}, 4},
        {5, {{{"white", "update"}, {"white", "gift"}, {"white", ""}, {"red", "machingun"}}}, 1},
        {11, {{{"green", "update"}, {"green", "gift"}, {"white", ""}, {"red", "cannon"}}}, 3},
        {15, {{{"green", "update"}, {"green", ""}, {"red", "skull"}, {"yellow", "gift"}}}, 3},
        {16, {{{"white", "update"}, {"white", ""}, {"white", "gift"}, {"red", "pistol"}}}, 1},
        {31, {{{"white", "update"}, {"white", ""}, {"white", "gift"}, {"red", "pistol"}}}, 1},
    };
    for (const Case& c : cases) {
        harness_.emplace(temp_.path());
        mediation_.reset();
        // The pointer's scene position, read from the template.
        auto prefab = engine::Resources::Load<engine::GameObject>("prebaf/Level/Canvas");
        // Taken from the template, since the pointer in the built canvas has already been moved.
        const engine::Vector2 pointerAtStart =
            dynamic_cast<engine::RectTransform*>(prefab->transform()->Find("WANTED_window/LEVELS_window/Slots/Pointer"))
                ->anchoredPosition();
        Canvas(c.level);
        for (int n = 1; n <= 4; ++n) {
            const auto* slot =
                At("WANTED_window/LEVELS_window/Slots/Slot_" + std::to_string(n))->GetComponent<engine::Image>();
            const auto* icon =
                At("WANTED_window/LEVELS_window/Slots/Ic_" + std::to_string(n))->GetComponent<engine::Image>();
            ASSERT_TRUE(slot->sprite) << c.level << " slot " << n;
            EXPECT_EQ(slot->sprite->name(), c.slots[n - 1].colour) << "level " << c.level << " slot " << n;
            // An image switched off and one without a sprite both count as no icon.
            const std::string iconName = icon->enabled() && icon->sprite ? icon->sprite->name() : "";
            EXPECT_EQ(iconName, c.slots[n - 1].icon) << "level " << c.level << " icon " << n;
        }
        const engine::Vector2 pointer =
            At("WANTED_window/LEVELS_window/Slots/Pointer")->GetComponent<engine::RectTransform>()->anchoredPosition();
        // Slots are 94 units apart, so slot 3 gives (3 - 1) * 94 = 188 and slot 1 gives no shift.
        EXPECT_FLOAT_EQ(pointer.x - pointerAtStart.x, static_cast<float>(c.current - 1) * 94) << c.level;
        EXPECT_EQ(
            At("WANTED_window/LEVELS_window/Slots/Current")->transform()->localPosition(),
            At("WANTED_window/LEVELS_window/Slots/Slot_" + std::to_string(c.current))->transform()->localPosition())
            << c.level;
        platform::Services::Uninstall();
    }
}
