/*
 * Runs Storage against real files and checks both its results and the state left on disk. The
 * named calls work inside the data folder set by SetDataFolder, while WriteAt and ReadAt take a
 * full path. A fault hook picks one storage step and one file name to fail, and is replaced by an
 * empty hook once the failing call is done where later steps must succeed. After a refusal or
 * failure the tests compare file contents and folder listings, so that a half-written file or a
 * leftover temporary shows up. Where a test changes the data folder or the environment, the order
 * of its calls is part of what it checks.
 */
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
    // The values 0 and 255 show that bytes pass through unchanged, with no text handling that
    // stops at a zero.
    ASSERT_TRUE(Storage::WriteBytes("save", std::vector<std::uint8_t>{0, 1, 2, 255}));
    EXPECT_TRUE(Storage::Exists("save"));
    EXPECT_EQ(*Storage::ReadBytes("save"), (std::vector<std::uint8_t>{0, 1, 2, 255}));

    ASSERT_TRUE(Storage::WriteText("save", "second"));
    EXPECT_EQ(*Storage::ReadText("save"), "second");
    // An empty file is still a file: reading it gives an empty text, not the failure that a
    // missing one gives.
    ASSERT_TRUE(Storage::WriteText("save", ""));
    EXPECT_EQ(*Storage::ReadText("save"), "");

    ASSERT_TRUE(Storage::WriteText("save.bad", "older damage"));
    ASSERT_TRUE(Storage::WriteText("save", "damaged"));
    ASSERT_TRUE(Storage::MoveAside("save", "save.bad"));
    EXPECT_FALSE(Storage::Exists("save"));
    EXPECT_EQ(FileText("save.bad"), "damaged");  // the last one is kept
    // The first move took "save" away, so there is nothing left to move and the call fails,
    // whereas deleting a missing file succeeds.
    EXPECT_FALSE(Storage::MoveAside("save", "save.bad"));

    ASSERT_TRUE(Storage::Delete("save.bad"));
    EXPECT_TRUE(Storage::Delete("save.bad"));  // already gone is fine
    EXPECT_EQ(Listing(), std::set<std::string>{});
}

TEST_F(StorageTest, CreatesTheFolderOnFirstWrite) {
    // Neither "a" nor "b" exists yet, so the write has to create both levels.
    Storage::SetDataFolder(folder_ / "a" / "b");
    ASSERT_TRUE(Storage::WriteText("prefs.json", "{}"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "a" / "b" / "prefs.json"));
}

TEST_F(StorageTest, RefusesNamesThatAreNotPlainFileNames) {
    // The names are std::string objects so that "a\0b" keeps its embedded zero through the
    // explicit length 3. Besides path separators and dot names, the list has "x..y", refused for
    // its double dot alone, and a name of 201 characters.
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
    // Looks one level above the data folder, where "../escape" would have landed had it been
    // joined to the folder path.
    EXPECT_FALSE(std::filesystem::exists(folder_.parent_path() / "escape"));
    EXPECT_EQ(Listing(), std::set<std::string>{});
    EXPECT_EQ(*Storage::PathFor("sniper_relase"), folder_ / "sniper_relase");
}

TEST_F(StorageTest, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    for (StorageStep step : {StorageStep::Write, StorageStep::Sync, StorageStep::Rename}) {
        // Writing the old text again in each round also shows that the fault of the round before
        // left the file writable.
        ASSERT_TRUE(Storage::WriteText("sniper_relase", "old progress"));
        SetStorageFaultHook(
            [step](StorageStep s, std::string_view name) { return s == step && name == "sniper_relase"; });
        // The new text is far longer than the old one, so a partly written file could not be
        // mistaken for "old progress".
        const Result<void> result = Storage::WriteText("sniper_relase", std::string(10000, 'n'));
        SetStorageFaultHook({});
        EXPECT_FALSE(result) << static_cast<int>(step);
        EXPECT_FALSE(result.message().empty());
        EXPECT_EQ(*Storage::ReadText("sniper_relase"), "old progress") << static_cast<int>(step);
        // Whichever step fails, the listing must hold the one real file, so the temporary is
        // removed on each of these paths.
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
        ErrorCode code;
    };
    // The limit is inclusive: the 10-byte file reads with limit 10 and is TooLarge with limit 9. A
    // missing file, an unreadable one and a bad name each give their own code, so a caller can
    // start fresh only when the file is truly absent.
    for (auto [name, limit, code] :
         {Case{"absent", 100, ErrorCode::NotFound}, Case{"ten", 10, ErrorCode::None},
          Case{"ten", 9, ErrorCode::TooLarge}, Case{"dir", 100, ErrorCode::IoFailed},
          Case{"locked", 100, ErrorCode::IoFailed}, Case{"a/b", 100, ErrorCode::InvalidArgument}}) {
        const Result<std::vector<std::uint8_t>> file = Storage::Read(name, limit);
        EXPECT_EQ(file.code(), code) << name << " " << limit;
        // A message is present exactly when there is an error code.
        EXPECT_EQ(file.message().empty(), code == ErrorCode::None) << name;
        EXPECT_EQ(file.value_or(std::vector<std::uint8_t>()).size(), code == ErrorCode::None ? 10u : 0u) << name;
    }
    // Exists answers for files only, so a folder of that name counts as absent.
    EXPECT_FALSE(Storage::Exists("dir"));
    EXPECT_FALSE(Storage::ReadText("dir").has_value());
}

