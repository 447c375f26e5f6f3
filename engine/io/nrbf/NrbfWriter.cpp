// Writes described record graphs the way the .NET BinaryFormatter lays them out, down to its id
// numbering, so a graph it wrote and the same graph written here are the same bytes:
// - objects held by reference are written after their owner, in the order first met;
// - enums and key-value pairs are value types, written inline with a negative id;
// - every lookup of a reference object takes the next number, even when the object already has an
//   id, unless it is the object looked up just before (the runtime's one-entry cache);
// - all empty lists of one element type share one empty array, as the runtime's lists do;
// - texts with the same content are one string object (the runtime shares equal literals).

#include <bit>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/io/nrbf/Nrbf.h"
#include "engine/io/nrbf/NrbfFormat.h"

namespace engine::io::nrbf {
namespace {

using namespace format;

// Serializes one record graph into a byte vector, guided by RecordType and MemberInfo tables. Run
// writes the stream header, the library and the root; MemberValue puts plain values, texts and
// enums in place, while records and containers become a reference plus a Pending entry in queue_.
// Run drains that queue through WritePending, whose writers may append more entries. A single
// counter, nextId_, feeds the ids, so the order of id calls is part of the output. A Writer serves
// one Run, and the graph must stay alive and unchanged until Run returns.
class Writer {
public:
    explicit Writer(std::string_view assembly) : assembly_(assembly) {
        out_.reserve(32768);
    }  // a full save is about 16 KB

    std::vector<std::uint8_t> Run(const RecordType& type, const void* record) {
        // Both ids are drawn before anything else, which fixes the root at 1 and the library at 2;
        // the first object after them gets 3.
        const std::int32_t root = UniqueId();
        libraryId_ = UniqueId();
        Byte(RecordCode::SerializedStreamHeader);
        // The header carries the root id, a header id of -1, and the format version as major 1,
        // minor 0.
        Int(root);
        Int(-1);
        Int(1);
        Int(0);
        // The library record has to precede the root, because the root's class record already
        // refers to libraryId_.
        Byte(RecordCode::BinaryLibrary);
        Int(libraryId_);
        String(assembly_);
        WriteRecord(type, record, root);
        while (!queue_.empty()) {
            // The entry is copied out before the pop, since writing it can push new entries and
            // the popped slot no longer exists.
            Pending p = queue_.front();
            queue_.pop_front();
            WritePending(p);
        }
        Byte(RecordCode::MessageEnd);
        // out_ is a member, so a plain return would copy it; the move leaves this writer without
        // its buffer.
        return std::move(out_);
    }

private:
    // The kinds up to Dictionary come from record members. Items, PairArray and Comparer are the
    // inner parts that WriteList and WriteDictionary queue for the containers they write.
    enum class What : std::uint8_t {
        Record,
        RecordList,
        EnumList,
        Int32List,
        StringList,
        BooleanArray,
        Int32Array,
        ArrayList,
        Dictionary,
        Items,
        PairArray,
        Comparer,
    };
    // An object whose id has already been written in a reference but whose body is still to come.
    // It owns nothing: the pointers reach into the caller's graph and the type tables.
    struct Pending {
        What what;
        std::int32_t id;
        // For RecordList and EnumList, and the Items made from them, this is the owning record
        // instead, because such lists are read through MemberInfo::ListSize, ListAt and GetEnumAt.
        const void* value;                   ///< The record, or the container (list, array, dictionary).
        const MemberInfo* member = nullptr;  ///< Container members: the owning member.
        const RecordType* type = nullptr;    ///< Record: its table.
        What itemsOf = What::Record;         ///< Items: which container's _items.
    };
    struct Member {
        std::string_view name;
        MemberType type;
    };

