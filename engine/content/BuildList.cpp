/*
 * Reads the list of scenes in a build from build.json and answers lookups by index, name or path.
 * Load fetches the text and hands it to Parse, which checks each entry against those already
 * accepted, using the same lookups that callers use later. Problems are appended to the caller's
 * error list, and a list is returned only if the call added none.
 */
#include "engine/content/BuildList.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

std::string BuildList::SceneNameFromPath(std::string_view path) {
    std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    constexpr std::string_view sceneSuffix = ".scene.json";
    // "levels/Main.scene.json" gives "Main". The double suffix is tested first, because cutting at
    // the last dot would leave "Main.scene".
    if (name.size() > sceneSuffix.size() && name.substr(name.size() - sceneSuffix.size()) == sceneSuffix) {
        return std::string(name.substr(0, name.size() - sceneSuffix.size()));
    }
    std::size_t dot = name.rfind('.');
    // A dot in first place is kept, so a name such as ".hidden" does not become empty.
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

std::optional<BuildList> BuildList::Parse(std::string_view text, const std::string& file, ContentErrors& errors) {
    // The caller's list may already hold errors from elsewhere, so success is judged by growth,
    // not by emptiness.
    const std::size_t before = errors.size();
    auto fail = [&](std::string message) { errors.push_back({file, "", "", "", std::move(message)}); };

    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        fail(std::string("invalid JSON: ") + e.what());
        return std::nullopt;
    }
    if (!root.is_object()) {
        fail("expected an object with \"scenes\"");
        return std::nullopt;
    }
    for (const auto& [key, value] : root.items()) {
        // An unknown key fails the parse but does not end it, so one run can report several
        // mistakes.
        if (key != "scenes") fail("unknown key '" + key + "'");
    }
    auto scenes = root.find("scenes");
    if (scenes == root.end() || !scenes->is_array()) {
        fail("\"scenes\" must be an array");
        return std::nullopt;
    }

    BuildList list;
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const nlohmann::json& item = (*scenes)[i];
        std::string where = "scene #" + std::to_string(i) + ": ";
        if (!item.is_object()) {
            fail(where + "expected an object");
            continue;
        }
        BuildEntry entry;
        bool ok = true;
        for (const auto& [key, value] : item.items()) {
            if (key == "index") {
                // The range is checked as long long before the value is narrowed to int, so an
                // oversized number is not cut down into a valid-looking index.
                if (!value.is_number_integer() || value.get<long long>() < 0 ||
                    value.get<long long>() > MaxBuildIndex) {
                    fail(where + "\"index\" must be a whole number from 0 to " + std::to_string(MaxBuildIndex));
                    ok = false;
                } else {
                    entry.buildIndex = value.get<int>();
                }
            } else if (key == "path") {
                if (!value.is_string() || value.get<std::string>().empty()) {
                    fail(where + "\"path\" must be a non-empty string");
                    ok = false;
                } else {
                    entry.path = value.get<std::string>();
                }
            } else {
                fail(where + "unknown key '" + key + "'");
                ok = false;
            }
        }
        if (entry.path.empty()) {
            // Reported only if the entry has no error yet; otherwise a path of the wrong type
            // would be named twice.
            if (ok) fail(where + "\"path\" is missing");
            continue;
        }
        if (!ok) continue;
        entry.name = SceneNameFromPath(entry.path);
        if (entry.buildIndex >= 0 && list.ByIndex(entry.buildIndex)) {
            fail(where + "build index " + std::to_string(entry.buildIndex) + " is used twice");
            continue;
        }
        // "a/Main.scene.json" and "b/Main.scene.json" both give the name "Main", so the second is
        // refused: ByName could only ever find the first.
        if (list.ByName(entry.name)) {
            fail(where + "scene name '" + entry.name + "' is used twice");
            continue;
        }
        list.entries_.push_back(std::move(entry));
    }
    if (errors.size() != before) return std::nullopt;
    return list;
}

std::optional<BuildList> BuildList::Load(const std::filesystem::path& folder, const std::string& displayRoot,
                                         ContentErrors& errors) {
    // Messages show this path, while the file itself is opened under the real folder.
    std::string display = displayRoot.empty() ? "build.json" : displayRoot + "/build.json";
    std::ifstream in(folder / "build.json", std::ios::binary);
    if (!in) {
        errors.push_back({display, "", "", "", "cannot read the build list"});
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), display, errors);
}

const BuildEntry* BuildList::ByIndex(int buildIndex) const {
    // A negative index matches nothing, not even an entry whose own index is negative.
    if (buildIndex < 0) return nullptr;
    for (const BuildEntry& e : entries_) {
        if (e.buildIndex == buildIndex) return &e;
    }
    return nullptr;
}

const BuildEntry* BuildList::ByName(std::string_view nameOrPath) const {
    for (const BuildEntry& e : entries_) {
        // The pointer leads into the list's own entries, so it must not be used after the list is
        // gone.
        if (e.name == nameOrPath || e.path == nameOrPath) return &e;
    }
    return nullptr;
}

std::string BuildList::ScenePathByBuildIndex(int buildIndex) const {
    const BuildEntry* e = ByIndex(buildIndex);
    // Parse refuses empty paths, so an empty result can only mean that no scene has this index.
    return e ? e->path : std::string();
}

}  // namespace engine