TEST_F(StorageTest, StaleTemporariesGoAtStartLiveOnesStay) {
    // A temporary name carries the pid of its writer. This one has the pid of the running test, so
    // it counts as live and must survive the sweep.
    const std::string ours = ".sniper_relase.tmp-" + std::to_string(getpid()) + "-a1B2c3";
    // Past the largest pid Linux hands out, so never a running process.
    const std::string dead = ".sniper_relase.tmp-999999999-Zz9Yy8";
    const std::string older = ".prefs.json.tmp-Q7w8E9";  // the form without a pid
    // The last two only resemble temporaries: "notes.tmp-abcdef" has no leading dot, and
    // ".x.tmp-12-abcdefg" ends in seven characters where the others have six.
    for (const auto& name : {ours, dead, older, std::string("notes.tmp-abcdef"), std::string(".x.tmp-12-abcdefg")})
        PutFile(name, std::string(1000, 's'));
    PutFile("sniper_relase", "progress");
    // A fresh start in this folder: the first access sweeps it.
    Storage::SetDataFolder(folder_ / "elsewhere");
    Storage::SetDataFolder(folder_);
    EXPECT_TRUE(Storage::Exists("sniper_relase"));
    EXPECT_EQ(Listing(), (std::set<std::string>{ours, "notes.tmp-abcdef", ".x.tmp-12-abcdefg", "sniper_relase"}));
    // The two removed are the one with the dead pid and the one without a pid.
    EXPECT_TRUE(Logged(detail::IoLogLevel::Info, "2 temporary file"));
    // A folder that is not the game's own is left alone.
    PutFile(dead, "s");
    Storage::SetDataFolder(folder_ / "elsewhere");
    // With the flag off, the access below must not sweep; the file goes only with the explicit
    // RemoveStaleTemporaries call, which returns 1 because the temporary of the running process
    // stays.
    Storage::SetDataFolder(folder_, /*removeStaleTemporaries=*/false);
    EXPECT_TRUE(Storage::Exists(dead));
    EXPECT_EQ(Storage::RemoveStaleTemporaries(), 1);
    EXPECT_FALSE(Storage::Exists(dead));
}

TEST_F(StorageTest, RewriteKeepsTheModeAndWritesThroughLinks) {
    // Follows links, as stat does, and keeps the permission bits together with setuid, setgid and
    // sticky.
    auto mode = [](const std::filesystem::path& p) {
        struct stat st {};
        stat(p.c_str(), &st);
        return st.st_mode & 07777;
    };
    ASSERT_TRUE(Storage::WriteText("prefs.json", "one"));
    EXPECT_EQ(mode(folder_ / "prefs.json"), 0600u);  // new files are the player's alone
    // If the rewrite put a fresh 0600 file in place without copying the mode, the 0644 set here
    // would be lost.
    chmod((folder_ / "prefs.json").c_str(), 0644);
    ASSERT_TRUE(Storage::WriteText("prefs.json", "two"));
    EXPECT_EQ(mode(folder_ / "prefs.json"), 0644u);

    // A save kept elsewhere through a relative link, and a link whose file is not there yet.
    std::filesystem::create_directory(folder_ / "real");
    // A relative target is resolved from the folder that holds the link, not from the working
    // directory of the process.
    std::filesystem::create_symlink("real/save", folder_ / "sniper_relase");
    std::filesystem::create_symlink(folder_ / "real" / "later", folder_ / "linked");
    ASSERT_TRUE(Storage::WriteText("sniper_relase", "progress"));
    ASSERT_TRUE(Storage::WriteText("linked", "later"));
    // Renaming a temporary over the link itself would turn it into a regular file and leave the
    // real save untouched.
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "sniper_relase"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "linked"));
    EXPECT_EQ(FileText("real/save"), "progress");
    EXPECT_EQ(FileText("real/later"), "later");
    EXPECT_EQ(*Storage::ReadText("sniper_relase"), "progress");

    // The link points at itself, so following it never reaches a file; the write must give up with
    // an error and leave the link alone.
    std::filesystem::create_symlink("loop", folder_ / "loop");
    const Result<void> loop = Storage::WriteText("loop", "x");
    EXPECT_FALSE(loop);
    EXPECT_NE(loop.message().find("symbolic links"), std::string::npos) << loop.message();
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "loop"));
}