    // --- bytes -----------------------------------------------------------------------------
    void Byte(RecordCode r) { out_.push_back(static_cast<std::uint8_t>(r)); }
    void Byte(std::uint8_t b) { out_.push_back(b); }
    // Little-endian whatever the host's byte order; shifting the unsigned copy avoids dragging the
    // sign bit along for negative ids and values.
    void Int(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        const std::uint8_t b[4] = {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16), std::uint8_t(u >> 24)};
        out_.insert(out_.end(), b, b + 4);
    }
    // The bits pass through unchanged, so negative zero and NaN payloads survive.
    void Float(float f) { Int(std::bit_cast<std::int32_t>(f)); }
    // The length prefix counts bytes, not characters, in groups of seven bits, lowest first, with
    // the high bit set while more follow. A text of 300 bytes gets the prefix 0xAC 0x02: 300 &
    // 0x7F is 0x2C, plus 0x80, then 300 >> 7 is 2.
    void String(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            out_.push_back(std::uint8_t(n | 0x80));
            n >>= 7;
        }
        out_.push_back(std::uint8_t(n));
        out_.insert(out_.end(), s.begin(), s.end());
    }

    // --- class records ---------------------------------------------------------------------
    /// Writes the class record that opens an object: the full member table the first time a class
    /// (with this member set) appears, a class-with-id record after that.
    void ClassHeader(std::string_view key, std::string_view name, bool system, std::int32_t id,
                     const std::vector<Member>& members) {
        // The key, not the name, decides whether a table can be reused, so one class can have
        // several tables. The second number in a class-with-id record is the id of the object that
        // carried the full table, and it is negative when that object was a value type.
        for (auto& [k, meta] : metas_) {
            if (k == key) {
                Byte(RecordCode::ClassWithId);
                Int(id);
                Int(meta);
                return;
            }
        }
        metas_.emplace_back(std::string(key), id);
        Byte(system ? RecordCode::SystemClassWithMembersAndTypes : RecordCode::ClassWithMembersAndTypes);
        Int(id);
        String(name);
        Int(static_cast<std::int32_t>(members.size()));
        // The table is stored by column: the names, then the type bytes, then the extra type data.
        // Interleaving them per member would make the stream unreadable.
        for (const auto& m : members) String(m.name);
        for (const auto& m : members) Byte(static_cast<std::uint8_t>(m.type.binaryType));
        for (const auto& m : members) TypeExtra(m.type);
        // System classes belong to no library record, so they end without a library id.
        if (!system) Int(libraryId_);
    }
    /// Same, for the few classes whose member table is built once per process.
    bool MetaKnown(std::string_view key, std::int32_t id) {
        for (auto& [k, meta] : metas_) {
            if (k == key) {
                Byte(RecordCode::ClassWithId);
                Int(id);
                Int(meta);
                return true;
            }
        }
        return false;
    }
    // Adds what the type byte alone leaves open: the primitive's code, or the class name, followed
    // by the library for classes outside the system. The remaining types, such as string arrays
    // and object arrays, need nothing more.
    void TypeExtra(const MemberType& t) {
        switch (t.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Byte(t.primitive);
                break;
            case BinaryType::SystemClass:
                String(t.className);
                break;
            case BinaryType::Class:
                String(t.className);
                Int(libraryId_);
                break;
            default:
                break;
        }
    }

    const std::vector<Member>& MembersOf(const RecordType& type) {
        // Keyed by the address of the RecordType, so a table is built once per type object. The
        // returned reference stays valid as the map grows, because unordered_map does not move its
        // elements.
        auto it = memberTables_.find(&type);
        if (it != memberTables_.end()) return it->second;
        std::vector<Member> members;
        members.reserve(type.Members().size());
        for (const auto& m : type.Members()) members.push_back({m.name, MemberTypeOf(m, assembly_)});
        return memberTables_.emplace(&type, std::move(members)).first->second;
    }

    // --- values ----------------------------------------------------------------------------
    void WriteRecord(const RecordType& type, const void* record, std::int32_t id) {
        // The header lists the members in Members() order and the loop writes the values in that
        // same order; the values carry no names, so the two must agree.
        ClassHeader(type.Name(), type.Name(), false, id, MembersOf(type));
        for (const auto& m : type.Members()) MemberValue(m, record);
    }

