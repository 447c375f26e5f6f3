#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

/// What a file under the resources folder holds, told by its suffix.
enum class ResourceKind {
    Template,   ///< "x.template.json": one root object, loaded as a GameObject template.
    DataAsset,  ///< "x.asset.json": a data asset naming its class and field values.
    Other,      ///< Any other file: text by default; registered loaders (audio) claim theirs by extension.
};

/// One file under the resources folder.
struct ResourceFile {
    std::string path;       ///< Resource path as spelled on disk, without suffix: "sound/Hero_riffle/Riffle_shoot".
    std::string extension;  ///< Suffix cut from the name: ".template.json", ".asset.json", ".json", ".wav", or "".
    std::filesystem::path file;  ///< Full path of the file.
    std::string display;         ///< Name used in messages, e.g. "content/resources/json/contracts.json".
    ResourceKind kind = ResourceKind::Other;
};

/// Lower-cases ASCII letters; resource paths are matched with it.
std::string ToLowerAscii(std::string_view text);

/// Splits a file name into resource name and suffix: "a.template.json" -> {"a", ".template.json"},
/// "b.wav" -> {"b", ".wav"}, "c" -> {"c", ""}.
std::pair<std::string, std::string> SplitResourceName(std::string_view fileName);

/// The files under one resources folder, found by resource path without regard to letter case
/// (the game spells one sound path two ways).
class ContentIndex {
public:
    ContentIndex() = default;

    /// Scans `folder` recursively; names in messages start with `displayRoot`. Hidden files
    /// (leading '.') and README.md files are skipped. A missing folder gives an empty index.
    static ContentIndex Scan(const std::filesystem::path& folder, const std::string& displayRoot);

    /// Files whose resource path equals `path` ignoring case: the exact spelling first, then by
    /// path. Empty when there is none.
    std::vector<const ResourceFile*> Find(std::string_view path) const;

    /// Every file, sorted by path.
    const std::vector<ResourceFile>& files() const { return files_; }

    /// One error per pair of files whose resource paths differ only in letter case (or are equal,
    /// e.g. "x.json" beside "x.template.json"): a load by that path could pick either.
    ContentErrors Conflicts() const;

private:
    std::vector<ResourceFile> files_;
    std::unordered_map<std::string, std::vector<std::size_t>> byLowerPath_;
};

}  // namespace engine
