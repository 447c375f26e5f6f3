#include "engine/io/nrbf/RecordFile.h"

#include <filesystem>
#include <system_error>

#include "engine/io/IoLog.h"

namespace engine::io::nrbf {

std::string DamagedFileName(std::string_view name) { return std::string(name) + ".bad"; }

FileReadStatus ReadRecordFile(std::string_view name, const RecordType& type, void* record,
                              const ReadOptions& options) {
    FileReadStatus status;
    const auto path = Storage::PathFor(name);
    if (!path || !Storage::Exists(name)) return status;

    // The size is checked before reading, so a huge file costs no memory.
    std::error_code ec;
    const auto size = std::filesystem::file_size(*path, ec);
    if (ec) {
        status.error = "cannot read its size: " + ec.message();
    } else if (size > options.maxBytes) {
        status.error = "file too large (" + std::to_string(size) + " bytes)";
    } else if (auto bytes = Storage::ReadBytes(name); !bytes) {
        status.error = "cannot read it";
    } else if (ReadStatus read = ReadInto(*bytes, type, record, options); !read) {
        status.error = std::move(read.error);
    } else {
        status.outcome = FileOutcome::Loaded;
        return status;
    }

    status.outcome = FileOutcome::Damaged;
    const std::string aside = DamagedFileName(name);
    const IoResult moved = Storage::MoveAside(name, aside);
    std::string message = "the file \"" + std::string(name) + "\" is damaged (" + status.error + "); ";
    message += moved ? "moved aside as \"" + aside + "\", going on as if it were missing"
                     : "could not move it aside (" + moved.error + "), going on as if it were missing";
    detail::IoLog(detail::IoLogLevel::Warning, message);
    return status;
}

IoResult WriteRecordFile(std::string_view name, const RecordType& type, const void* record,
                         const WriteOptions& options) {
    const auto bytes = Write(type, record, options);
    IoResult result = Storage::WriteBytes(name, bytes);
    if (!result)
        detail::IoLog(detail::IoLogLevel::Error, "could not write \"" + std::string(name) + "\": " + result.error);
    return result;
}

}  // namespace engine::io::nrbf
