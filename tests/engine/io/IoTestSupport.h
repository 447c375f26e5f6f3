#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/IoLog.h"
#include "engine/io/Prefs.h"
#include "engine/io/Storage.h"
#include "engine/io/StorageFault.h"
#include "tests/harness/TempFolder.h"

namespace engine::io::test {

/// A fresh data folder per test, with io log lines captured; the harness's reset after the test
/// restores the folder, the log's route and the fault hook.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Storage::SetDataFolder(folder_);
        detail::SetIoLogSink([this](detail::IoLogLevel level, std::string_view text) {
            std::lock_guard lock(logMutex_);
            log_.push_back({level, std::string(text)});
        });
        Prefs::Reload();
    }

    void TearDown() override { detail::SetIoLogSink({}); }  // the capture refers to this fixture

    /// Names of every entry in the data folder.
    [[nodiscard]] std::set<std::string> Listing() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.insert(entry.path().filename());
        return names;
    }

    [[nodiscard]] std::string FileText(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void PutFile(const std::string& name, std::string_view text) const {
        std::ofstream(folder_ / name, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    bool Logged(detail::IoLogLevel level, std::string_view part) {
        std::lock_guard lock(logMutex_);
        for (const auto& [l, text] : log_) {
            if (l == level && text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    /// Lines logged at `level`.
    int LogCount(detail::IoLogLevel level) {
        std::lock_guard lock(logMutex_);
        int n = 0;
        for (const auto& line : log_) n += line.first == level;
        return n;
    }

    harness::TempFolder temp_{"sniper-io"};
    std::filesystem::path folder_ = temp_.path();

private:
    std::mutex logMutex_;
    std::vector<std::pair<detail::IoLogLevel, std::string>> log_;
};

}  // namespace engine::io::test