TEST_F(StorageTest, AProtectedFileIsNotChangedAndTheRefusalLoggedOnce) {
    PutFile("sniper_relase", "progress");
    Storage::Protect("sniper_relase", "it could not be read");
    EXPECT_TRUE(Storage::IsProtected("sniper_relase"));
    for (int i = 0; i < 3; ++i) {
        const Result<void> r = Storage::WriteText("sniper_relase", "fresh");
        EXPECT_FALSE(r);
        // The reason given to Protect comes back in each refusal, so the caller can tell why
        // nothing was written.
        EXPECT_NE(r.message().find("it could not be read"), std::string::npos) << r.message();
    }
    EXPECT_FALSE(Storage::MoveAside("sniper_relase", "sniper_relase.bad"));
    EXPECT_FALSE(Storage::Delete("sniper_relase"));
    EXPECT_EQ(FileText("sniper_relase"), "progress");
    // Three writes, a move and a delete were refused, five refusals in all, yet one error is
    // logged.
    EXPECT_EQ(LogCount(detail::IoLogLevel::Error), 1);  // once, not at every save of the game
    // Protection belongs to one name; other files in the folder stay writable.
    EXPECT_TRUE(Storage::WriteText("other", "x"));
}

TEST_F(StorageTest, MoveAsideKeepsTheLastFew) {
    for (const char* text : {"first", "second", "third", "fourth"}) {
        PutFile("save", text);
        // With 3 kept, each move shifts the older copies up by one. After "third" the copies are
        // third, second, first; moving "fourth" pushes "first" out.
        ASSERT_TRUE(Storage::MoveAside("save", "save.bad", 3));
    }
    EXPECT_EQ(Listing(), (std::set<std::string>{"save.bad", "save.bad.1", "save.bad.2"}));
    EXPECT_EQ(FileText("save.bad"), "fourth");
    EXPECT_EQ(FileText("save.bad.1"), "third");
    EXPECT_EQ(FileText("save.bad.2"), "second");
}

