#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/harness/TempFolder.h"

/// A throw-away content folder for one test; removed when the test ends.
class TempContent {
public:
    /// Writes `text` to `relative` under the root, creating folders.
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path p = root() / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    [[nodiscard]] const std::filesystem::path& root() const { return folder_.path(); }

private:
    harness::TempFolder folder_{"sniper-content"};
};
