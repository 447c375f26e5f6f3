#include <sys/stat.h>
#include <unistd.h>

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
        SetStorageFaultHook(
            [step](StorageStep s, std::string_view name) { return s == step && name == "sniper_relase"; });
        const IoResult result = Storage::WriteText("sniper_relase", std::string(10000, 'n'));
        SetStorageFaultHook({});
        EXPECT_FALSE(result) << static_cast<int>(step);
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(*Storage::ReadText("sniper_relase"), "old progress") << static_cast<int>(step);
        EXPECT_EQ(Listing(), std::set<std::string>{"sniper_relase"}) << static_cast<int>(step);
    }
}

TEST_F(StorageTest, ReadTellsMissingTooLargeAndUnreadableApart) {
    std::filesystem::create_directory(folder_ / "dir");
    PutFile("ten", "0123456789");
    PutFile("locked", "progress");
    SetStorageFaultHook(
        [](StorageStep s, std::string_view name) { return s == StorageStep::Read && name == "locked"; });
    struct Case {
        const char* name;
        std::size_t limit;
        ReadState state;
    };
    for (auto [name, limit, state] : {Case{"absent", 100, ReadState::Missing}, Case{"ten", 10, ReadState::Read},
                                      Case{"ten", 9, ReadState::TooLarge}, Case{"dir", 100, ReadState::Failed},
                                      Case{"locked", 100, ReadState::Failed}, Case{"a/b", 100, ReadState::Failed}}) {
        const FileBytes file = Storage::Read(name, limit);
        EXPECT_EQ(file.state, state) << name << " " << limit;
        EXPECT_EQ(file.error.empty(), state == ReadState::Read || state == ReadState::Missing) << name;
        EXPECT_EQ(file.bytes.size(), state == ReadState::Read ? 10u : 0u) << name;
    }
    EXPECT_FALSE(Storage::Exists("dir"));
    EXPECT_FALSE(Storage::ReadText("dir").has_value());
}

TEST_F(StorageTest, StaleTemporariesGoAtStartLiveOnesStay) {
    const std::string ours = ".sniper_relase.tmp-" + std::to_string(getpid()) + "-a1B2c3";
    // Past the largest pid Linux hands out, so never a running process.
    const std::string dead = ".sniper_relase.tmp-999999999-Zz9Yy8";
    const std::string older = ".prefs.json.tmp-Q7w8E9";  // the form without a pid
    for (const auto& name : {ours, dead, older, std::string("notes.tmp-abcdef"), std::string(".x.tmp-12-abcdefg")})
        PutFile(name, std::string(1000, 's'));
    PutFile("sniper_relase", "progress");
    // A fresh start in this folder: the first access sweeps it.
    Storage::SetDataFolder(folder_ / "elsewhere");
    Storage::SetDataFolder(folder_);
    EXPECT_TRUE(Storage::Exists("sniper_relase"));
    EXPECT_EQ(Listing(), (std::set<std::string>{ours, "notes.tmp-abcdef", ".x.tmp-12-abcdefg", "sniper_relase"}));
    EXPECT_TRUE(Logged(detail::IoLogLevel::Info, "2 temporary file"));
    // A folder that is not the game's own is left alone.
    PutFile(dead, "s");
    Storage::SetDataFolder(folder_ / "elsewhere");
    Storage::SetDataFolder(folder_, /*removeStaleTemporaries=*/false);
    EXPECT_TRUE(Storage::Exists(dead));
    EXPECT_EQ(Storage::RemoveStaleTemporaries(), 1);
    EXPECT_FALSE(Storage::Exists(dead));
}

TEST_F(StorageTest, RewriteKeepsTheModeAndWritesThroughLinks) {
    auto mode = [](const std::filesystem::path& p) {
        struct stat st {};
        stat(p.c_str(), &st);
        return st.st_mode & 07777;
    };
    ASSERT_TRUE(Storage::WriteText("prefs.json", "one"));
    EXPECT_EQ(mode(folder_ / "prefs.json"), 0600u);  // new files are the player's alone
    chmod((folder_ / "prefs.json").c_str(), 0644);
    ASSERT_TRUE(Storage::WriteText("prefs.json", "two"));
    EXPECT_EQ(mode(folder_ / "prefs.json"), 0644u);

    // A save kept elsewhere through a relative link, and a link whose file is not there yet.
    std::filesystem::create_directory(folder_ / "real");
    std::filesystem::create_symlink("real/save", folder_ / "sniper_relase");
    std::filesystem::create_symlink(folder_ / "real" / "later", folder_ / "linked");
    ASSERT_TRUE(Storage::WriteText("sniper_relase", "progress"));
    ASSERT_TRUE(Storage::WriteText("linked", "later"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "sniper_relase"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "linked"));
    EXPECT_EQ(FileText("real/save"), "progress");
    EXPECT_EQ(FileText("real/later"), "later");
    EXPECT_EQ(*Storage::ReadText("sniper_relase"), "progress");

    std::filesystem::create_symlink("loop", folder_ / "loop");
    const IoResult loop = Storage::WriteText("loop", "x");
    EXPECT_FALSE(loop);
    EXPECT_NE(loop.error.find("symbolic links"), std::string::npos) << loop.error;
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "loop"));
}

TEST_F(StorageTest, AProtectedFileIsNotChangedAndTheRefusalLoggedOnce) {
    PutFile("sniper_relase", "progress");
    Storage::Protect("sniper_relase", "it could not be read");
    EXPECT_TRUE(Storage::IsProtected("sniper_relase"));
    for (int i = 0; i < 3; ++i) {
        const IoResult r = Storage::WriteText("sniper_relase", "fresh");
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find("it could not be read"), std::string::npos) << r.error;
    }
    EXPECT_FALSE(Storage::MoveAside("sniper_relase", "sniper_relase.bad"));
    EXPECT_FALSE(Storage::Delete("sniper_relase"));
    EXPECT_EQ(FileText("sniper_relase"), "progress");
    EXPECT_EQ(LogCount(detail::IoLogLevel::Error), 1);  // once, not at every save of the game
    EXPECT_TRUE(Storage::WriteText("other", "x"));
}

TEST_F(StorageTest, MoveAsideKeepsTheLastFew) {
    for (const char* text : {"first", "second", "third", "fourth"}) {
        PutFile("save", text);
        ASSERT_TRUE(Storage::MoveAside("save", "save.bad", 3));
    }
    EXPECT_EQ(Listing(), (std::set<std::string>{"save.bad", "save.bad.1", "save.bad.2"}));
    EXPECT_EQ(FileText("save.bad"), "fourth");
    EXPECT_EQ(FileText("save.bad.1"), "third");
    EXPECT_EQ(FileText("save.bad.2"), "second");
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
