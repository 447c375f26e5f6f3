#pragma once
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "tests/harness/TempFolder.h"

namespace harness {

/// The one shared set-up of every test program (installed by the harness's main): the engine is
/// initialised once with a scratch data folder and the repository's content, and every test starts
/// and ends with World::Reset, which every module and game class with static state registers with.
/// Before each test the scratch data folder is emptied, so prefs and saves never leak between tests.
class EngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    /// Called around every test (by a listener the harness's main installs).
    void OnTestStart(const ::testing::TestInfo&);
    void OnTestEnd(const ::testing::TestInfo&);

    /// The data folder the engine starts each test with.
    static const std::filesystem::path& DataFolder();

private:
    std::unique_ptr<TempFolder> data_;
};

}  // namespace harness