TEST_F(StorageTest, DefaultFolderFollowsTheEnvironment) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Copied before setenv runs, because the pointer from getenv may no longer hold the old text
    // afterwards. Later xdg is used only to tell whether the variable was set.
    const std::string savedXdg = xdg ? xdg : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(Storage::DefaultDataFolder(), std::filesystem::path("/data/home/sniper"));
    // The XDG rules require an absolute path, so a relative value counts as unset and the folder
    // under HOME applies.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    const char* home = std::getenv("HOME");
    if (home && *home) {
        EXPECT_EQ(Storage::DefaultDataFolder(), std::filesystem::path(home) / ".local/share/sniper");
    }
    // The environment is shared by the whole process, so it is put back for later tests. Unset and
    // empty are different states, hence the unsetenv branch.
    if (xdg) {
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace engine::io::test

namespace engine::io::test {
namespace {

// A FIFO, a folder or a link to either in a file's place: reading never waits on it, and neither
// a write nor an append replaces it; every refusal names the path and what is there.
TEST_F(StorageTest, NothingButARegularFileIsReadWaitedOnOrReplaced) {
    namespace fs = std::filesystem;
    // Opening a FIFO for reading normally blocks until a writer appears, so a mistake here would
    // hang the test rather than fail it.
    ASSERT_EQ(mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    fs::create_directory(folder_ / "dir");
    fs::create_symlink("fifo", folder_ / "link");
    struct Case {
        const char* name;
        const char* kind;
        fs::file_type type;
    };
    for (auto [name, kind, type] :
         {Case{"fifo", "a FIFO", fs::file_type::fifo}, Case{"dir", "a folder", fs::file_type::directory},
          Case{"link", "a FIFO", fs::file_type::fifo}}) {
        const Result<std::vector<std::uint8_t>> file = Storage::Read(name, 100);
        EXPECT_EQ(file.code(), ErrorCode::IoFailed) << name;
        EXPECT_NE(file.message().find(kind), std::string::npos) << name << ": " << file.message();
        // For the link, the kind is that of its target while the path in the message is the name
        // that was asked for.
        EXPECT_NE(file.message().find((folder_ / name).string()), std::string::npos) << file.message();
        const Result<void> written = Storage::WriteText(name, "{}");
        EXPECT_FALSE(written) << name;
        EXPECT_NE(written.message().find(kind), std::string::npos) << name << ": " << written.message();
        const Result<void> appended = Storage::Append(name, "line\n");
        EXPECT_FALSE(appended) << name;
        EXPECT_NE(appended.message().find(kind), std::string::npos) << name << ": " << appended.message();
        // fs::status follows links, so "link" reports the FIFO behind it; whether the link itself
        // survived is checked after the loop with symlink_status.
        EXPECT_EQ(fs::status(folder_ / name).type(), type) << name << " was replaced";
    }
    EXPECT_EQ(fs::symlink_status(folder_ / "link").type(), fs::file_type::symlink);
    EXPECT_EQ(Listing(), (std::set<std::string>{"dir", "fifo", "link"}));  // no temporaries left
}

TEST_F(StorageTest, AppendKeepsWholeLines) {
    ASSERT_TRUE(Storage::Append("analytics.log", "{\"a\":1}\n"));
    ASSERT_TRUE(Storage::Append("analytics.log", "{\"b\":2}\n"));
    EXPECT_EQ(FileText("analytics.log"), "{\"a\":1}\n{\"b\":2}\n");
    struct stat st {};
    ASSERT_EQ(stat((folder_ / "analytics.log").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A full disk mid-line: the torn part is cut off again and the failure says so.
    SetStorageFaultHook(
        [](StorageStep s, std::string_view name) { return s == StorageStep::Append && name == "analytics.log"; });
    const Result<void> full = Storage::Append("analytics.log", "{\"c\":3}\n");
    SetStorageFaultHook({});
    EXPECT_FALSE(full);
    EXPECT_NE(full.message().find("No space left"), std::string::npos) << full.message();
    // Both earlier records must be intact, with no piece of the third after them.
    EXPECT_EQ(FileText("analytics.log"), "{\"a\":1}\n{\"b\":2}\n");

    // A line torn by a crash before: the next record starts a line of its own.
    PutFile("social.log", "{\"a\":1}\n{\"to");
    // The file ends in a fragment without a newline, so the append first ends that line. The
    // fragment stays as a broken line of its own and {"b":2} remains readable.
    ASSERT_TRUE(Storage::Append("social.log", "{\"b\":2}\n"));
    EXPECT_EQ(FileText("social.log"), "{\"a\":1}\n{\"to\n{\"b\":2}\n");
}

TEST_F(StorageTest, WriteAtIsAtomicOutsideTheDataFolder) {
    // A second temporary folder, so the path given to WriteAt does not lie in the data folder.
    harness::TempFolder other{"sniper-io-other"};
    const std::filesystem::path target = other.path() / "table.json";
    const auto bytes = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    ASSERT_TRUE(Storage::WriteAt(target, bytes("[old]")));
    for (StorageStep step : {StorageStep::Write, StorageStep::Sync, StorageStep::Rename}) {
        // For a full path the hook still sees only the last component, "table.json".
        SetStorageFaultHook([step](StorageStep s, std::string_view name) { return s == step && name == "table.json"; });
        EXPECT_FALSE(Storage::WriteAt(target, bytes("[new, longer]"))) << static_cast<int>(step);
        SetStorageFaultHook({});
        const Result<std::vector<std::uint8_t>> file = Storage::ReadAt(target);
        ASSERT_TRUE(file) << file.message();
        EXPECT_EQ(std::string(file->begin(), file->end()), "[old]") << static_cast<int>(step);
        // Counts the folder's entries: one means the target alone, with no temporary beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(other.path()), {}), 1);
    }
    ASSERT_TRUE(Storage::WriteAt(target, bytes("[new]")));
    const Result<std::vector<std::uint8_t>> file = Storage::ReadAt(target);
    ASSERT_TRUE(file) << file.message();
    EXPECT_EQ(std::string(file->begin(), file->end()), "[new]");
}

}  // namespace
}  // namespace engine::io::test
