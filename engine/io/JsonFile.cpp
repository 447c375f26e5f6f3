#include "engine/io/JsonFile.h"

namespace engine::io {

namespace {
// As many damaged copies as the save keeps.
constexpr int kDamagedFilesKept = 3;
}  // namespace

JsonFileRead JsonFile::Read(std::string_view name, JsonLimits limits, bool uniqueKeys) {
    JsonFileRead out;
    FileBytes file = Storage::Read(name, limits.maxBytes);
    switch (file.state) {
        case ReadState::Missing:
            return out;
        case ReadState::Failed:
            out.state = JsonFileState::Unreadable;
            out.error = std::move(file.error);
            // The caller's warning says the file is left alone for the run; the refused writes
            // that follow need not say it again.
            Storage::Protect(name, "it could not be read (" + out.error + ")", /*logRefusal=*/false);
            return out;
        case ReadState::TooLarge:
            out.state = JsonFileState::Damaged;
            out.error = "larger than " + ByteCountText(limits.maxBytes);
            return out;
        case ReadState::Read:
            break;
    }
    const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    auto json = ParseJson(text, limits, uniqueKeys);
    if (!json) {
        out.state = JsonFileState::Damaged;
        out.error = json.error();
        return out;
    }
    out.state = JsonFileState::Read;
    out.json = std::move(*json);
    return out;
}

std::string JsonFile::SetAside(std::string_view name) {
    const std::string aside = std::string(name) + ".bad";
    if (IoResult moved = Storage::MoveAside(name, aside, kDamagedFilesKept); !moved) {
        // Still in its place: the defaults must not be written over it either.
        Storage::Protect(name, "it is damaged and could not be moved aside");
        return "could not move it aside (" + moved.error + ")";
    }
    return "moved aside to " + aside;
}

}  // namespace engine::io
