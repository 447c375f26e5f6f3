/*
 * Checks the simulated device and the preference store through what they leave behind. The device
 * tests change settings_, call Install and then take the device from platform::Services, repeating
 * both steps after a later change. Effects are read back from the opener's list, the captured log
 * and a component that notes pauses. The preferences test builds its objects directly over the
 * data folder.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "platform/device/Device.h"
#include "tests/platform/PlatformFixture.h"

using platform::Device;

class DeviceTest : public PlatformTest {};

TEST_F(DeviceTest, TheSettingsDescribeThePhone) {
    settings_.device.language = "pt-BR";
    settings_.device.apiLevel = 31;
    settings_.device.appVersion = "2.4.1";
    settings_.device.buildCode = 241;
    Install();
    Device& d = platform::Services::device();
    EXPECT_EQ(d.DefaultLocale().language, "pt");
    EXPECT_EQ(d.ConfigurationLocales().at(0).country, "BR");
    // The spaces on both sides make this match a whole word, so API-310 would not pass.
    EXPECT_NE(d.OperatingSystem().find(" API-31 "), std::string::npos) << d.OperatingSystem();
    EXPECT_EQ(d.ApiLevel(), 31);
    EXPECT_EQ(*d.ApplicationVersion(), "2.4.1");
    EXPECT_EQ(*d.BuildVersionCode(), 241);
    EXPECT_GT(static_cast<float>(d.ScreenHeight()) / static_cast<float>(d.ScreenWidth()), 16.0f / 9.0f);
    EXPECT_EQ(d.RequestTrackingAuthorization(), platform::TrackingAuthorization::Authorized);

    // apiLevel is still 31 here, so the result shows that a given description replaces the built
    // text whole, API number included.
    settings_.device.osDescription = "Custom OS / API-26";
    settings_.device.appVersion = "";
    settings_.device.buildCode = 0;
    Install();
    EXPECT_EQ(platform::Services::device().OperatingSystem(), "Custom OS / API-26");
    // With no description the text is built again, and level 0 leaves its API part out. The empty
    // version and build code 0 set above come back as no value.
    settings_.device.osDescription = "";
    settings_.device.apiLevel = 0;
    Install();
    EXPECT_EQ(platform::Services::device().OperatingSystem().find("API-"), std::string::npos);
    EXPECT_FALSE(platform::Services::device().ApplicationVersion());
    EXPECT_FALSE(platform::Services::device().BuildVersionCode());
}

TEST_F(DeviceTest, OnlyWebAndStoreAddressesOpenAndTheLogHidesTheHost) {
    Install();
    auto& d = dynamic_cast<platform::SimulatedDevice&>(platform::Services::device());
    std::vector<std::string> desktop;
    d.SetUrlOpener([&](const std::string& url) {
        desktop.push_back(url);
        return engine::Ok();
    });
    const std::string privacy = settings_.keys.privacyHost + "/policy#privacy";
    EXPECT_TRUE(d.OpenUrl(privacy));
    EXPECT_TRUE(d.OpenStorePage());
    // The third and fifth start with https, so a web scheme alone is not enough: a space or a line
    // break also gets an address refused.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://x.example/a b", "", "https://x\n"})
        EXPECT_EQ(d.OpenUrl(bad).code(), engine::ErrorCode::InvalidArgument) << bad;
    // Exactly two entries in call order, so the refused addresses never reached the opener.
    EXPECT_EQ(desktop, (std::vector<std::string>{privacy, "market://details?id=" + settings_.device.appId}));
    EXPECT_EQ(d.openedUrls(), desktop);
    EXPECT_TRUE(log_->Contains("/policy#privacy"));
    EXPECT_FALSE(log_->Contains(settings_.keys.privacyHost));
}

namespace {
struct PauseProbe : engine::Component {
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};
}  // namespace

TEST_F(DeviceTest, HomeScreenPausesTheAppUntilItComesBackAndHapticsReportFailure) {
    Install();
    auto* probe = harness_->Create("probe")->AddComponent<PauseProbe>();
    Device& d = platform::Services::device();
    // The pause arrives with the next frame, not inside this call. The return follows once
    // homeSeconds has passed, and the extra 0.1 s steps clear of that limit.
    d.GoToHomeScreen();
    EXPECT_TRUE(probe->pauses.empty());
    Step(1);
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true}));
    StepSeconds(static_cast<float>(settings_.device.homeSeconds) + 0.1f);
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));

    EXPECT_TRUE(d.Haptic(platform::HapticKind::SoftImpact));
    EXPECT_EQ(log_->Count(engine::LogType::Log, "haptic soft impact"), 1);
    settings_.device.hapticsFail = true;
    Install();
    EXPECT_EQ(platform::Services::device().Haptic(platform::HapticKind::SoftImpact).code(), engine::ErrorCode::Failed);
}

TEST_F(DeviceTest, DefaultSharedPreferencesKeepTypesAndSetADamagedFileAside) {
    {
        // The block destroys this object before the next is made, so the values read below come
        // from the committed file.
        platform::SharedPreferences p;
        p.PutInt("IABTCF_gdprApplies", 1);
        p.PutString("IABTCF_PurposeConsents", "1011");
        p.PutBool("flag", true);
        EXPECT_TRUE(p.Commit());
    }
    platform::SharedPreferences p;
    EXPECT_EQ(p.GetInt("IABTCF_gdprApplies"), 1);
    EXPECT_EQ(p.GetString("IABTCF_gdprApplies", "none"), "none") << "a getter of another type gives its default";
    EXPECT_EQ(p.GetString("IABTCF_PurposeConsents"), "1011");
    EXPECT_TRUE(p.GetBool("flag"));
    EXPECT_TRUE(std::filesystem::exists(temp_.path() / "default_shared_prefs.json"));

    // Valid JSON, but the int entry holds text; the store then loads empty and the file is kept
    // under a .bad name.
    WriteData("default_shared_prefs.json", "{\"k\": {\"int\": \"x\"}}");
    platform::SharedPreferences damaged;
    EXPECT_TRUE(damaged.All().empty());
    EXPECT_TRUE(std::filesystem::exists(temp_.path() / "default_shared_prefs.json.bad"));
}
