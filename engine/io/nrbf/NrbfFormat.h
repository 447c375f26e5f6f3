#pragma once
// Record and type codes of the .NET binary formatter stream, and the type names its collections
// carry. Shared by the writer and the reader; not part of the public interface.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/Record.h"

namespace engine::io::nrbf::format {

/// Leading byte of every record in the stream.
enum class RecordCode : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

/// How a member's type is announced in a class record.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

/// Primitive type codes (only the ones with a fixed size are accepted by the reader).
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// Size in bytes of a fixed-size primitive; 0 for the ones we do not take.
constexpr int PrimitiveSize(std::uint8_t code) {
    switch (static_cast<PrimitiveType>(code)) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

/// Array shape code of BinaryArray; only single-dimension arrays are written or read.
inline constexpr std::uint8_t kArraySingle = 0;

/// The core library that the framework's own types live in.
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

inline std::string CoreQualified(std::string_view type) { return std::string(type).append(", ").append(kCoreLibrary); }
inline std::string GenericList(std::string_view qualifiedArgument) {
    return std::string("System.Collections.Generic.List`1[[").append(qualifiedArgument).append("]]");
}
inline std::string Int32BooleanPair() {
    return "System.Collections.Generic.KeyValuePair`2[[" + CoreQualified("System.Int32") + "],[" +
           CoreQualified("System.Boolean") + "]]";
}
inline std::string Int32BooleanDictionary() {
    return "System.Collections.Generic.Dictionary`2[[" + CoreQualified("System.Int32") + "],[" +
           CoreQualified("System.Boolean") + "]]";
}
inline std::string Int32Comparer() {
    return "System.Collections.Generic.GenericEqualityComparer`1[[" + CoreQualified("System.Int32") + "]]";
}
inline constexpr std::string_view kArrayList = "System.Collections.ArrayList";

/// How a member of the given description is announced in its class record.
struct MemberType {
    BinaryType binaryType = BinaryType::Primitive;
    std::uint8_t primitive = 0;  ///< Primitive, PrimitiveArray: the element code.
    std::string className;       ///< SystemClass, Class: the type name.
    bool inAssembly = false;     ///< Class: lives in the game's assembly (carries its library id).
};

inline MemberType MemberTypeOf(const MemberInfo& m, std::string_view assembly) {
    auto inGame = [&](std::string_view name) { return std::string(name).append(", ").append(assembly); };
    switch (m.kind) {
        case MemberKind::Int32:
            return {BinaryType::Primitive, std::uint8_t(PrimitiveType::Int32), {}, false};
        case MemberKind::Single:
            return {BinaryType::Primitive, std::uint8_t(PrimitiveType::Single), {}, false};
        case MemberKind::Boolean:
            return {BinaryType::Primitive, std::uint8_t(PrimitiveType::Boolean), {}, false};
        case MemberKind::String:
            return {BinaryType::String, 0, {}, false};
        case MemberKind::Enum:
            return {BinaryType::Class, 0, std::string(m.enumType), true};
        case MemberKind::Record:
            return {BinaryType::Class, 0, std::string(m.recordType().Name()), true};
        case MemberKind::RecordList:
            return {BinaryType::SystemClass, 0, GenericList(inGame(m.recordType().Name())), false};
        case MemberKind::EnumList:
            return {BinaryType::SystemClass, 0, GenericList(inGame(m.enumType)), false};
        case MemberKind::Int32List:
            return {BinaryType::SystemClass, 0, GenericList(CoreQualified("System.Int32")), false};
        case MemberKind::StringList:
            return {BinaryType::SystemClass, 0, GenericList(CoreQualified("System.String")), false};
        case MemberKind::BooleanArray:
            return {BinaryType::PrimitiveArray, std::uint8_t(PrimitiveType::Boolean), {}, false};
        case MemberKind::Int32Array:
            return {BinaryType::PrimitiveArray, std::uint8_t(PrimitiveType::Int32), {}, false};
        case MemberKind::StringArrayList:
            return {BinaryType::SystemClass, 0, std::string(kArrayList), false};
        case MemberKind::Int32BooleanDictionary:
            return {BinaryType::SystemClass, 0, Int32BooleanDictionary(), false};
    }
    return {};
}

/// Capacity a .NET list or ArrayList has after `count` single adds: 0, then 4, doubling.
inline std::int32_t GrownCapacity(std::size_t count) {
    if (count == 0) return 0;
    std::size_t c = 4;
    while (c < count) c *= 2;
    return static_cast<std::int32_t>(c);
}

/// Bucket count a .NET dictionary has after `count` single adds (its prime table).
inline std::int32_t GrownHashSize(std::size_t count) {
    if (count == 0) return 0;
    static constexpr std::int32_t primes[] = {
        3,      7,      11,     17,     23,     29,     37,     47,     59,     71,      89,      107,     131,
        163,    197,    239,    293,    353,    431,    521,    631,    761,    919,     1103,    1327,    1597,
        1931,   2333,   2801,   3371,   4049,   4861,   5839,   7013,   8419,   10103,   12143,   14591,   17519,
        21023,  25229,  30293,  36353,  43627,  52361,  62851,  75431,  90523,  108631,  130363,  156437,  187751,
        225307, 270371, 324449, 389357, 467237, 560689, 672827, 807403, 968897, 1162687, 1395263, 1674319, 2009191};
    auto prime = [](std::int64_t min) {
        for (auto p : primes)
            if (p >= min) return std::int64_t(p);
        return min | 1;
    };
    std::int64_t size = 3;
    while (std::int64_t(count) > size) size = prime(2 * size);
    return static_cast<std::int32_t>(size);
}

}  // namespace engine::io::nrbf::format