    // --- ids -------------------------------------------------------------------------------
    /// Id of an object met for the first time (never shared).
    std::int32_t UniqueId() {
        // Clears the one-entry cache, so the next SharedId call takes a number even if it asks for
        // the same object as the last one did.
        previous_ = nullptr;
        return previousId_ = nextId_++;
    }
    /// Id of a shared object named by `key`; `fresh` when it must be written now or queued.
    using SharedMap = std::unordered_map<std::string, std::int32_t>;
    // With nextId_ at 10, looking up "a" gives 10. Asking for "a" again at once gives 10 and uses
    // no number. "b" then gives 11, and a further "a" uses up 12 but still returns 10, leaving
    // nextId_ at 13.
    std::int32_t SharedId(SharedMap& map, const std::string& key, bool& fresh) {
        auto it = map.find(key);
        // Comparing entry addresses rather than keys keeps a text in strings_ apart from an equal
        // key in objects_. The addresses hold through rehashing.
        if (it != map.end() && &*it == previous_) {
            fresh = false;
            return previousId_;
        }
        // The number is taken before it is known whether it will be used; for an object already in
        // the map it is dropped, which leaves a gap in the ids.
        const std::int32_t taken = nextId_++;
        fresh = it == map.end();
        if (fresh) it = map.emplace(key, taken).first;
        previous_ = &*it;
        return previousId_ = it->second;
    }
    /// Id of an inline value-type object.
    std::int32_t ValueTypeId() { return -(nextId_++); }

    // Takes the id now and leaves the body for the queue, so queued bodies appear in the order of
    // their references. Nothing checks whether the object was met before: a record reached by two
    // paths is written twice under two ids, and the graph must be free of cycles for the queue to
    // drain.
    void Reference(What what, const void* value, const MemberInfo* member, const RecordType* type) {
        const std::int32_t id = UniqueId();
        Byte(RecordCode::MemberReference);
        Int(id);
        queue_.push_back({what, id, value, member, type});
    }

    void Null() { Byte(RecordCode::ObjectNull); }

    // Unlike records and containers, a text is written in full at its first use, inside its owner;
    // later uses become references to that id.
    void StringValue(const std::string& s) {
        bool fresh = false;
        const std::int32_t id = SharedId(strings_, s, fresh);
        if (!fresh) {
            Byte(RecordCode::MemberReference);
            Int(id);
            return;
        }
        Byte(RecordCode::BinaryObjectString);
        Int(id);
        String(s);
    }

    void EnumValue(std::string_view enumType, std::int32_t value) {
        // The id is drawn before the table check, so an enum value costs a number whether or not
        // its class is already known.
        const std::int32_t id = ValueTypeId();
        if (!MetaKnown(enumType, id)) {
            // This spells out the layout ClassHeader gives a one-member library class: one field
            // named value__, of primitive type Int32.
            metas_.emplace_back(std::string(enumType), id);
            Byte(RecordCode::ClassWithMembersAndTypes);
            Int(id);
            String(enumType);
            Int(1);
            String("value__");
            Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
            Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
            Int(libraryId_);
        }
        Int(value);
    }

