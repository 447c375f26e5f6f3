/*
 * Runs the platform settings through loading, writing and command-line options, and compares what
 * comes back with the defaults. LoadOrCreate works on platform.json in the fixture's scratch
 * folder, so a test plants a text with WriteData, loads it, then checks both the returned settings
 * and the files left behind. LoadFile and ApplyOption instead fill a settings object the caller
 * owns and return an error text, empty on success. Write() is the yardstick for equality: two
 * settings count as the same when they write the same text.
 */
#include "engine/io/Storage.h"
#include "platform/PlatformSettings.h"
#include "tests/platform/PlatformFixture.h"

using platform::PlatformSettings;

class PlatformSettingsTest : public PlatformTest {};

// The scratch folder starts without platform.json, so the first load has to create it, and the
// second load below reads an edited one.
TEST_F(PlatformSettingsTest, FirstRunWritesTheDefaultsWithoutTheKeys) {
    const PlatformSettings loaded = PlatformSettings::LoadOrCreate();
    const std::string file = ReadData("platform.json");
    EXPECT_EQ(file, PlatformSettings().Write());
    EXPECT_EQ(loaded.Write(), file);
    EXPECT_NE(file.find("\"loadLatency\": 0.5"), std::string::npos);
    const platform::KeySettings keys;
    // The values searched for come from a default KeySettings, so a changed default key is still
    // covered without touching this test.
    for (const std::string* key : {&keys.adSdkKey, &keys.biddingAppKey, &keys.attributionDevKey, &keys.leagueKey,
                                   &keys.privacyHost, &keys.geoIpHost})
        EXPECT_EQ(file.find(*key), std::string::npos) << *key;

    // A key put into the file is read (and written back, since it differs from the default).
    WriteData("platform.json", R"({"keys": {"adSdkKey": "mine"}, "ads": {"fill": "never"}})");
    const PlatformSettings edited = PlatformSettings::LoadOrCreate();
    EXPECT_EQ(edited.keys.adSdkKey, "mine");
    // The word "never" is stored as the rate 0, so the rest of the code deals with a number only.
    EXPECT_EQ(edited.ads.fill, 0);
    EXPECT_EQ(edited.ads.loadLatency, 0.5) << "missing settings keep their defaults";
    EXPECT_NE(edited.Write().find("\"mine\""), std::string::npos);
}

// Each bad text goes through the same four checks: defaults returned, the text kept in
// platform.json.bad, platform.json rewritten, and one warning that says why. One bad value rejects
// the whole file, so {"ads": {"fill": 2}} does not yield partly applied settings.
TEST_F(PlatformSettingsTest, ADamagedFileIsReportedSetAsideAndReplacedByTheDefaults) {
    struct Case {
        const char* text;
        const char* why;
    };
    for (const Case& c :
         {Case{"{not json", "not valid JSON"}, Case{"[1]", "not a JSON object"},
          Case{R"({"ads": 3})", "\"ads\" must be an object"},
          Case{R"({"ads": {"loadLatency": "slow"}})", "\"ads.loadLatency\" takes a number"},
          Case{R"({"ads": {"fill": 2}})", "\"ads.fill\" takes always, never or a rate"},
          Case{R"({"consent": {"region": "mars"}})", "\"consent.region\" takes one of eea, other"},
          Case{R"({"remoteConfig": {"values": {"k": [1]}}})", "value of \"k\""},
          Case{R"({"ads": {"fill": "never", "loadLatency": 1, "fill": "always"}})", ".ads: key \"fill\" appears twice"},
          Case{R"({"ads": {}, "device": {}, "ads": {"fill": "never"}})", "key \"ads\" appears twice"},
          Case{R"({"device": {"apiLevel": 33.7}})", "\"device.apiLevel\" takes a whole number"},
          Case{R"({"ads": {"seed": 1.5}})", "\"ads.seed\" takes a whole number"},
          Case{"{\"ads\": {\"network\": \"a\xff\"}}", "ill-formed UTF-8"},
          Case{R"({"ads": [[[[[[[[[[]]]]]]]]]]})", "nested deeper than 8 levels"}}) {
        // A new capture for each case keeps the count of 1 from including warnings of earlier
        // cases.
        engine::LogCapture capture;
        WriteData("platform.json", c.text);
        const PlatformSettings s = PlatformSettings::LoadOrCreate();
        // Comparing the written texts also covers the keys, since a key that differs from its
        // default would appear in the text.
        EXPECT_EQ(s.Write(), PlatformSettings().Write()) << c.text;
        EXPECT_EQ(ReadData("platform.json.bad"), c.text);
        EXPECT_EQ(ReadData("platform.json"), PlatformSettings().Write());
        EXPECT_EQ(capture.Count(engine::LogType::Warning, c.why), 1) << c.text;
    }
    // The damaged files of the last three starts are kept, the newest as platform.json.bad.
    EXPECT_EQ(ReadData("platform.json.bad.1"), "{\"ads\": {\"network\": \"a\xff\"}}");
    // Every set-aside file pushes the older ones down by one. After the 13 cases the nesting text
    // is in .bad, the UTF-8 one in .bad.1 and the seed one in .bad.2; the apiLevel 33.7 text has
    // dropped out.
    EXPECT_EQ(ReadData("platform.json.bad.2"), R"({"ads": {"seed": 1.5}})");
    EXPECT_FALSE(std::filesystem::exists(temp_.path() / "platform.json.bad.3"));

    // An unknown setting, or a top-level key that is no section, is only a warning.
    engine::LogCapture capture;
    // Unlike a wrong type, a name the settings do not know must not cost the user the rest of the
    // file: loadLatency 2 and apiLevel 30 are still taken.
    WriteData("platform.json", R"({"ads": {"colour": "red", "loadLatency": 2}, "misc": 3, "ui": {"a": 1},
                                  "device": {"apiLevel": 30}})");
    const PlatformSettings kept = PlatformSettings::LoadOrCreate();
    EXPECT_EQ(kept.ads.loadLatency, 2);
    EXPECT_EQ(kept.device.apiLevel, 30);
    EXPECT_EQ(capture.Count(engine::LogType::Warning, "unknown setting \"ads.colour\""), 1);
    EXPECT_EQ(capture.Count(engine::LogType::Warning, "unknown section \"misc\""), 1);
    EXPECT_EQ(capture.Count(engine::LogType::Warning, "unknown section \"ui\""), 1);
    // The total rules out a further warning, such as one for "a" inside the unknown "ui" section.
    EXPECT_EQ(capture.Count(engine::LogType::Warning), 3);
}

