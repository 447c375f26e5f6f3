/*
 * Checks what a world reset and an uninstall do to the installed platform services: a reset builds
 * them again from the installed settings, and after Uninstall it leaves the defaults.
 */
#include "platform/ServiceSlot.h"
#include "platform/Services.h"
#include "tests/platform/PlatformFixture.h"

class ServicesTest : public PlatformTest {};

TEST_F(ServicesTest, ResetGivesTheInstalledServicesAfreshAndDropsPendingAnswers) {
    settings_.ads.showSeconds = 2;
    Install();
    auto& ads = platform::Services::ads();
    ads.SetSdkKey(settings_.keys.adSdkKey);
    ads.InitializeSdk();
    StepSeconds(0.5f);
    ads.LoadRewardedAd("u");
    // The load's answer is still waiting here; without that, the zero after the reset would prove
    // nothing.
    EXPECT_GT(platform::Dispatcher::Pending(), 0u);

    auto mine = std::make_shared<platform::RecordingAnalytics>(platform::RecordingAnalyticsSettings{false});
    platform::Analytics::SetService(mine);
    engine::World::Reset();
    EXPECT_EQ(platform::Dispatcher::Pending(), 0u);
    EXPECT_FALSE(platform::Services::ads().IsInitialized()) << "the ads service was not made afresh";
    // The local shared_ptr keeps the test's service alive, so its address cannot be reused by the
    // new one and the comparison holds.
    EXPECT_NE(&platform::Services::analytics(), mine.get()) << "a test's own service outlived the reset";
    EXPECT_NE(dynamic_cast<platform::RecordingAnalytics*>(&platform::Services::analytics()), nullptr);
    EXPECT_EQ(platform::Services::settings().ads.showSeconds, 2);

    // Uninstalled, a reset leaves each service at its default.
    platform::Services::Uninstall();
    engine::World::Reset();
    using AdsSlot = platform::ServiceSlot<platform::AdMediation, platform::SimulatedAdMediation>;
    EXPECT_EQ(&platform::Services::ads(), &AdsSlot::Fallback());
}

TEST_F(ServicesTest, InstallSetsTheDevicesReachabilityAgainAfterEveryReset) {
    // Differs from the local network that SetUp sets, so the value seen must come from Install.
    settings_.device.network = "none";
    Install();
    EXPECT_EQ(engine::io::Reachability::Get(), engine::io::NetworkReachability::NotReachable);
    engine::World::Reset();
    EXPECT_EQ(engine::io::Reachability::Get(), engine::io::NetworkReachability::NotReachable);
}