    // Int32, Single and Boolean go out as bare bytes, since the class table already gave their
    // type; the other kinds start with a record code. A new MemberKind needs a case here, or its
    // value would be missing and the reader would take the following bytes for it.
    void MemberValue(const MemberInfo& m, const void* record) {
        switch (m.kind) {
            case MemberKind::Int32:
                Int(m.Value<std::int32_t>(record));
                return;
            case MemberKind::Single:
                Float(m.Value<float>(record));
                return;
            case MemberKind::Boolean:
                Byte(m.Value<bool>(record) ? 1 : 0);
                return;
            case MemberKind::String: {
                const auto& s = m.Value<NullableString>(record);
                if (s)
                    StringValue(*s);
                else
                    Null();
                return;
            }
            case MemberKind::Enum:
                EnumValue(m.enumType, m.GetEnum(record));
                return;
            case MemberKind::Record:
                if (const void* v = m.Get(record))
                    Reference(What::Record, v, &m, &m.recordType());
                else
                    Null();
                return;
            // Type-erased lists are reached through their owner (MemberInfo::ListAt).
            case MemberKind::RecordList:
            case MemberKind::EnumList:
                // The record itself is passed as the value, not the list, together with the member
                // that can reach into it.
                if (m.HasValue(record))
                    Reference(m.kind == MemberKind::RecordList ? What::RecordList : What::EnumList, record, &m,
                              nullptr);
                else
                    Null();
                return;
            case MemberKind::Int32List:
                Container<std::optional<List<std::int32_t>>>(What::Int32List, m, record);
                return;
            case MemberKind::StringList:
                Container<std::optional<List<std::string>>>(What::StringList, m, record);
                return;
            case MemberKind::BooleanArray:
                Container<std::optional<std::vector<bool>>>(What::BooleanArray, m, record);
                return;
            case MemberKind::Int32Array:
                Container<std::optional<std::vector<std::int32_t>>>(What::Int32Array, m, record);
                return;
            case MemberKind::StringArrayList:
                Container<std::optional<ArrayList>>(What::ArrayList, m, record);
                return;
            case MemberKind::Int32BooleanDictionary:
                Container<std::optional<Dictionary<std::int32_t, bool>>>(What::Dictionary, m, record);
                return;
        }
    }

    /// A member holding a nullable container: a reference to it, written later, or null.
    template <class O>
    void Container(What what, const MemberInfo& m, const void* record) {
        const auto& o = m.Value<O>(record);
        if (o)
            Reference(what, &*o, &m, nullptr);
        else
            Null();
    }

    // --- pending objects -------------------------------------------------------------------
    void WritePending(const Pending& p) {
        // Must put the id from the entry at the head of the body it writes, because the reference
        // with that id is already in the stream.
        switch (p.what) {
            case What::Record:
                WriteRecord(*p.type, p.value, p.id);
                return;
            case What::RecordList:
            case What::EnumList:
            case What::Int32List:
            case What::StringList:
            case What::ArrayList:
                WriteList(p);
                return;
            case What::BooleanArray: {
                const auto& a = *static_cast<const std::vector<bool>*>(p.value);
                // Arrays are written at their exact length; growth to a capacity applies to the
                // backing arrays of lists.
                PrimitiveArrayHeader(p.id, a.size(), PrimitiveType::Boolean);
                for (bool b : a) Byte(b ? 1 : 0);
                return;
            }
            case What::Int32Array: {
                const auto& a = *static_cast<const std::vector<std::int32_t>*>(p.value);
                PrimitiveArrayHeader(p.id, a.size(), PrimitiveType::Int32);
                for (std::int32_t v : a) Int(v);
                return;
            }
            case What::Dictionary:
                WriteDictionary(p);
                return;
            case What::Items:
                WriteItems(p);
                return;
            case What::PairArray:
                WritePairs(p);
                return;
            case What::Comparer:
                // The comparer has no members, so its whole body is the class record with a member
                // count of 0. The key's leading space marks it as an internal name rather than a
                // class name.
                if (!MetaKnown(" comparer", p.id)) {
                    metas_.emplace_back(" comparer", p.id);
                    Byte(RecordCode::SystemClassWithMembersAndTypes);
                    Int(p.id);
                    String(Int32Comparer());
                    Int(0);
                }
                return;
        }
    }

