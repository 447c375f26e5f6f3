#pragma once
// Saved records describe their members once; every serializer walks that one description.
//
// A record is a plain C++ class with a static Describe function:
//
//     class EquipForQueue {
//     public:
//         enum class EquipTypeEnum : std::int32_t { GUN = 0, SKIN = 1 };
//         friend constexpr std::string_view RecordTypeName(EquipTypeEnum) {
//             return "EquipForQueue+EquipTypeEnum";
//         }
//         EquipTypeEnum EquipType{};
//         std::int32_t Id = 0;
//         static void Describe(engine::io::RecordInfo<EquipForQueue>& r) {
//             r.Name("EquipForQueue");
//             r.Member("EquipType", &EquipForQueue::EquipType);
//             r.Member("Id", &EquipForQueue::Id);
//         }
//     };
//
// Members are listed in declaration order; that order is the order in the files. The member's
// C++ type picks its kind (see MemberKind); the nullable .NET reference types map to
// std::optional. Enums need an underlying type of std::int32_t and a RecordTypeName function found
// by argument-dependent lookup (a hidden friend next to a nested enum works) giving the .NET type
// name, nested types joined with "+". Records must be default-constructible: readers build a
// default record and overwrite the members the input carries, so absent members keep the
// constructor's values.
//
// RecordTypeOf<T>() gives the type-erased table built from Describe. A walker (binary writer and
// reader, JSON, the save inspector) iterates MemberInfo entries and switches on the kind; the C++
// type behind each kind is fixed (listed at MemberKind), so MemberInfo::Value<V>(object) is the
// access for all kinds except Enum, EnumList, Record and RecordList, which go through the helpers on
// MemberInfo because their C++ type depends on the record.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::io {

/// System.Collections.Generic.List`1: an ordered, growable list. A distinct type from
/// std::vector (which stands for a .NET array) so the description can tell them apart.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
};

/// System.Collections.ArrayList holding texts only (the one use the game has).
class ArrayList : public std::vector<std::string> {
public:
    using std::vector<std::string>::vector;
};

/// System.Collections.Generic.Dictionary`2 whose enumeration is insertion order. Entries are
/// only ever added or changed, never removed, which is when .NET's own order is insertion order.
/// Lookups are linear: the dictionaries the game keeps hold a handful of entries.
template <class K, class V>
class Dictionary {
public:
    using Entry = std::pair<K, V>;