// One settings object is passed to every call, the failing ones first, and the good file must
// still load into it at the end.
TEST_F(PlatformSettingsTest, ASettingsFileNamedOnTheCommandLineIsHeldToTheSameChecks) {
    PlatformSettings s;
    EXPECT_NE(PlatformSettings::LoadFile((temp_.path() / "absent.json").string(), s).find("cannot read"),
              std::string::npos);
    WriteData("twice.json", R"({"device": {"apiLevel": 30, "apiLevel": 31}})");
    EXPECT_NE(PlatformSettings::LoadFile((temp_.path() / "twice.json").string(), s).find("\"apiLevel\" appears twice"),
              std::string::npos);
    // 2 << 20 is 2097152 spaces, twice the limit of 1 MiB; the expected message shows that the
    // size is what gets refused, not the blank content.
    WriteData("big.json", std::string(2 << 20, ' '));
    EXPECT_NE(PlatformSettings::LoadFile((temp_.path() / "big.json").string(), s).find("larger than 1 MiB"),
              std::string::npos);
    EXPECT_NE(PlatformSettings::LoadFile(temp_.path().string(), s).find("a folder"), std::string::npos);
    WriteData("good.json", R"({"device": {"apiLevel": 30}})");
    EXPECT_EQ(PlatformSettings::LoadFile((temp_.path() / "good.json").string(), s), "");
    EXPECT_EQ(s.device.apiLevel, 30);
}

// All cases apply to one settings object, so a refused value must leave the accepted one before it
// alone. For --ads-fill the values run never, 0.25, sometimes, and the check after the loop
// expects 0.25; likewise seed 42 outlasts "1.5" and API level 31 outlasts "x".
TEST(PlatformOptionsTest, OptionsSetTheirSettingOrSayWhatTheyTake) {
    struct Case {
        const char* option;
        const char* value;
        const char* error;  // empty: applied
    };
    PlatformSettings s;
    for (const Case& c : {Case{"--ads-fill", "never", ""},
                          Case{"--ads-fill", "0.25", ""},
                          Case{"--ads-fill", "sometimes", "takes always"},
                          Case{"--ads-seed", "42", ""},
                          Case{"--ads-seed", "1.5", "whole number"},
                          Case{"--ads-latency", "1.25", ""},
                          Case{"--ads-latency", "-1", "takes a number from 0"},
                          Case{"--ads-reward", "closed", ""},
                          Case{"--ads-reward", "maybe", "paid or closed"},
                          Case{"--ads-revenue", "0.5", ""},
                          Case{"--remote-config", "death_match_on=true", ""},
                          Case{"--remote-config", "interstitial_timer=30", ""},
                          Case{"--remote-config", "=3", "KEY=VALUE"},
                          Case{"--remote-latency", "4", ""},
                          Case{"--remote-fails", "yes", ""},
                          Case{"--consent-region", "other", ""},
                          Case{"--consent-form", "denied", ""},
                          Case{"--notification-permission", "unanswered", ""},
                          Case{"--language", "de-DE", ""},
                          Case{"--os", "Android OS 12 / API-31", ""},
                          Case{"--api-level", "31", ""},
                          Case{"--api-level", "x", "takes a number"}}) {
        // Starts as false so that the call itself has to set it, for refused values too: a known
        // option with a bad value is still known.
        bool known = false;
        const std::string error = s.ApplyOption(c.option, c.value, known);
        EXPECT_TRUE(known) << c.option;
        if (std::string(c.error).empty()) {
            EXPECT_EQ(error, "") << c.option << " " << c.value;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.option << " " << c.value << ": " << error;
        }
    }
    EXPECT_EQ(s.ads.fill, 0.25);
    EXPECT_EQ(s.ads.seed, 42u);
    EXPECT_TRUE(s.ads.closeEarly);
    // Compared with a bool here and a number below, so the texts "true" and "30" must be stored as
    // typed values, not as strings.
    EXPECT_EQ(s.remoteConfig.values["death_match_on"], true);
    EXPECT_EQ(s.remoteConfig.values["interstitial_timer"], 30);
    EXPECT_TRUE(s.remoteConfig.fetchFails);
    EXPECT_EQ(s.device.apiLevel, 31);
    EXPECT_EQ(s.notifications.permission, "unanswered");

    // Starts as true this time, so the call has to clear it. An unknown option gives no error
    // text, which means a caller must look at this flag to tell it from an applied one.
    bool known = true;
    EXPECT_EQ(s.ApplyOption("--frames", "3", known), "");
    EXPECT_FALSE(known);
    EXPECT_NE(PlatformSettings::OptionsHelp().find("--ads-fill VALUE"), std::string::npos);
}