    /// A List`1 or ArrayList: _items (a reference to its array, written later), _size and
    /// _version. A list built by adds alone has made one change per element: _version = _size.
    void WriteList(const Pending& p) {
        const MemberInfo& m = *p.member;
        std::string className;
        MemberType items;
        std::size_t size = 0;
        switch (p.what) {
            case What::RecordList:
            case What::EnumList: {
                const bool records = p.what == What::RecordList;
                // The value here is the owning record, so the size has to come from the member
                // rather than from a cast.
                size = m.ListSize(p.value);
                className = ListClass(m);
                items = {BinaryType::Class, 0, std::string(records ? m.recordType().Name() : m.enumType) + "[]", true};
                break;
            }
            case What::Int32List:
                size = static_cast<const List<std::int32_t>*>(p.value)->size();
                className = MemberTypeOf(m, assembly_).className;
                items = {BinaryType::PrimitiveArray, std::uint8_t(PrimitiveType::Int32), {}, false};
                break;
            case What::StringList:
                size = static_cast<const List<std::string>*>(p.value)->size();
                className = MemberTypeOf(m, assembly_).className;
                items = {BinaryType::StringArray, 0, {}, false};
                break;
            default:
                size = static_cast<const ArrayList*>(p.value)->size();
                className = std::string(kArrayList);
                items = {BinaryType::ObjectArray, 0, {}, false};
                break;
        }
        // MetaKnown already writes the short record on a hit. On a miss ClassHeader searches
        // again, finds nothing, and registers and writes the full table.
        if (!MetaKnown(className, p.id))  // the member table is built only for a list class's first object
            ClassHeader(className, className, true, p.id,
                        {{"_items", std::move(items)},
                         {"_size", {BinaryType::Primitive, std::uint8_t(PrimitiveType::Int32), {}, false}},
                         {"_version", {BinaryType::Primitive, std::uint8_t(PrimitiveType::Int32), {}, false}}});
        // Starts as true because the UniqueId branch does not set it: a non-empty list has its own
        // array, which must be queued. SharedId overwrites it for empty lists, so their common
        // array is queued once.
        bool fresh = true;
        const std::int32_t itemsId = size == 0 ? SharedId(objects_, "empty " + className, fresh) : UniqueId();
        Byte(RecordCode::MemberReference);
        Int(itemsId);
        // The entry keeps the list's value and member, and the list's kind as itemsOf, so
        // WriteItems can read the same container again. For a shared empty array these belong to
        // the first empty list met, which does as well as another, since the class name and so the
        // element type are the same.
        if (fresh) queue_.push_back({What::Items, itemsId, p.value, p.member, nullptr, p.what});
        Int(static_cast<std::int32_t>(size));
        Int(static_cast<std::int32_t>(size));
    }
    /// The generic list class of a list member (its assembly-qualified name is long to build).
    const std::string& ListClass(const MemberInfo& m) {
        // Keyed by the member's address, so two members with the same list type each hold their
        // own copy of the name.
        auto it = listClasses_.find(&m);
        if (it == listClasses_.end()) it = listClasses_.emplace(&m, MemberTypeOf(m, assembly_).className).first;
        return it->second;
    }
    void PrimitiveArrayHeader(std::int32_t id, std::size_t length, PrimitiveType type) {
        Byte(RecordCode::ArraySinglePrimitive);
        Int(id);
        Int(static_cast<std::int32_t>(length));
        Byte(static_cast<std::uint8_t>(type));
    }

    // Picks the shortest form for a run: nothing for 0, one byte for a single null, two bytes up
    // to 255, five bytes from 256 on. A list of 5 in a capacity of 8 leaves 3, written as
    // ObjectNullMultiple256 and the byte 3.
    void NullRun(std::int32_t count) {
        if (count == 1) {
            Null();
        } else if (count > 1 && count < 256) {
            Byte(RecordCode::ObjectNullMultiple256);
            Byte(static_cast<std::uint8_t>(count));
        } else if (count >= 256) {
            Byte(RecordCode::ObjectNullMultiple);
            Int(count);
        }
    }

