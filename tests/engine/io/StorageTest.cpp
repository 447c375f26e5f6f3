#include <cstdlib>

#include "engine/io/Storage.h"
#include "engine/io/StorageFault.h"
#include "tests/engine/io/IoTestSupport.h"

namespace engine::io::test {
namespace {

using StorageTest = DataFolderTest;

TEST_F(StorageTest, WritesReadsDeletesAndMovesAside) {
    EXPECT_FALSE(Storage::Exists("save"));
    EXPECT_FALSE(Storage::ReadBytes("save").has_value());
    ASSERT_TRUE(Storage::WriteBytes("save", std::vector<std::uint8_t>{0, 1, 2, 255}));
    EXPECT_TRUE(Storage::Exists("save"));
    EXPECT_EQ(*Storage::ReadBytes("save"), (std::vector<std::uint8_t>{0, 1, 2, 255}));

    ASSERT_TRUE(Storage::WriteText("save", "second"));
    EXPECT_EQ(*Storage::ReadText("save"), "second");
    ASSERT_TRUE(Storage::WriteText("save", ""));
    EXPECT_EQ(*Storage::ReadText("save"), "");

    ASSERT_TRUE(Storage::WriteText("save.bad", "older damage"));
    ASSERT_TRUE(Storage::WriteText("save", "damaged"));
    ASSERT_TRUE(Storage::MoveAside("save", "save.bad"));
    EXPECT_FALSE(Storage::Exists("save"));
    EXPECT_EQ(FileText("save.bad"), "damaged");  // the last one is kept
    EXPECT_FALSE(Storage::MoveAside("save", "save.bad"));

    ASSERT_TRUE(Storage::Delete("save.bad"));
    EXPECT_TRUE(Storage::Delete("save.bad"));  // already gone is fine
    EXPECT_EQ(Listing(), std::set<std::string>{});
}

TEST_F(StorageTest, CreatesTheFolderOnFirstWrite) {
    Storage::SetDataFolder(folder_ / "a" / "b");
    ASSERT_TRUE(Storage::WriteText("prefs.json", "{}"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "a" / "b" / "prefs.json"));
}

TEST_F(StorageTest, RefusesNamesThatAreNotPlainFileNames) {
    for (const std::string& name : {std::string(""), std::string("."), std::string(".."), std::string("../escape"),
                                   std::string("a/b"), std::string("/etc/passwd"), std::string("a\\b"),
                                   std::string("x..y"), std::string("a\0b", 3), std::string(201, 'n')}) {
        EXPECT_FALSE(Storage::PathFor(name).has_value()) << name;
        EXPECT_FALSE(Storage::WriteText(name, "x")) << name;
        EXPECT_FALSE(Storage::ReadText(name).has_value()) << name;
        EXPECT_FALSE(Storage::Exists(name)) << name;
        EXPECT_FALSE(Storage::Delete(name)) << name;
        EXPECT_FALSE(Storage::MoveAside("ok", name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder_.parent_path() / "escape"));
    EXPECT_EQ(Listing(), std::set<std::string>{});
    EXPECT_EQ(*Storage::PathFor("sniper_relase"), folder_ / "sniper_relase");
}

TEST_F(StorageTest, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    for (StorageStep step : {StorageStep::Write, StorageStep::Sync, StorageStep::Rename}) {
        ASSERT_TRUE(Storage::WriteText("sniper_relase", "old progress"));
        SetStorageFaultHook([step](StorageStep s, std::string_view name) { return s == step && name == "sniper_relase"; });
        const IoResult result = Storage::WriteText("sniper_relase", std::string(10000, 'n'));
        SetStorageFaultHook({});
        EXPECT_FALSE(result) << static_cast<int>(step);
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(*Storage::ReadText("sniper_relase"), "old progress") << static_cast<int>(step);
        EXPECT_EQ(Listing(), std::set<std::string>{"sniper_relase"}) << static_cast<int>(step);
    }
}

TEST_F(StorageTest, ReadingAFolderIsAnError) {
    std::filesystem::create_directory(folder_ / "dir");
    EXPECT_FALSE(Storage::Exists("dir"));
    EXPECT_FALSE(Storage::ReadText("dir").has_value());
}

TEST_F(StorageTest, DefaultFolderFollowsTheEnvironment) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = xdg ? xdg : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(Storage::DefaultDataFolder(), std::filesystem::path("/data/home/sniper"));
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    const char* home = std::getenv("HOME");
    if (home && *home) {
        EXPECT_EQ(Storage::DefaultDataFolder(), std::filesystem::path(home) / ".local/share/sniper");
    }
    if (xdg) {
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace engine::io::test
