/*
 * Sets the engine up once for a whole test program and isolates its tests from one another. main
 * registers one environment object with GoogleTest and appends a listener that forwards each
 * test's start and end to that same object. SetUp creates the scratch folder, starts the engine on
 * it and then installs the platform. Later each test start empties that folder and resets the
 * world, and each test end resets it again.
 */
#include "tests/harness/EngineEnvironment.h"

#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "platform/Platform.h"

namespace harness {

namespace {
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

const std::filesystem::path& EngineEnvironment::DataFolder() { return Folder(); }

void EngineEnvironment::SetUp() {
    data_ = std::make_unique<TempFolder>("sniper-data");
    Folder() = data_->path();
    engine::EngineSettings settings;
    settings.dataFolder = data_->path();
    settings.contentRoot = std::filesystem::path(SNIPER_SOURCE_DIR) / "content";
    engine::Engine::Init(settings);
    platform::Install();
}

// Files go before the reset, so the world starts over on an emptied folder. File errors are
// ignored and do not fail the test.
void EngineEnvironment::OnTestStart(const ::testing::TestInfo&) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    engine::World::Reset();
}

void EngineEnvironment::OnTestEnd(const ::testing::TestInfo&) { engine::World::Reset(); }

}  // namespace harness

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto* environment = new harness::EngineEnvironment();
    ::testing::AddGlobalTestEnvironment(environment);  // owned by GoogleTest
    // The listener is the same object; GoogleTest must not delete it twice.
    struct Forward : ::testing::EmptyTestEventListener {
        harness::EngineEnvironment* e;
        explicit Forward(harness::EngineEnvironment* env) : e(env) {}
        void OnTestStart(const ::testing::TestInfo& info) override { e->OnTestStart(info); }
        void OnTestEnd(const ::testing::TestInfo& info) override { e->OnTestEnd(info); }
    };
    ::testing::UnitTest::GetInstance()->listeners().Append(new Forward(environment));
    return RUN_ALL_TESTS();
}