    /// The backing array of a list: sized to the capacity the list would have grown to, the
    /// unused tail null (or zero for value types), as the runtime stores it.
    void WriteItems(const Pending& p) {
        const MemberInfo& m = *p.member;
        switch (p.itemsOf) {
            case What::RecordList: {
                const std::size_t n = m.ListSize(p.value);
                const std::int32_t capacity = GrownCapacity(n);
                BinaryArrayHeader(p.id, capacity, BinaryType::Class, m.recordType().Name());
                const RecordType* type = &m.recordType();
                // Elements take consecutive ids here and their bodies are queued in list order.
                // There is no null branch, so each element must point to a record.
                for (std::size_t i = 0; i < n; ++i) Reference(What::Record, m.ListAt(p.value, i), &m, type);
                NullRun(capacity - static_cast<std::int32_t>(n));
                return;
            }
            case What::EnumList: {
                const std::size_t n = m.ListSize(p.value);
                const std::int32_t capacity = GrownCapacity(n);
                BinaryArrayHeader(p.id, capacity, BinaryType::Class, m.enumType);
                for (std::size_t i = 0; i < n; ++i) EnumValue(m.enumType, m.GetEnumAt(p.value, i));
                // A value-type array cannot hold null records, so the spare slots are complete
                // enum values of 0, and each takes an id. Five values in a capacity of 8 use eight
                // numbers.
                for (std::size_t i = n; i < std::size_t(capacity); ++i) EnumValue(m.enumType, 0);
                return;
            }
            case What::Int32List: {
                const auto& list = *static_cast<const List<std::int32_t>*>(p.value);
                const std::int32_t capacity = GrownCapacity(list.size());
                PrimitiveArrayHeader(p.id, std::size_t(capacity), PrimitiveType::Int32);
                for (std::int32_t v : list) Int(v);
                for (std::size_t i = list.size(); i < std::size_t(capacity); ++i) Int(0);
                return;
            }
            case What::StringList:
            case What::ArrayList: {
                // Both kinds are read through one vector type, so the pointers queued for a string
                // list and for an ArrayList must both point to exactly that type.
                const auto& list = *static_cast<const std::vector<std::string>*>(p.value);
                const std::int32_t capacity = GrownCapacity(list.size());
                // The two arrays differ in this code alone. The elements are string records,
                // references or nulls, which describe themselves, so an object array needs no
                // element type.
                Byte(p.itemsOf == What::StringList ? RecordCode::ArraySingleString : RecordCode::ArraySingleObject);
                Int(p.id);
                Int(capacity);
                for (const auto& s : list) StringValue(s);
                NullRun(capacity - static_cast<std::int32_t>(list.size()));
                return;
            }
            default:
                return;
        }
    }

    // Layout for a one-dimensional array with a named element type: id, array kind, rank 1,
    // length, element type and its name, then the library for classes outside the system.
    void BinaryArrayHeader(std::int32_t id, std::int32_t length, BinaryType type, std::string_view className) {
        Byte(RecordCode::BinaryArray);
        Int(id);
        Byte(kArraySingle);
        Int(1);
        Int(length);
        Byte(static_cast<std::uint8_t>(type));
        String(className);
        if (type == BinaryType::Class) Int(libraryId_);
    }

