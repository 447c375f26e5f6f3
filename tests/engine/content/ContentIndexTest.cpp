/*
 * Checks how a scanned folder tree becomes a lookup by resource path: which spelling finds which
 * file, how the ending of a file name decides its kind, and when two files clash. Each test writes
 * real files into its own temporary folder, scans it, and then questions the index, so the files
 * have to be there before the scan. A lookup yields a list, because one path may match several
 * files.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentIndex.h"
#include "tests/engine/content/TempContent.h"

using namespace engine;

TEST(ContentIndex, FindsByPathIgnoringCaseAndTellsKinds) {
    TempContent dir;
    dir.Write("sound/Hero_riffle/Riffle_shoot.wav", "RIFF");
    dir.Write("json/contracts.json", "{}");
    dir.Write("prebaf/Canvas_fade.template.json", "{}");
    dir.Write("ScriptableObjects/HeroSkin/HeroSkin_1.asset.json", "{}");
    dir.Write(".hidden/x.json", "{}");
    // The second argument is only a prefix for the path shown to people. Lookup keys stay relative
    // to the scanned root, so json/contracts is the key while
    // content/resources/json/contracts.json is what gets displayed.
    ContentIndex index = ContentIndex::Scan(dir.root(), "content/resources");

    struct Case {
        const char* path;
        const char* extension;
        ResourceKind kind;
    };
    for (auto [path, extension, kind] : {
             // A compound ending is cut off whole: Canvas_fade.template.json is found as
             // prebaf/canvas_fade, with .template.json as its extension and not just .json.
             Case{"sound/Hero_riffle/Riffle_shoot", ".wav", ResourceKind::Other},
             Case{"sound/Hero_riffle/Riffle_Shoot", ".wav", ResourceKind::Other},
             Case{"JSON/CONTRACTS", ".json", ResourceKind::Other},
             Case{"prebaf/canvas_fade", ".template.json", ResourceKind::Template},
             Case{"ScriptableObjects/HeroSkin/HeroSkin_1", ".asset.json", ResourceKind::DataAsset},
         }) {
        auto found = index.Find(path);
        ASSERT_EQ(found.size(), 1u) << path;
        EXPECT_EQ(found[0]->extension, extension) << path;
        EXPECT_EQ(found[0]->kind, kind) << path;
    }
    EXPECT_EQ(index.Find("json/contracts")[0]->display, "content/resources/json/contracts.json");
    EXPECT_TRUE(index.Find("sound/Hero_riffle/Riffle_reload").empty());
    EXPECT_TRUE(index.Find("x").empty()) << "hidden folders are skipped";
    EXPECT_TRUE(index.Conflicts().empty());
}

TEST(ContentIndex, ReportsPathsThatDifferOnlyInCase) {
    TempContent dir;
    dir.Write("sound/Hero_riffle/Riffle_shoot.wav", "a");
    // The two sounds are separate files only where the file system tells case apart. Elsewhere
    // this write would land on the first file, and the count of two conflicts below would not be
    // reached.
    dir.Write("sound/Hero_riffle/Riffle_Shoot.wav", "b");
    dir.Write("Levels/room.json", "{}");
    // With the endings cut off, both files become Levels/room, and that is a conflict even though
    // their kinds differ.
    dir.Write("Levels/room.template.json", "{}");
    ContentIndex index = ContentIndex::Scan(dir.root(), "res");

    ContentErrors conflicts = index.Conflicts();
    ASSERT_EQ(conflicts.size(), 2u) << ToString(conflicts);
    std::string text = ToString(conflicts);
    EXPECT_NE(
        text.find("res/Levels/room.template.json: shares the resource path 'Levels/room' with res/Levels/room.json"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("differs only in letter case"), std::string::npos) << text;
    EXPECT_NE(text.find("Riffle_Shoot"), std::string::npos) << text;
    EXPECT_NE(text.find("Riffle_shoot"), std::string::npos) << text;

    // Either spelling still loads, the exact one first.
    auto found = index.Find("sound/Hero_riffle/Riffle_shoot");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->path, "sound/Hero_riffle/Riffle_shoot");
    EXPECT_EQ(index.Find("sound/Hero_riffle/Riffle_Shoot")[0]->path, "sound/Hero_riffle/Riffle_Shoot");
}
