// sniper-save: inspects and edits save files ("sniper_relase", and the arcade's "arcede_relase").
//   sniper-save dump FILE        prints the save as JSON (members in file order, nested inline);
//                                an arcade save is printed as its own record
//   sniper-save new FILE         writes a new save with the defaults of a new player
//   sniper-save rewrite IN OUT   reads a save and writes it again
//   sniper-save load JSON OUT    writes a save from JSON as dump prints it; strict: a member the
//                                save does not have, a key twice or a number out of range is an
//                                error naming the member; JSON of the arcade record (as dump
//                                prints an arcade save) writes an arcade save
// A file that is not a readable save gives a message and exit status 1.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/io/IoLog.h"
#include "engine/io/JsonUtility.h"
#include "engine/io/Storage.h"
#include "engine/io/nrbf/Nrbf.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/SaveArcade.h"

namespace {

namespace fs = std::filesystem;
namespace nrbf = engine::io::nrbf;

constexpr engine::io::JsonOptions kJson{.prettyPrint = true, .allMembers = true, .strict = true};

int Fail(const std::string& message) {
    std::fprintf(stderr, "sniper-save: %s\n", message.c_str());
    return 1;
}

std::optional<std::string> ReadWhole(const fs::path& path, std::string& error) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        error = path.string() + ": " + ec.message();
        return std::nullopt;
    }
    if (size > SaveFile::ReadOptions().maxBytes) {
        error = path.string() + ": file too large (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = path.string() + ": cannot open it";
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    f.read(bytes.data(), static_cast<std::streamsize>(size));
    if (f.gcount() != static_cast<std::streamsize>(size) || f.peek() != std::char_traits<char>::eof()) {
        error = path.string() + ": cannot read it whole (changed while reading?)";
        return std::nullopt;
    }
    return bytes;
}

template <class Record>
std::optional<Record> ReadRecord(const std::string& bytes, std::string& error) {
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    auto read = nrbf::Read<Record>(data, SaveFile::ReadOptions());
    if (!read) {
        error = read.status.error;
        return std::nullopt;
    }
    return std::move(read.record);
}

std::optional<Save> ReadSave(const fs::path& path, std::string& error) {
    const auto bytes = ReadWhole(path, error);
    if (!bytes) return std::nullopt;
    auto save = ReadRecord<Save>(*bytes, error);
    if (!save) error = path.string() + " is not a readable save: " + error;
    return save;
}

/// Writes through the game's storage (temporary file in the same folder, synced, renamed over
/// the target), so a failed write leaves any old file as it was.
template <class Record>
bool WriteSave(const fs::path& path, const Record& save, std::string& error) {
    const fs::path name = path.filename();
    if (name.empty() || name == "." || name == "..") {
        error = path.string() + ": not a file name";
        return false;
    }
    // Any folder the user names: not the game's, so other programs' files there are left alone.
    engine::io::Storage::SetDataFolder(path.has_parent_path() ? path.parent_path() : fs::path("."),
                                       /*removeStaleTemporaries=*/false);
    const auto written = nrbf::WriteRecordFile(name.string(), save, SaveFile::WriteOptions());
    if (!written) error = written.message();
    return bool(written);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: sniper-save dump FILE\n"
                 "       sniper-save new FILE\n"
                 "       sniper-save rewrite IN OUT\n"
                 "       sniper-save load JSON OUT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Failures come back to us and are printed once, by Fail; the io log would print them again.
    engine::io::detail::SetIoLogSink([](engine::io::detail::IoLogLevel, std::string_view) {});
    if (args.empty()) return Usage();
    const std::string& command = args[0];
    std::string error;

    if (command == "dump" && args.size() == 2) {
        const auto bytes = ReadWhole(args[1], error);
        if (!bytes) return Fail(error);
        if (const auto save = ReadRecord<Save>(*bytes, error)) {
            std::printf("%s\n", engine::io::JsonUtility::ToJson(*save, kJson).c_str());
            return 0;
        }
        std::string arcadeError;
        if (const auto arcade = ReadRecord<SaveArcade>(*bytes, arcadeError)) {
            std::printf("%s\n", engine::io::JsonUtility::ToJson(*arcade, kJson).c_str());
            return 0;
        }
        return Fail(args[1] + " is not a readable save: " + error);
    }
    if (command == "new" && args.size() == 2) {
        return WriteSave(args[1], Save{}, error) ? 0 : Fail(error);
    }
    if (command == "rewrite" && args.size() == 3) {
        const auto save = ReadSave(args[1], error);
        if (!save) return Fail(error);
        return WriteSave(args[2], *save, error) ? 0 : Fail(error);
    }
    if (command == "load" && args.size() == 3) {
        const auto text = ReadWhole(args[1], error);
        if (!text) return Fail(error);
        auto save = engine::io::JsonUtility::FromJson<Save>(*text, kJson);
        if (save) return WriteSave(args[2], *save, error) ? 0 : Fail(error);
        // Strict reading tells the two records apart: each has members the other lacks.
        auto arcade = engine::io::JsonUtility::FromJson<SaveArcade>(*text, kJson);
        if (arcade) return WriteSave(args[2], *arcade, error) ? 0 : Fail(error);
        return Fail(args[1] + " is not a save in JSON: " + save.message() + " (as an arcade save: " + arcade.message() +
                    ")");
    }
    return Usage();
}