    /// Dictionary`2 as its ISerializable data: Version, Comparer, HashSize and, once it has ever
    /// held an entry, KeyValuePairs.
    void WriteDictionary(const Pending& p) {
        const auto& d = *static_cast<const Dictionary<std::int32_t, bool>*>(p.value);
        // Decides both the class table and the number of values written below; the two must match.
        const bool hasPairs = !d.empty();
        const MemberType int32{BinaryType::Primitive, std::uint8_t(PrimitiveType::Int32), {}, false};
        std::vector<Member> members{{"Version", int32},
                                    {"Comparer", {BinaryType::SystemClass, 0, Int32Comparer(), false}},
                                    {"HashSize", int32}};
        if (hasPairs)
            members.push_back({"KeyValuePairs", {BinaryType::SystemClass, 0, Int32BooleanPair() + "[]", false}});
        const std::string name = Int32BooleanDictionary();
        // Both forms share the class name but not the member set, hence two keys. With a single
        // key, an empty dictionary after a filled one would refer to a table of four members and
        // supply three values.
        ClassHeader(hasPairs ? " dictionary+pairs" : " dictionary", name, true, p.id, members);
        // Version equals the entry count, as if each entry had been added once and nothing else
        // had changed.
        Int(static_cast<std::int32_t>(d.size()));
        bool fresh = false;
        // A later dictionary gets the same comparer id but usually uses up a number for the
        // lookup. With nextId_ at 10, a filled dictionary takes 10 for the comparer and 11 for its
        // pairs; the next filled one, directly after, drops 12 and takes 13 for its pairs.
        const std::int32_t comparer = SharedId(objects_, "comparer", fresh);  // one default comparer for all
        if (fresh) queue_.push_back({What::Comparer, comparer, nullptr});
        Byte(RecordCode::MemberReference);
        Int(comparer);
        Int(GrownHashSize(d.size()));
        if (hasPairs) {
            // Drawn after the comparer's id, matching the member order; swapping the two would
            // change the numbering.
            const std::int32_t pairsId = UniqueId();
            Byte(RecordCode::MemberReference);
            Int(pairsId);
            queue_.push_back({What::PairArray, pairsId, p.value});
        }
    }

    void WritePairs(const Pending& p) {
        const auto& d = *static_cast<const Dictionary<std::int32_t, bool>*>(p.value);
        const std::string pair = Int32BooleanPair();
        Byte(RecordCode::BinaryArray);
        Int(p.id);
        Byte(kArraySingle);
        Int(1);
        // The pair array has exactly one slot per entry, so no tail follows, unlike the backing
        // array of a list.
        Int(static_cast<std::int32_t>(d.size()));
        Byte(static_cast<std::uint8_t>(BinaryType::SystemClass));
        String(pair);
        for (const auto& [key, value] : d) {
            // Pairs are laid out inside the array, in the dictionary's iteration order. With
            // nextId_ at 20, the first has id -20 and carries the member table; the second has id
            // -21 and a class-with-id record pointing back to -20.
            const std::int32_t id = ValueTypeId();
            ClassHeader(" pair", pair, true, id,
                        {{"key", {BinaryType::Primitive, std::uint8_t(PrimitiveType::Int32), {}, false}},
                         {"value", {BinaryType::Primitive, std::uint8_t(PrimitiveType::Boolean), {}, false}}});
            Int(key);
            Byte(value ? 1 : 0);
        }
    }

    // A view, so the text behind it must outlive the writer.
    std::string_view assembly_;
    std::vector<std::uint8_t> out_;
    // The next number to hand out, shared by reference objects and value types, the latter using
    // it negated.
    std::int32_t nextId_ = 1;
    std::int32_t libraryId_ = 0;
    std::deque<Pending> queue_;
    SharedMap strings_;               ///< Text -> id of its string object.
    SharedMap objects_;               ///< Shared framework objects (empty arrays, the comparer) -> id.
    const void* previous_ = nullptr;  ///< The shared object looked up last (a map entry), if any.
    std::int32_t previousId_ = 0;
    // Searched from the front on each class record, which suits a small number of distinct
    // classes. Internal keys begin with a space.
    std::vector<std::pair<std::string, std::int32_t>> metas_;  ///< Class key -> id of its first object.
    std::unordered_map<const RecordType*, std::vector<Member>> memberTables_;
    std::unordered_map<const MemberInfo*, std::string> listClasses_;
};

}  // namespace

std::vector<std::uint8_t> Write(const RecordType& type, const void* record, const WriteOptions& options) {
    // A fresh Writer for each call restarts the ids and forgets shared texts and class tables, so
    // results do not depend on earlier calls.
    return Writer(options.assemblyName).Run(type, record);
}

}  // namespace engine::io::nrbf