    /// Adds the entry; false (and no change) when the key is already there.
    bool Add(const K& key, V value) {
        if (Find(key)) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    /// Sets the value of the key, appending the key when it is new.
    void Set(const K& key, V value) {
        if (V* v = Find(key))
            *v = std::move(value);
        else
            entries_.emplace_back(key, std::move(value));
    }
    /// The value of the key, or null.
    V* Find(const K& key) {
        for (auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    [[nodiscard]] const V* Find(const K& key) const { return const_cast<Dictionary*>(this)->Find(key); }
    [[nodiscard]] bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    /// The value of the key, appending it with a default value when it is new.
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        return entries_.emplace_back(key, V{}).second;
    }
    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.end(); }
    bool operator==(const Dictionary&) const = default;

private:
    std::vector<Entry> entries_;
};

/// A nullable .NET string.
using NullableString = std::optional<std::string>;

/// What a member holds, with the C++ member type behind it. "?" means std::optional<...> (null
/// when empty). Names in brackets are the .NET types the binary files carry.
enum class MemberKind : std::uint8_t {
    Int32,                   ///< std::int32_t [System.Int32]
    Single,                  ///< float [System.Single]
    Boolean,                 ///< bool [System.Boolean]
    String,                  ///< NullableString [System.String]
    Enum,                    ///< an enum with std::int32_t underlying type [a .NET enum, member "value__"]
    Record,                  ///< std::optional<U>, U a described record [a class]
    RecordList,              ///< std::optional<List<U>> [List`1 of a class]
    EnumList,                ///< std::optional<List<E>> [List`1 of an enum]
    Int32List,               ///< std::optional<List<std::int32_t>> [List`1 of System.Int32]
    StringList,              ///< std::optional<List<std::string>> [List`1 of System.String], no null items
    BooleanArray,            ///< std::optional<std::vector<bool>> [System.Boolean[]]
    Int32Array,              ///< std::optional<std::vector<std::int32_t>> [System.Int32[]]
    StringArrayList,         ///< std::optional<ArrayList> [System.Collections.ArrayList of strings]
    Int32BooleanDictionary,  ///< std::optional<Dictionary<std::int32_t, bool>> [Dictionary`2]
};

/// Name of a kind, for messages.
constexpr std::string_view MemberKindName(MemberKind k) {
    constexpr std::string_view names[] = {"Int32",
                                          "Single",
                                          "Boolean",
                                          "String",
                                          "Enum",
                                          "Record",
                                          "RecordList",
                                          "EnumList",
                                          "Int32List",
                                          "StringList",
                                          "BooleanArray",
                                          "Int32Array",
                                          "StringArrayList",
                                          "Int32BooleanDictionary"};
    return names[static_cast<std::size_t>(k)];
}

class RecordType;
struct MemberInfo;
template <class T>
const RecordType& RecordTypeOf();

namespace detail {

/// Operations on a std::optional<U> (Record) or std::optional<List<U>> (RecordList, EnumList)
/// member without knowing U. `value` is the address of the optional.
struct NullableOps {
    bool (*hasValue)(const void* value);
    void (*reset)(void* value);
    /// Makes the optional hold a default U (record) or an empty list; returns the U or list.
    void* (*emplace)(void* value);
    /// The held U or list; only when hasValue.
    void* (*get)(void* value);
    /// Lists only: number of elements, element address, resize (new elements default).
    std::size_t (*size)(const void* value);
    void* (*at)(void* value, std::size_t index);
    void (*resize)(void* value, std::size_t count);
};

template <class O>
struct NullableOpsFor {
    using Held = typename O::value_type;
    static bool HasValue(const void* v) { return static_cast<const O*>(v)->has_value(); }
    static void Reset(void* v) { static_cast<O*>(v)->reset(); }
    static void* Emplace(void* v) { return &static_cast<O*>(v)->emplace(); }
    static void* Get(void* v) { return &**static_cast<O*>(v); }
    static std::size_t Size(const void* v) {
        if constexpr (requires(const Held& h) { h.size(); })
            return (**static_cast<const O*>(v)).size();
        else
            return 0;
    }
    static void* At(void* v, std::size_t i) {
        if constexpr (requires(Held & h) { h.data(); })
            return &(**static_cast<O*>(v))[i];
        else
            return nullptr;
    }
    static void Resize(void* v, std::size_t n) {
        if constexpr (requires(Held & h) { h.resize(n); }) (**static_cast<O*>(v)).resize(n);
    }
    static constexpr NullableOps ops{&HasValue, &Reset, &Emplace, &Get, &Size, &At, &Resize};
};

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<List<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Held = T;
};

template <class T>
concept DescribedRecord = std::is_class_v<T> && std::is_default_constructible_v<T> && requires {
    &T::Describe;
};

template <class E>
concept RecordEnum = std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, std::int32_t>;

}  // namespace detail

/// One member of a record: its name in the files, its kind and how to reach it in an object.
struct MemberInfo {
    std::string_view name;      ///< Field name in the files (as the game spells it).
    MemberKind kind{};          ///< What it holds; fixes the C++ type (see MemberKind).
    bool isPublic = true;       ///< False for private fields: binary files carry them, JSON not.
    std::string_view enumType;  ///< Enum, EnumList: the enum's .NET type name ("A+B").
    /// Record, RecordList: the element record's table (a function, so tables may refer to each
    /// other before they are built).
    const RecordType& (*recordType)() = nullptr;
    /// Record, RecordList, EnumList: operations on the optional without knowing its type.
    const detail::NullableOps* nullable = nullptr;

    /// Address of this member inside `object` (a pointer to the record).
    void* Address(void* object) const { return address_(object, pointer_); }
    const void* Address(const void* object) const { return address_(const_cast<void*>(object), pointer_); }

    /// The member as its fixed C++ type V (see MemberKind). Unchecked: V must match the kind.
    template <class V>
    V& Value(void* object) const {
        return *static_cast<V*>(Address(object));
    }
    template <class V>
    const V& Value(const void* object) const {
        return *static_cast<const V*>(Address(object));
    }

