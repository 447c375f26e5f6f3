#include "engine/io/JsonFile.h"

namespace engine::io {

namespace {
// As many damaged copies as the save keeps.
constexpr int kDamagedFilesKept = 3;
}  // namespace

JsonFileRead JsonFile::Read(std::string_view name, JsonLimits limits, bool uniqueKeys) {
    JsonFileRead out;
    Result<std::vector<std::uint8_t>> file = Storage::Read(name, limits.maxBytes);
    switch (file.code()) {
        case ErrorCode::None:
            break;
        case ErrorCode::NotFound:
            return out;
        case ErrorCode::TooLarge:
            out.state = JsonFileState::Damaged;
            out.error = "larger than " + ByteCountText(limits.maxBytes);
            return out;
        default:
            out.state = JsonFileState::Unreadable;
            out.error = std::move(file).error().message;
            // The caller's warning says the file is left alone for the run; the refused writes
            // that follow need not say it again.
            Storage::Protect(name, "it could not be read (" + out.error + ")", /*logRefusal=*/false);
            return out;
    }
    const std::string_view text(reinterpret_cast<const char*>(file->data()), file->size());
    auto json = ParseJson(text, limits, uniqueKeys);
    if (!json) {
        out.state = JsonFileState::Damaged;
        out.error = json.message();
        return out;
    }
    out.state = JsonFileState::Read;
    out.json = std::move(*json);
    return out;
}

std::string JsonFile::SetAside(std::string_view name) {
    const std::string aside = std::string(name) + ".bad";
    if (Result<void> moved = Storage::MoveAside(name, aside, kDamagedFilesKept); !moved) {
        // Still in its place: the defaults must not be written over it either.
        Storage::Protect(name, "it is damaged and could not be moved aside");
        return "could not move it aside (" + moved.message() + ")";
    }
    return "moved aside to " + aside;
}

}  // namespace engine::io
