#include "engine/io/nrbf/RecordFile.h"

#include "engine/io/IoLog.h"
#include "engine/io/JsonNesting.h"

namespace engine::io::nrbf {

std::string DamagedFileName(std::string_view name) { return std::string(name) + ".bad"; }

FileReadStatus ReadRecordFile(std::string_view name, const RecordType& type, void* record, const ReadOptions& options) {
    FileReadStatus status;
    if (!Storage::PathFor(name)) return status;

    // The size is checked before reading, so a huge file costs no memory.
    Result<std::vector<std::uint8_t>> file = Storage::Read(name, options.maxBytes);
    switch (file.code()) {
        case ErrorCode::NotFound:
            return status;
        case ErrorCode::TooLarge:
            status.error = std::move(file).error().message;
            break;
        case ErrorCode::None:
            if (ReadStatus read = ReadInto(*file, type, record, options); !read) {
                status.error = std::move(read.error);
            } else {
                status.outcome = FileOutcome::Loaded;
                return status;
            }
            break;
        default: {
            status.outcome = FileOutcome::Unreadable;
            status.error = std::move(file).error().message;
            Storage::Protect(name, "it could not be read (" + status.error + ")");
            detail::IoLog(detail::IoLogLevel::Warning,
                          "the file \"" + std::string(name) + "\" could not be read (" + status.error +
                              "); it is left in place and will not be written over in this run, going on as if it "
                              "were missing");
            return status;
        }
    }

    status.outcome = FileOutcome::Damaged;
    const std::string aside = DamagedFileName(name);
    const Result<void> moved = Storage::MoveAside(name, aside, kDamagedFilesKept);
    std::string message = "the file \"" + std::string(name) + "\" is damaged (" + status.error + "); ";
    message += moved ? "moved aside as \"" + aside + "\", going on as if it were missing"
                     : "could not move it aside (" + moved.message() + "), going on as if it were missing";
    detail::IoLog(detail::IoLogLevel::Warning, message);
    return status;
}

Result<void> WriteRecordFile(std::string_view name, const RecordType& type, const void* record,
                             const WriteOptions& options) {
    const std::vector<std::uint8_t> bytes = Write(type, record, options);
    if (bytes.size() > options.maxBytes) {
        std::string message = "did not write \"" + std::string(name) + "\": the record takes " +
                              std::to_string(bytes.size()) + " bytes, more than the " +
                              ByteCountText(options.maxBytes) + " a read takes; the previous file is kept";
        detail::IoLog(detail::IoLogLevel::Error, message);
        return Fail(ErrorCode::TooLarge, std::move(message));
    }
    return Storage::WriteBytes(name, bytes);
}

}  // namespace engine::io::nrbf
