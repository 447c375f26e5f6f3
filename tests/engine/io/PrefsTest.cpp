/*
 * Checks Prefs through its static calls, comparing what the getters return with what lands in
 * prefs.json in the fixture's data folder. Tests either set values or plant a file with PutFile,
 * then cross between memory and disk with Save and Reload before looking at values, the folder
 * listing and the log. The Reload matters: without it a getter could answer from memory and prove
 * nothing about the file. Storage faults come from a hook that returns true for the step that
 * should fail, and installing an empty hook ends the fault before the checks that follow.
 */
#include <cmath>
#include <limits>

#include "engine/io/Prefs.h"
#include "tests/engine/io/IoTestSupport.h"

namespace engine::io::test {
namespace {

using PrefsTest = DataFolderTest;

TEST_F(PrefsTest, ValuesSurviveSaveAndReload) {
    Prefs::SetInt("weaponBoost", 100);
    Prefs::SetInt("Debug_auto_win", -1);
    Prefs::SetInt("max", std::numeric_limits<int>::max());
    Prefs::SetInt("min", std::numeric_limits<int>::min());
    Prefs::SetFloat("DEBUG_DITHERING_TIME", 0.1f);
    Prefs::SetFloat("whole", 2.0f);
    // The smallest positive float, about 1.4e-45; written with too few digits or flushed to zero
    // it would come back as 0.
    Prefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    // JSON has no number literal for NaN or infinity, so these two values show that the file
    // format carries them some other way.
    Prefs::SetFloat("nan", std::nanf(""));
    Prefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    Prefs::SetString("consver", "6.0.2");
    Prefs::SetString("system_language", "ру-ru \"quoted\"\n");
    Prefs::SetString("empty", "");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();

    EXPECT_EQ(Prefs::GetInt("weaponBoost"), 100);
    EXPECT_EQ(Prefs::GetInt("Debug_auto_win"), -1);
    EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
    // Compared exactly rather than within a tolerance, because the reloaded float must have the
    // same value as the one stored.
    EXPECT_EQ(Prefs::GetFloat("DEBUG_DITHERING_TIME"), 0.1f);
    // The default -5 differs from the stored 2, so a value reloaded as an int would show up as -5
    // here.
    EXPECT_EQ(Prefs::GetFloat("whole", -5.0f), 2.0f);  // a whole float stays a float
    EXPECT_EQ(Prefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct result.
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_EQ(Prefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Prefs::GetString("consver"), "6.0.2");
    EXPECT_EQ(Prefs::GetString("system_language"), "ру-ru \"quoted\"\n");
    EXPECT_TRUE(Prefs::HasKey("empty"));
    // The non-empty default tells a stored empty string from a missing key, which would give
    // "default".
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
    EXPECT_NE(FileText("prefs.json").find("\"weaponBoost\""), std::string::npos);
}

TEST_F(PrefsTest, DefaultsAndTypeMismatches) {
    EXPECT_EQ(Prefs::GetInt("cons"), 0);
    EXPECT_EQ(Prefs::GetInt("cons", 7), 7);
    EXPECT_EQ(Prefs::GetString("levelStart", "false"), "false");
    EXPECT_FALSE(Prefs::HasKey("cons"));

    Prefs::SetInt("key", 3);
    EXPECT_TRUE(Prefs::HasKey("key"));
    // A getter of another type treats the key as absent and returns its default: the int 3 is not
    // converted to 3.0f.
    EXPECT_EQ(Prefs::GetFloat("key", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("key", "d"), "d");
    Prefs::SetString("key", "text");  // another type replaces the value
    EXPECT_EQ(Prefs::GetInt("key", -2), -2);
    EXPECT_EQ(Prefs::GetString("key"), "text");

    Prefs::DeleteKey("key");
    EXPECT_FALSE(Prefs::HasKey("key"));
    // Deleting a key that was never set has to be harmless; the test only needs the call to
    // return.
    Prefs::DeleteKey("never-there");
}

TEST_F(PrefsTest, ChangesStayInMemoryUntilSave) {
    Prefs::SetInt("cons", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("cons", 2);
    Prefs::SetInt("consatt", 1);
    // Reload drops whatever was not saved: cons goes from 2 back to 1, and consatt, set after the
    // save, disappears.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("cons"), 1);
    EXPECT_FALSE(Prefs::HasKey("consatt"));
}

TEST_F(PrefsTest, DeleteAllEmptiesTheFileAtSave) {
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "x");
    ASSERT_TRUE(Prefs::Save());
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a"));
    ASSERT_TRUE(Prefs::Save());
    // The earlier HasKey check covers memory only; reloading after the save shows that the keys
    // left the file too.
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsTest, FailedSaveKeepsChangesAndTheOldFile) {
    Prefs::SetInt("cons", 1);
    ASSERT_TRUE(Prefs::Save());
    const std::string before = FileText("prefs.json");
    Prefs::SetInt("cons", 2);
    // Failing at the rename means the new content never takes the name prefs.json, so the old text
    // must still be there byte for byte.
    SetStorageFaultHook([](StorageStep step, std::string_view) { return step == StorageStep::Rename; });
    EXPECT_FALSE(Prefs::Save());
    SetStorageFaultHook({});
    EXPECT_EQ(LogCount(detail::IoLogLevel::Error), 1);  // reported once
    EXPECT_EQ(FileText("prefs.json"), before);
    EXPECT_EQ(Prefs::GetInt("cons"), 2);
    // No setter runs between the two saves, so this one writes 2 only if the failed save left the
    // change marked as unsaved.
    ASSERT_TRUE(Prefs::Save());  // still pending, so the retry writes it
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("cons"), 2);
}

TEST_F(PrefsTest, AFileThatIsNoPrefsFileIsMovedAsideAndDefaultsApply) {
    // In order: an empty file, an object never closed, an array at the top level, a stray byte
    // outside any entry, arrays nested 100 deep, and a string of 5 << 20 = 5242880 characters.
    const std::string damaged[] = {"",
                                   "{\"cons\":{\"int\":1}",
                                   "[1,2]",
                                   "{\"cons\":{\"int\":1}\xff}",
                                   "{\"cons\":" + std::string(100, '[') + std::string(100, ']') + "}",
                                   "{\"cons\":{\"string\":\"" + std::string(5 << 20, 'x') + "\"}}"};
    for (const std::string& text : damaged) {
        PutFile("prefs.json", text);
        Prefs::Reload();
        // Failure messages show only the first 40 bytes, since the last text is over 5 MB.
        const std::string what = text.substr(0, 40);
        EXPECT_FALSE(Prefs::HasKey("cons")) << what;
        EXPECT_EQ(Prefs::GetInt("cons", 5), 5) << what;
        // Each round's file replaces the previous prefs.json.bad, so one name is left however many
        // damaged files came before.
        EXPECT_EQ(Listing(), std::set<std::string>{"prefs.json.bad"}) << what;
        EXPECT_EQ(FileText("prefs.json.bad"), text);
        EXPECT_TRUE(Logged(detail::IoLogLevel::Warning, "prefs.json.bad")) << what;
    }
    EXPECT_TRUE(Logged(detail::IoLogLevel::Warning, "nested deeper"));
    EXPECT_TRUE(Logged(detail::IoLogLevel::Warning, "too large"));
    // The game goes on: new values save and load normally.
    Prefs::SetInt("cons", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("cons"), 1);
}

TEST_F(PrefsTest, BadEntriesCostOnlyThemselves) {
    // Entries a to h each break one rule: no type tag, text for an int, 3000000000 above the int
    // maximum of 2147483647, a fraction for an int, two tags, an unknown tag, null for a float,
    // and nested arrays for an int.
    PutFile("prefs.json", R"({"a":1, "b":{"int":"1"}, "c":{"int":3000000000}, "d":{"int":1.5},
        "e":{"int":1,"float":2}, "f":{"bool":true}, "g":{"float":null}, "h":{"int":[[1]]},
        "weaponBoost":{"int":100}, "consver":{"string":"6.0.2"}, "time":{"float":0.25}})");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("weaponBoost"), 100);
    EXPECT_EQ(Prefs::GetString("consver"), "6.0.2");
    EXPECT_EQ(Prefs::GetFloat("time"), 0.25f);
    for (const char* key : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_TRUE(Logged(detail::IoLogLevel::Warning, "entry \"" + std::string(key) + "\"")) << key;
    }
    // Eight bad entries give exactly eight warnings, so the three good ones cause none.
    EXPECT_EQ(LogCount(detail::IoLogLevel::Warning), 8);
    EXPECT_TRUE(Logged(detail::IoLogLevel::Warning, "unknown type tag \"bool\""));
    EXPECT_TRUE(Logged(detail::IoLogLevel::Warning, "past 32 bits"));
    EXPECT_EQ(Listing(), std::set<std::string>{"prefs.json"});  // nothing set aside
}

TEST_F(PrefsTest, AByteThatIsNotUtf8CostsOnlyItsEntry) {
    // The consent answers beside a broken text survive it; the broken entries are named.
    PutFile("prefs.json",
            "{\"cons\":{\"int\":1}, \"system_language\":{\"string\":\"de\xff\"},\n"
            " \"k\\\"\xc3\":{\"int\":2}, \"nested\":{\"string\":\"a,}\xe2\x82\"},"
            " \"consver\":{\"string\":\"6.0.2 \xc3\xa9\"}}");
    // The broken bytes are a lone 0xFF, a lead byte 0xC3 with nothing after it inside a key, and
    // two bytes of a three-byte character. The text "a,}" puts a comma and a brace inside a
    // string, so recovery that ignored quotes would split the entry in the wrong place.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("cons"), 1);
    EXPECT_EQ(Prefs::GetString("consver"), "6.0.2 \xc3\xa9");  // good UTF-8 is kept as it is
    EXPECT_FALSE(Prefs::HasKey("system_language"));
    EXPECT_FALSE(Prefs::HasKey("nested"));
    // EF BF BD is U+FFFD, the replacement character: the broken key must not become readable under
    // its repaired spelling, though the warning names it that way.
    EXPECT_EQ(Prefs::GetInt("k\"\xef\xbf\xbd", -1), -1);
    for (const char* key : {"system_language", "nested", "k\"\xef\xbf\xbd"})
        EXPECT_TRUE(Logged(detail::IoLogLevel::Warning, "entry \"" + std::string(key) + "\": not valid UTF-8")) << key;
    EXPECT_EQ(LogCount(detail::IoLogLevel::Warning), 3);
    EXPECT_EQ(Listing(), std::set<std::string>{"prefs.json"});  // nothing set aside
}

TEST_F(PrefsTest, AnUnreadableFileIsLeftAsItIsForTheRun) {
    PutFile("prefs.json", R"({"weaponBoost":{"int":100}})");
    SetStorageFaultHook([](StorageStep step, std::string_view) { return step == StorageStep::Read; });
    Prefs::Reload();
    SetStorageFaultHook({});
    EXPECT_EQ(Prefs::GetInt("weaponBoost", 7), 7);
    EXPECT_TRUE(Logged(detail::IoLogLevel::Warning, "could not read the preferences"));
    Prefs::SetInt("weaponBoost", 1);
    // The hook is already cleared, so the refusal comes from what Reload remembered and not from a
    // fault during the save.
    EXPECT_FALSE(Prefs::Save());  // defaults never replace what could not be read
    EXPECT_EQ(FileText("prefs.json"), R"({"weaponBoost":{"int":100}})");
    // Unlike a damaged file, one that could not be read is not moved to prefs.json.bad, because
    // its content may be good.
    EXPECT_EQ(Listing(), std::set<std::string>{"prefs.json"});
}

}  // namespace
}  // namespace engine::io::test
