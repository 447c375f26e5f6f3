#pragma once
// A described record kept whole in one file of the data folder in the binary formatter layout.

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Record.h"
#include "engine/io/Storage.h"
#include "engine/io/nrbf/Nrbf.h"

namespace engine::io::nrbf {

/// How reading a record file went.
enum class FileOutcome : std::uint8_t {
    Loaded,      ///< The file was there and held the record.
    Missing,     ///< No such file.
    Unreadable,  ///< The file is there but could not be read (permissions, an I/O error, no file
                 ///< handles): it is left in place, a warning logged, and storage refuses to write
                 ///< over it for the rest of the run (Storage::Protect), so its progress survives.
    Damaged,     ///< The file was read but is damaged, too large or of another class; it has been
                 ///< moved aside as name + ".bad" (older ones kept as ".bad.1", ".bad.2") and a
                 ///< warning logged.
};

/// How many damaged files are kept beside the original (".bad", ".bad.1", ...).
inline constexpr int kDamagedFilesKept = 3;

/// Outcome of ReadRecordFile.
struct FileReadStatus {
    FileOutcome outcome = FileOutcome::Missing;
    std::string error;  ///< Why the file was unreadable or damaged; empty otherwise.
};

/// Name a damaged file is moved to.
std::string DamagedFileName(std::string_view name);

/// Reads file `name` of the data folder into `record` (default-constructed by the caller). On
/// anything but Loaded the record may be partly overwritten: callers start again from a new one.
FileReadStatus ReadRecordFile(std::string_view name, const RecordType& type, void* record,
                              const ReadOptions& options = {});

/// Writes the whole record to file `name` atomically (see Storage): on failure (logged) the
/// previous file stays as it was. A record whose stream is longer than `options.maxBytes` (what a
/// read takes) is refused unwritten (ErrorCode::TooLarge); the other codes are Storage's.
Result<void> WriteRecordFile(std::string_view name, const RecordType& type, const void* record,
                             const WriteOptions& options = {});

/// A record read from a file, or why there is none.
template <class T>
struct FileRead {
    std::optional<T> record;  ///< Set when Loaded.
    FileReadStatus status;
};

template <class T>
FileRead<T> ReadRecordFile(std::string_view name, const ReadOptions& options = {}) {
    FileRead<T> result;
    T record{};
    result.status = ReadRecordFile(name, RecordTypeOf<T>(), &record, options);
    if (result.status.outcome == FileOutcome::Loaded) result.record.emplace(std::move(record));
    return result;
}

template <class T>
Result<void> WriteRecordFile(std::string_view name, const T& record, const WriteOptions& options = {}) {
    return WriteRecordFile(name, RecordTypeOf<T>(), &record, options);
}

}  // namespace engine::io::nrbf
