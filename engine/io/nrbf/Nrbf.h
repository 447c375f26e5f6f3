#pragma once
// Writer and reader of the .NET binary formatter stream (MS-NRBF) for described records
// (engine/io/Record.h). The layout is the one the .NET runtime's BinaryFormatter produces for the
// same classes, so files are interchangeable with it: header, one library record naming the game's
// assembly, a class record with member names and types for the first object of each class and a
// class-with-id record after that, strings as string objects (repeated text as references),
// objects by reference written after their owner, enums inline as a class with "value__", lists,
// array lists and dictionaries with the runtime's own members (_items/_size/_version; Version,
// Comparer, HashSize, KeyValuePairs), null runs in arrays, and the end record.
//
// The reader is a strict schema reader, not an object instantiator: it parses the whole stream
// with bounds checks on every length, count and id, then maps the root onto the expected record,
// accepting only the described classes (by name and assembly) and the collection types their
// members use. Members are matched by name; members the stream lacks keep the values the record's
// constructor gave them; a member the record does not describe, a type that does not match, a
// dangling reference or anything malformed is an error. Nothing it reads can make it crash or
// allocate without bound (see ReadOptions), and running out of memory is an error, not a throw.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Record.h"

namespace engine::io::nrbf {

/// The assembly that our record classes are announced in, unless a caller picks another.
inline constexpr std::string_view kDefaultAssembly =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// Longest stream a read takes by default, and so the longest a record file is written.
inline constexpr std::size_t kMaxStreamBytes = 16u << 20;

/// Settings of a write.
struct WriteOptions {
    std::string_view assemblyName = kDefaultAssembly;  ///< Name in the library record.
    /// Longest stream a record file is written with (WriteRecordFile): the reader's limit, so a
    /// file the game writes is never one its next start refuses as damaged.
    std::size_t maxBytes = kMaxStreamBytes;
};

/// Settings and limits of a read.
struct ReadOptions {
    std::string_view assemblyName = kDefaultAssembly;  ///< Only classes of this assembly are taken.
    std::size_t maxBytes = kMaxStreamBytes;            ///< Longer input is refused before parsing.
    std::size_t maxElements = 1u << 20;                ///< Member values, array elements and mapped objects, each.
    /// Bytes the read may build in memory: texts (each reference to a shared text costs its
    /// length again, as the copy does), list and array storage, nested records. A stream is
    /// small next to what it can describe by reference, so this bounds the memory, not maxBytes.
    std::size_t maxMaterialBytes = 64u << 20;
    int maxDepth = 64;  ///< Nesting of inline objects and of mapped records.
};

/// Why a read failed.
enum class ReadFailure : std::uint8_t {
    None,
    Malformed,  ///< Not a well-formed stream, or a limit was hit.
    WrongRoot,  ///< Well formed, but the root object is not the expected class.
    Mismatch,   ///< The root is right but the graph does not fit the record description.
};

/// Outcome of ReadInto.
struct ReadStatus {
    ReadFailure failure = ReadFailure::None;
    std::string error;      ///< What went wrong, for the log; empty when ok.
    std::string rootClass;  ///< The root object's class name when the stream got that far.
    explicit operator bool() const { return failure == ReadFailure::None; }
};

/// Serializes the record graph rooted at `record` (an object of the class `type` describes).
std::vector<std::uint8_t> Write(const RecordType& type, const void* record, const WriteOptions& options = {});

/// Reads a stream whose root must be of class `type` into `record`, which the caller has
/// default-constructed. On failure `record` may be partly overwritten.
ReadStatus ReadInto(std::span<const std::uint8_t> bytes, const RecordType& type, void* record,
                    const ReadOptions& options = {});

/// Serializes a described record.
template <class T>
std::vector<std::uint8_t> Write(const T& record, const WriteOptions& options = {}) {
    return Write(RecordTypeOf<T>(), &record, options);
}

/// A record read from a stream, or why none could be read.
template <class T>
struct ReadResult {
    std::optional<T> record;  ///< Set on success.
    ReadStatus status;
    explicit operator bool() const { return record.has_value(); }
};

/// Reads a described record: a default-constructed T with the stream's members laid over it.
template <class T>
ReadResult<T> Read(std::span<const std::uint8_t> bytes, const ReadOptions& options = {}) {
    ReadResult<T> result;
    T record{};
    result.status = ReadInto(bytes, RecordTypeOf<T>(), &record, options);
    if (result.status) result.record.emplace(std::move(record));
    return result;
}

}  // namespace engine::io::nrbf