    /// Enum: the value as its 32-bit integer.
    std::int32_t GetEnum(const void* object) const { return LoadInt(Address(object)); }
    void SetEnum(void* object, std::int32_t v) const { StoreInt(Address(object), v); }

    /// Record, RecordList, EnumList: whether the member is non-null.
    bool HasValue(const void* object) const { return nullable->hasValue(Address(object)); }
    void SetNull(void* object) const { nullable->reset(Address(object)); }
    /// Record: the nested record (null when the member is null). RecordList/EnumList: the list.
    void* Get(void* object) const {
        void* a = Address(object);
        return nullable->hasValue(a) ? nullable->get(a) : nullptr;
    }
    const void* Get(const void* object) const { return Get(const_cast<void*>(object)); }
    /// Record: replaces the member by a default record and returns it. Lists: an empty list.
    void* Emplace(void* object) const { return nullable->emplace(Address(object)); }
    /// RecordList, EnumList: number of elements of a non-null list.
    std::size_t ListSize(const void* object) const { return nullable->size(Address(object)); }
    /// RecordList: address of element i (a record). EnumList: address of enum element i.
    void* ListAt(void* object, std::size_t i) const { return nullable->at(Address(object), i); }
    const void* ListAt(const void* object, std::size_t i) const {
        return nullable->at(const_cast<void*>(Address(object)), i);
    }
    /// RecordList, EnumList: resizes a non-null list; new elements are default records / 0.
    void ListResize(void* object, std::size_t n) const { nullable->resize(Address(object), n); }
    /// EnumList: element i as its integer.
    std::int32_t GetEnumAt(const void* object, std::size_t i) const { return LoadInt(ListAt(object, i)); }
    void SetEnumAt(void* object, std::size_t i, std::int32_t v) const { StoreInt(ListAt(object, i), v); }

private:
    template <class T>
    friend class RecordInfo;
    static std::int32_t LoadInt(const void* p) {
        std::int32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    static void StoreInt(void* p, std::int32_t v) { std::memcpy(p, &v, 4); }

    void* (*address_)(void* object, const unsigned char* pointer) = nullptr;
    alignas(std::max_align_t) unsigned char pointer_[2 * sizeof(void*)] = {};  // the member pointer
};

/// The description of one record class: its .NET class name and its members in order.
class RecordType {
public:
    /// Full .NET class name, nested classes joined with "+" ("Outer+Inner").
    [[nodiscard]] std::string_view Name() const { return name_; }
    [[nodiscard]] std::span<const MemberInfo> Members() const { return members_; }
    /// The member of that name, or null.
    [[nodiscard]] const MemberInfo* Find(std::string_view memberName) const {
        for (const auto& m : members_)
            if (m.name == memberName) return &m;
        return nullptr;
    }
    /// Identity of the C++ class (tables are unique per class).
    [[nodiscard]] const void* Id() const { return this; }
    /// sizeof the C++ class: what one more record in memory costs at least.
    [[nodiscard]] std::size_t Size() const { return size_; }

private:
    template <class T>
    friend class RecordInfo;
    std::string_view name_;
    std::size_t size_ = 0;
    std::vector<MemberInfo> members_;
};

/// The builder a record's Describe fills. Names passed in must outlive the program (literals).
template <class T>
class RecordInfo {
public:
    explicit RecordInfo(RecordType& type) : type_(type) { type_.size_ = sizeof(T); }

    /// The record's .NET class name.
    void Name(std::string_view name) { type_.name_ = name; }

    /// A public member; the kind follows from the member's type.
    template <class M>
    void Member(std::string_view name, M T::*pointer) {
        Add(name, pointer, true, {});
    }
    /// A public enum (or enum list) member with an explicit .NET enum type name.
    template <class M>
    void Member(std::string_view name, M T::*pointer, std::string_view enumType) {
        Add(name, pointer, true, enumType);
    }
    /// A private field: the binary files carry it, the plain-record JSON does not.
    template <class M>
    void Private(std::string_view name, M T::*pointer) {
        Add(name, pointer, false, {});
    }

private:
    template <class M>
    static void* AddressOf(void* object, const unsigned char* stored) {
        M T::*pointer;
        std::memcpy(&pointer, stored, sizeof pointer);
        return &(static_cast<T*>(object)->*pointer);
    }

