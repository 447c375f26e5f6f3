// The looks container: the last one created is shared, and the rifle backgrounds cycle every ten
// levels through its four sprites.
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "game/campaign/newEnemy/MeshConteiner.h"
#include "game/foundation/setting/StaticSetting.h"
#include "tests/harness/Harness.h"

TEST(MeshConteiner, TheLastCreatedIsSharedAndBackgroundsCycleEveryTenLevels) {
    harness::Harness h;
    // This has to come before the first Instantiate, as the shared pointer is set from then on.
    EXPECT_EQ(StaticSetting::GetBackgroundColorForRiffleOnLevel(1), nullptr) << "no container: no picture";
    auto prefab = engine::Resources::Load<engine::GameObject>("prebaf/Level/MeshConteiner");
    ASSERT_TRUE(prefab);
    // The first of two copies exists only to be replaced: meshCont must name the second.
    engine::Object::Instantiate(prefab.get());
    MeshConteiner* last = engine::Object::Instantiate(prefab.get())->GetComponent<MeshConteiner>();
    ASSERT_EQ(MeshConteiner::meshCont.get(), last);
    ASSERT_EQ(last->BackgroundImageForRiffle.size(), 4u);
    EXPECT_EQ(last->meshBandits.size(), 3u);
    EXPECT_EQ(last->meshBanditHeads.size(), 3u);
    EXPECT_EQ(last->texureSkins.size(), 3u);
    EXPECT_TRUE(last->bossSkinn);
    struct Case {
        int level, index;
    };
    // The index is level / 10 in whole numbers, modulo 4. Levels 9 and 10 sit on either side of a
    // step, 40 wraps round to 0, and 75 gives 7 % 4 = 3.
    for (auto [level, index] : {Case{1, 0}, Case{9, 0}, Case{10, 1}, Case{35, 3}, Case{40, 0}, Case{75, 3}}) {
        EXPECT_EQ(StaticSetting::GetBackgroundColorForRiffleOnLevel(level),
                  last->BackgroundImageForRiffle[static_cast<std::size_t>(index)].get())
            << level;
    }
}
