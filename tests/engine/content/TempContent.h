#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

/// A throw-away content folder for one test; removed when the test ends.
class TempContent {
public:
    TempContent() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("sniper-content-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_);
    }
    ~TempContent() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    /// Writes `text` to `relative` under the root, creating folders.
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};