    template <class M>
    void Add(std::string_view name, M T::*pointer, bool isPublic, std::string_view enumType) {
        static_assert(sizeof(pointer) <= sizeof(MemberInfo::pointer_));
        MemberInfo m;
        m.name = name;
        m.isPublic = isPublic;
        m.kind = KindOf<M>();
        if constexpr (detail::RecordEnum<M>) {
            m.enumType = enumType.empty() ? std::string_view(RecordTypeName(M{})) : enumType;
        } else if constexpr (detail::IsOptional<M>::value) {
            using Held = typename detail::IsOptional<M>::Held;
            if constexpr (detail::DescribedRecord<Held>) {
                m.recordType = &RecordTypeOf<Held>;
                m.nullable = &detail::NullableOpsFor<M>::ops;
            } else if constexpr (detail::IsList<Held>::value) {
                using E = typename detail::IsList<Held>::Element;
                if constexpr (detail::DescribedRecord<E>) {
                    m.recordType = &RecordTypeOf<E>;
                    m.nullable = &detail::NullableOpsFor<M>::ops;
                } else if constexpr (detail::RecordEnum<E>) {
                    m.enumType = enumType.empty() ? std::string_view(RecordTypeName(E{})) : enumType;
                    m.nullable = &detail::NullableOpsFor<M>::ops;
                }
            }
        }
        m.address_ = &AddressOf<M>;
        std::memcpy(m.pointer_, &pointer, sizeof pointer);
        type_.members_.push_back(m);
    }

    template <class M>
    static constexpr MemberKind KindOf() {
        if constexpr (std::is_same_v<M, std::int32_t>)
            return MemberKind::Int32;
        else if constexpr (std::is_same_v<M, float>)
            return MemberKind::Single;
        else if constexpr (std::is_same_v<M, bool>)
            return MemberKind::Boolean;
        else if constexpr (std::is_same_v<M, NullableString>)
            return MemberKind::String;
        else if constexpr (detail::RecordEnum<M>)
            return MemberKind::Enum;
        else if constexpr (std::is_same_v<M, std::optional<std::vector<bool>>>)
            return MemberKind::BooleanArray;
        else if constexpr (std::is_same_v<M, std::optional<std::vector<std::int32_t>>>)
            return MemberKind::Int32Array;
        else if constexpr (std::is_same_v<M, std::optional<List<std::int32_t>>>)
            return MemberKind::Int32List;
        else if constexpr (std::is_same_v<M, std::optional<List<std::string>>>)
            return MemberKind::StringList;
        else if constexpr (std::is_same_v<M, std::optional<ArrayList>>)
            return MemberKind::StringArrayList;
        else if constexpr (std::is_same_v<M, std::optional<Dictionary<std::int32_t, bool>>>)
            return MemberKind::Int32BooleanDictionary;
        else if constexpr (detail::IsOptional<M>::value) {
            using Held = typename detail::IsOptional<M>::Held;
            if constexpr (detail::DescribedRecord<Held>)
                return MemberKind::Record;
            else if constexpr (detail::IsList<Held>::value) {
                using E = typename detail::IsList<Held>::Element;
                if constexpr (detail::DescribedRecord<E>)
                    return MemberKind::RecordList;
                else if constexpr (detail::RecordEnum<E>)
                    return MemberKind::EnumList;
                else
                    static_assert(sizeof(M) == 0, "unsupported list element type");
            } else
                static_assert(sizeof(M) == 0, "unsupported nullable member type");
        } else
            static_assert(sizeof(M) == 0, "unsupported member type");
    }

    RecordType& type_;
};

/// The table of record class T, built once from T::Describe (thread-safe).
template <class T>
const RecordType& RecordTypeOf() {
    static const RecordType table = [] {
        RecordType t;
        RecordInfo<T> info(t);
        T::Describe(info);
        return t;
    }();
    return table;
}

}  // namespace engine::io
