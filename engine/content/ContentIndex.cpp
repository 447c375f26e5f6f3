/*
 * Scans a folder into a sorted list of files and maps each lower-cased resource path to positions
 * in that list. Find and Conflicts both read the map: files sharing a key are the candidates for
 * one lookup and also the conflicts to report. The sort has to come before the map is filled,
 * since reordering the list afterwards would make the stored positions wrong.
 */
#include "engine/content/ContentIndex.h"

#include <algorithm>
#include <system_error>

namespace engine {

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only A to Z change; bytes of non-ASCII letters pass through, so names differing in the
        // case of such a letter stay distinct.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::pair<std::string, std::string> SplitResourceName(std::string_view fileName) {
    // The double suffixes go first, because cutting at the last dot would turn "a.template.json"
    // into "a.template" and ".json". The size test is strict so the name never becomes empty: a
    // file called just ".asset.json" falls through and splits into ".asset" and ".json".
    for (std::string_view suffix : {std::string_view(".template.json"), std::string_view(".asset.json")}) {
        if (fileName.size() > suffix.size() &&
            ToLowerAscii(fileName.substr(fileName.size() - suffix.size())) == suffix) {
            return {std::string(fileName.substr(0, fileName.size() - suffix.size())),
                    std::string(fileName.substr(fileName.size() - suffix.size()))};
        }
    }
    std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {std::string(fileName), ""};
    return {std::string(fileName.substr(0, dot)), std::string(fileName.substr(dot))};
}

ContentIndex ContentIndex::Scan(const std::filesystem::path& folder, const std::string& displayRoot) {
    namespace fs = std::filesystem;
    ContentIndex index;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return index;

    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.') {
            // Skipping the entry alone would still descend into a hidden folder and index its
            // files.
            if (entry.is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (!entry.is_regular_file(ec) || name == "README.md") continue;

        fs::path rel = entry.path().lexically_relative(folder);
        auto [stem, extension] = SplitResourceName(name);
        std::string parent = rel.parent_path().generic_string();
        ResourceFile file;
        file.path = parent.empty() ? stem : parent + "/" + stem;
        file.extension = extension;
        file.file = entry.path();
        file.display = displayRoot.empty() ? rel.generic_string() : displayRoot + "/" + rel.generic_string();
        // The kind ignores case, so "X.ASSET.JSON" is a data asset, while the stored extension
        // keeps its spelling.
        std::string lowerExt = ToLowerAscii(extension);
        file.kind = lowerExt == ".template.json" ? ResourceKind::Template
                    : lowerExt == ".asset.json"  ? ResourceKind::DataAsset
                                                 : ResourceKind::Other;
        index.files_.push_back(std::move(file));
    }

    // Directory iteration has no fixed order; sorting by path and then extension makes lookups and
    // messages repeatable.
    std::sort(index.files_.begin(), index.files_.end(), [](const ResourceFile& a, const ResourceFile& b) {
        return a.path != b.path ? a.path < b.path : a.extension < b.extension;
    });
    for (std::size_t i = 0; i < index.files_.size(); ++i) {
        index.byLowerPath_[ToLowerAscii(index.files_[i].path)].push_back(i);
    }
    return index;
}

std::vector<const ResourceFile*> ContentIndex::Find(std::string_view path) const {
    std::vector<const ResourceFile*> out;
    auto it = byLowerPath_.find(ToLowerAscii(path));
    if (it == byLowerPath_.end()) return out;
    // The pointers refer to elements of `files_`, so they must not outlive the index's file list.
    for (std::size_t i : it->second) out.push_back(&files_[i]);
    // Exact spelling first; the rest keep path order (stable).
    std::stable_partition(out.begin(), out.end(), [path](const ResourceFile* f) { return f->path == path; });
    return out;
}

ContentErrors ContentIndex::Conflicts() const {
    ContentErrors errors;
    std::vector<std::string> keys;
    for (const auto& [key, list] : byLowerPath_) {
        if (list.size() > 1) keys.push_back(key);
    }
    // The hash map has no fixed order, so the keys are sorted to keep the report stable.
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
        const std::vector<std::size_t>& list = byLowerPath_.at(key);
        // Each later file is compared with the first one only, so three files under one key give
        // two errors.
        for (std::size_t j = 1; j < list.size(); ++j) {
            const ResourceFile& a = files_[list[0]];
            const ResourceFile& b = files_[list[j]];
            ContentError e;
            e.file = b.display;
            e.message = a.path == b.path ? "shares the resource path '" + b.path + "' with " + a.display
                                         : "resource path '" + b.path + "' differs only in letter case from '" +
                                               a.path + "' (" + a.display + ")";
            errors.push_back(std::move(e));
        }
    }
    return errors;
}

}  // namespace engine
