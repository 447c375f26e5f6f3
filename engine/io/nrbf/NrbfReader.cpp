// Reads described record graphs in two passes. The first parses the whole stream into a flat
// table of objects (bounds-checked, nothing interpreted), so references may point forward as the
// runtime writes them. The second walks from the root along the record description and copies
// what it finds, checking every class name, member type and reference on the way.

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/io/nrbf/Nrbf.h"
#include "engine/io/nrbf/NrbfFormat.h"

namespace engine::io::nrbf {
namespace {

using namespace format;

// Declared type of a member or an array element, as the stream states it. The name is a view into
// the input bytes and lives no longer than they do. Nothing is judged here: Mapper::TypeMatches
// and ElementTypeIs compare it with what the record description expects.
struct TypeInfo {
    BinaryType type = BinaryType::Object;
    std::uint8_t primitive = 0;
    std::string_view name;     ///< SystemClass, Class.
    std::int32_t library = 0;  ///< Class.
};

// Layout that the objects of one class record share. Names and types lie in the parser's two
// member tables from index first on. An object holds just an index to its layout, which is how a
// class-with-id record reuses that of an earlier object.
struct ClassMeta {
    std::string_view name;
    bool system = false;
    std::int32_t library = 0;
    std::uint32_t first = 0;  ///< Into Parser::memberNames_/memberTypes_.
    std::uint32_t count = 0;
};

// One slot of the parser's value table. A default slot is a null, which Elements relies on for
// null runs. An Int32 member of 5 is stored as tag Primitive, primitive 8, bits 5. A reference
// keeps the bare id, because its target may come later in the stream.
struct Value {
    enum Tag : std::uint8_t { Null, Primitive, Node, Reference };
    Tag tag = Null;
    std::uint8_t primitive = 0;
    std::uint64_t bits = 0;  ///< Primitive: little-endian bytes; Node: index; Reference: id.
};

// One object of the stream; kind decides which fields count. A class object or object array owns
// the slots first to first + count - 1 of the value table. A primitive array has no slots and
// points at its bytes in the input, which must outlive the node.
struct Node {
    enum Kind : std::uint8_t { Class, String, PrimitiveArray, ObjectArray };
    Kind kind = Class;
    std::int32_t id = 0;
    std::uint32_t meta = 0;              ///< Class.
    std::uint32_t first = 0, count = 0;  ///< Class: member values; ObjectArray: elements.
    std::string_view text;               ///< String.
    std::uint8_t primitive = 0;          ///< PrimitiveArray.
    const std::uint8_t* raw = nullptr;   ///< PrimitiveArray: count elements of that type.
    TypeInfo element;                    ///< ObjectArray: declared element type.
};

// Puts a name from the stream into an error text. The name may hold any bytes and be very long, so
// control bytes become '?' and at most 200 bytes are shown, which keeps the message to one short
// line.
std::string Quote(std::string_view s) {
    std::string out = "'";
    for (char c : s.substr(0, 200)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    if (s.size() > 200) out += "...";
    return out + "'";
}

/// Valid UTF-8 is kept as it is; invalid sequences become U+FFFD, as the runtime's decoder does.
std::string ToText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        std::size_t len = 0;
        // min is the smallest code point that needs the sequence length; anything below it is an
        // overlong form. C0 80 decodes to 0, which is less than 0x80, and is refused.
        std::uint32_t cp = 0, min = 0;
        if (c < 0x80) {
            out += char(c);
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
            min = 0x10000;
        }
        // A byte that starts no sequence leaves len at 0, and a sequence cut off by the end of the
        // text fails the bounds test. Both end in the replacement branch.
        bool ok = len != 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        ok = ok && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (ok) {
            out.append(s.substr(i, len));
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
            // Skips the continuation bytes that the lead byte claimed, at most len - 1 of them, so
            // that a broken sequence gives one U+FFFD. For E2 82 41, 82 is skipped while len goes
            // from 3 to 2, and 41 is then read as a letter.
            while (i < n && (p[i] & 0xC0) == 0x80 && len > 1) {
                ++i;
                --len;
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Pass 1: the stream into a table of objects.

class Parser {
public:
    // Keeps a pointer to the bytes and a reference to the options, so both must outlive the
    // parser. The names and texts it gives out are views into the same bytes.
    Parser(std::span<const std::uint8_t> bytes, const ReadOptions& options)
        : data_(bytes.data()), size_(bytes.size()), options_(options) {}

    // Takes the header, then top-level records up to the end record. Objects are merely stored in
    // the tables here; whether the root id names one of them is for Mapper::Root to find out. On
    // false, error() tells the first problem.
    bool Parse() {
        std::uint8_t type = 0;
        std::int32_t headerId = 0, major = 0, minor = 0;
        if (!U8(type) || type != std::uint8_t(RecordCode::SerializedStreamHeader))
            return Fail("not a binary formatter stream (no header)");
        // The header id is read to get past it and is not checked. A failed read needs no message
        // here, as Need has set one.
        if (!I32(rootId_) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
        if (major != 1 || minor != 0) return Fail("unsupported stream version");
        for (;;) {
            Item item;
            if (!Next(0, item)) return false;
            if (item.what == Item::End) break;
            if (item.what != Item::Object) return Fail("stray record at top level");
        }
        // The end record must be the last byte, so a stream with anything appended to it is
        // refused.
        if (pos_ != size_) return Fail("bytes after the end record");
        return true;
    }

    const std::string& error() const { return error_; }
    std::int32_t rootId() const { return rootId_; }
    // Null for an id that no record defined. The pointer goes into nodes_, which can move while
    // Parse adds to it, so it is meant for use after parsing.
    const Node* Object(std::int32_t id) const {
        auto it = ids_.find(id);
        return it == ids_.end() ? nullptr : &nodes_[it->second];
    }
    const Node& NodeAt(std::uint64_t index) const { return nodes_[index]; }
    const ClassMeta& Meta(const Node& n) const { return metas_[n.meta]; }
    std::size_t MetaCount() const { return metas_.size(); }
    std::string_view MemberName(const ClassMeta& m, std::uint32_t i) const { return memberNames_[m.first + i]; }
    const TypeInfo& MemberType(const ClassMeta& m, std::uint32_t i) const { return memberTypes_[m.first + i]; }
    const Value& ValueAt(std::uint32_t i) const { return values_[i]; }
    std::string_view Library(std::int32_t id) const {
        auto it = libraries_.find(id);
        return it == libraries_.end() ? std::string_view() : it->second;
    }

private:
    // What Next has read. value is set for Object, Null, Reference and Primitive, and count for
    // NullRun; End carries neither.
    struct Item {
        enum What : std::uint8_t { Object, Null, NullRun, Reference, Primitive, End } what = Null;
        Value value;
        std::int32_t count = 0;
    };

    // Keeps the first message, which is the closest to the cause, and adds the offset reached. The
    // constant false result lets callers report and leave in one statement.
    bool Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message) + " (byte " + std::to_string(pos_) + ")";
        return false;
    }
    // pos_ never passes size_, so the subtraction cannot wrap. Comparing n with what is left,
    // instead of pos_ + n with the size, also holds for a huge n.
    bool Need(std::size_t n) { return n <= size_ - pos_ ? true : Fail("unexpected end of data"); }
    bool U8(std::uint8_t& v) {
        if (!Need(1)) return false;
        v = data_[pos_++];
        return true;
    }
    // Put together from single bytes, so neither the host's byte order nor the alignment of the
    // data matters.
    bool I32(std::int32_t& v) {
        if (!Need(4)) return false;
        std::uint32_t u = std::uint32_t(data_[pos_]) | std::uint32_t(data_[pos_ + 1]) << 8 |
                          std::uint32_t(data_[pos_ + 2]) << 16 | std::uint32_t(data_[pos_ + 3]) << 24;
        v = static_cast<std::int32_t>(u);
        pos_ += 4;
        return true;
    }
    // Lengths and counts are read through here so that a negative one is caught before it is cast
    // to an unsigned type, where -1 would become a huge number.
    bool Count(std::int32_t& v, const char* what) {
        if (!I32(v)) return false;
        if (v < 0) return Fail(std::string("negative ") + what);
        return true;
    }
    // Reads a length in groups of seven bits, lowest first, then that many bytes as a view. The
    // bytes AC 02 give 0x2C + (2 << 7) = 300. The text is not checked for valid UTF-8 here; ToText
    // deals with that when a text is copied.
    bool Str(std::string_view& s) {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t b = 0;
            if (!U8(b)) return false;
            // The fifth byte may add three bits and must not announce a sixth. So the length stays
            // below 2^31, the shift stays below 32 and the loop ends.
            if (shift == 28 && (b & 0xF8)) return Fail("bad string length");
            length |= std::uint32_t(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (!Need(length)) return false;
        s = std::string_view(reinterpret_cast<const char*>(data_ + pos_), length);
        pos_ += length;
        return true;
    }
    // Holds the value and node tables together within maxElements. It has to be called before
    // values_ is resized, because a few bytes can announce an array of millions of nulls.
    bool Grow(std::size_t extra) {
        if (values_.size() + nodes_.size() + extra > options_.maxElements) return Fail("too many values");
        return true;
    }
    // Ids must be unique, or a reference could mean two objects. 0 is refused, while negative ids
    // are taken like any other.
    bool Register(std::int32_t id, std::uint32_t node) {
        if (id == 0) return Fail("object id 0");
        if (!ids_.emplace(id, node).second) return Fail("object id " + std::to_string(id) + " defined twice");
        return true;
    }
    // Gives back an index and not a reference, since nested records add further nodes and may move
    // the vector.
    std::uint32_t NewNode(Node n) {
        nodes_.push_back(n);
        return static_cast<std::uint32_t>(nodes_.size() - 1);
    }

    // Reads what follows a type code: a primitive code, a class name, a class name with a library
    // id, or nothing. A primitive type without a fixed size is refused at once, because the parser
    // could not tell where its values end.
    bool TypeExtra(BinaryType type, TypeInfo& info) {
        info.type = type;
        switch (type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!U8(info.primitive)) return false;
                if (PrimitiveSize(info.primitive) == 0) return Fail("unsupported primitive type");
                return true;
            case BinaryType::SystemClass:
                return Str(info.name);
            case BinaryType::Class:
                return Str(info.name) && I32(info.library);
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                return true;
        }
        return Fail("bad member type code");
    }

    // Collects the bytes of a fixed-size primitive, lowest first, without interpreting them: 2C 01
    // 00 00 gives bits 300. The sign is not extended, so an Int32 of -1 is stored as 0xFFFFFFFF,
    // and Mapper::Int turns it back.
    bool PrimitiveBits(std::uint8_t type, Value& v) {
        const int size = PrimitiveSize(type);
        if (size == 0) return Fail("unsupported primitive type");
        if (!Need(std::size_t(size))) return false;
        v.tag = Value::Primitive;
        v.primitive = type;
        v.bits = 0;
        for (int i = 0; i < size; ++i) v.bits |= std::uint64_t(data_[pos_ + i]) << (8 * i);
        pos_ += std::size_t(size);
        return true;
    }

    /// One member value of the declared type.
    bool MemberValue(int depth, const TypeInfo& type, std::uint32_t slot) {
        // A declared primitive stands in the stream as its bare bytes with no record code in
        // front, so it must not go through Next. The other member types arrive as whole records.
        if (type.type == BinaryType::Primitive) return PrimitiveBits(type.primitive, values_[slot]);
        Item item;
        if (!Next(depth, item)) return false;
        switch (item.what) {
            case Item::Object:
            case Item::Null:
            case Item::Reference:
            case Item::Primitive:
                values_[slot] = item.value;
                return true;
            // Null runs have a meaning in arrays alone, and an end record here would cut an object
            // short.
            default:
                return Fail("unexpected record in a member value");
        }
    }

    /// The member values of a class object, after its header.
    bool ClassValues(int depth, std::uint32_t node, std::uint32_t metaIndex) {
        // Copied, not referenced: reading a nested object can add to metas_ and move it. The
        // member type below is copied for the same reason, and the node is reached by its index.
        const ClassMeta meta = metas_[metaIndex];
        if (!Grow(meta.count)) return false;
        const auto first = static_cast<std::uint32_t>(values_.size());
        // The object's slots are taken as one block before any value is read. Slots of nested
        // objects therefore land behind it, and first + i stays right for each member.
        values_.resize(values_.size() + meta.count);
        nodes_[node].first = first;
        nodes_[node].count = meta.count;
        for (std::uint32_t i = 0; i < meta.count; ++i) {
            const TypeInfo type = memberTypes_[meta.first + i];
            if (!MemberValue(depth + 1, type, first + i)) return false;
        }
        return true;
    }

    // Reads a class record that brings its own layout: id, name, member names, all type codes, the
    // extra data of each type, the library id of a non-system class, and then the values. The
    // layout is filed under the object's id, the name by which later class-with-id records call
    // for it.
    bool ClassRecord(int depth, bool system, Item& item) {
        std::int32_t id = 0, count = 0;
        ClassMeta meta;
        meta.system = system;
        if (!I32(id) || !Str(meta.name) || !Count(count, "member count")) return false;
        // Each member name takes at least its length byte, so a count above the bytes left cannot
        // be true. Testing it here keeps the vector of codes below from being sized by a made-up
        // number.
        if (std::size_t(count) > size_ - pos_) return Fail("member count beyond the data");
        if (!Grow(std::size_t(count))) return false;
        meta.first = static_cast<std::uint32_t>(memberNames_.size());
        meta.count = static_cast<std::uint32_t>(count);
        for (std::int32_t i = 0; i < count; ++i) {
            std::string_view name;
            if (!Str(name)) return false;
            memberNames_.push_back(name);
        }
        // The stream lists the type codes of all members first and their extra data after that, so
        // the codes are held until the second loop needs them.
        std::vector<std::uint8_t> codes(static_cast<std::size_t>(count));
        for (auto& c : codes) {
            if (!U8(c)) return false;
            if (c > std::uint8_t(BinaryType::PrimitiveArray)) return Fail("bad member type code");
        }
        for (auto c : codes) {
            TypeInfo info;
            if (!TypeExtra(static_cast<BinaryType>(c), info)) return false;
            memberTypes_.push_back(info);
        }
        if (!system && !I32(meta.library)) return false;
        metas_.push_back(meta);
        const auto metaIndex = static_cast<std::uint32_t>(metas_.size() - 1);
        // Filed before the values are read: a member may hold another object of the same class,
        // which then arrives as a class-with-id record naming this id.
        if (!metaById_.emplace(id, metaIndex).second) return Fail("class metadata id defined twice");
        Node n;
        n.kind = Node::Class;
        n.id = id;
        n.meta = metaIndex;
        const std::uint32_t node = NewNode(n);
        if (!Register(id, node) || !ClassValues(depth, node, metaIndex)) return false;
        item.what = Item::Object;
        item.value = {Value::Node, 0, node};
        return true;
    }

    /// The elements of an object array: objects, references, nulls and null runs.
    bool Elements(int depth, std::uint32_t node, std::int32_t length) {
        // Null elements take slots too, so the length has to pass the limit before the resize,
        // however few bytes the array has in the stream.
        if (!Grow(std::size_t(length))) return false;
        const auto first = static_cast<std::uint32_t>(values_.size());
        values_.resize(values_.size() + std::size_t(length));
        nodes_[node].first = first;
        nodes_[node].count = static_cast<std::uint32_t>(length);
        // A copy, because nested objects can add to nodes_ and move this node.
        const TypeInfo element = nodes_[node].element;
        for (std::int32_t i = 0; i < length;) {
            if (element.type == BinaryType::Primitive) {
                if (!PrimitiveBits(element.primitive, values_[first + i])) return false;
                ++i;
                continue;
            }
            Item item;
            if (!Next(depth + 1, item)) return false;
            switch (item.what) {
                case Item::Object:
                case Item::Null:
                case Item::Reference:
                case Item::Primitive:
                    values_[first + i] = item.value;
                    ++i;
                    break;
                case Item::NullRun:
                    // In an array of 5 with one object read, i is 1 and a run of 4 fits exactly; a
                    // run of 5 is refused. A run of 0 moves nothing, but its bytes are used up, so
                    // the loop still ends.
                    if (item.count > length - i) return Fail("null run beyond the array");
                    i += item.count;  // slots are null already
                    break;
                default:
                    return Fail("unexpected record in an array");
            }
        }
        return true;
    }

    // Leaves the elements in the input: raw points at the first one and the mapper copies them out
    // later. The array therefore needs one node and no value slots.
    bool PrimitiveArray(std::int32_t id, std::int32_t length, std::uint8_t type, Item& item) {
        const int size = PrimitiveSize(type);
        if (size == 0) return Fail("unsupported primitive type");
        // Dividing the bytes left avoids a product that could overflow. With 10 bytes left, an
        // Int32 array may have 2 elements.
        if (std::size_t(length) > (size_ - pos_) / std::size_t(size)) return Fail("array beyond the data");
        // Grow counts slots and nodes and does not see this length, so it has a limit check of its
        // own.
        if (std::size_t(length) > options_.maxElements) return Fail("array too long");
        Node n;
        n.kind = Node::PrimitiveArray;
        n.id = id;
        n.primitive = type;
        n.count = static_cast<std::uint32_t>(length);
        n.raw = data_ + pos_;
        pos_ += std::size_t(length) * std::size_t(size);
        const std::uint32_t node = NewNode(n);
        if (!Register(id, node)) return false;
        item.what = Item::Object;
        item.value = {Value::Node, 0, node};
        return true;
    }

    // Common end of the record forms whose elements are records themselves. The node is added
    // first, because Elements takes the element type from it and writes the slot range into it.
    bool ObjectArray(int depth, std::int32_t id, std::int32_t length, TypeInfo element, Item& item) {
        Node n;
        n.kind = Node::ObjectArray;
        n.id = id;
        n.element = element;
        const std::uint32_t node = NewNode(n);
        if (!Register(id, node) || !Elements(depth, node, length)) return false;
        item.what = Item::Object;
        item.value = {Value::Node, 0, node};
        return true;
    }

    /// Reads one record (skipping library records before it).
    bool Next(int depth, Item& item) {
        // Members and array elements come back here with a greater depth, so this test bounds the
        // recursion and with it the stack a stream can use.
        if (depth > options_.maxDepth) return Fail("objects nested too deeply");
        for (;;) {
            std::uint8_t code = 0;
            if (!U8(code)) return false;
            switch (static_cast<RecordCode>(code)) {
                case RecordCode::BinaryLibrary: {
                    std::int32_t id = 0;
                    std::string_view name;
                    if (!I32(id) || !Str(name)) return false;
                    if (!libraries_.emplace(id, name).second) return Fail("library id defined twice");
                    // A library record can stand before any object, even within a member value. It
                    // is stored, and the loop goes on to the record the caller asked for.
                    continue;
                }
                case RecordCode::ClassWithMembersAndTypes:
                    return ClassRecord(depth, false, item);
                case RecordCode::SystemClassWithMembersAndTypes:
                    return ClassRecord(depth, true, item);
                case RecordCode::ClassWithId: {
                    std::int32_t id = 0, metaId = 0;
                    if (!I32(id) || !I32(metaId)) return false;
                    auto it = metaById_.find(metaId);
                    // A layout must come before its first use, since the parser needs the member
                    // types to know how many bytes to read. Object references have no such order
                    // and are looked up in the second pass.
                    if (it == metaById_.end()) return Fail("class-with-id names unknown metadata");
                    Node n;
                    n.kind = Node::Class;
                    n.id = id;
                    n.meta = it->second;
                    const std::uint32_t node = NewNode(n);
                    if (!Register(id, node) || !ClassValues(depth, node, it->second)) return false;
                    item.what = Item::Object;
                    item.value = {Value::Node, 0, node};
                    return true;
                }
                case RecordCode::BinaryObjectString: {
                    std::int32_t id = 0;
                    Node n;
                    n.kind = Node::String;
                    if (!I32(id) || !Str(n.text)) return false;
                    n.id = id;
                    if (!Grow(1)) return false;
                    const std::uint32_t node = NewNode(n);
                    if (!Register(id, node)) return false;
                    item.what = Item::Object;
                    item.value = {Value::Node, 0, node};
                    return true;
                }
                case RecordCode::BinaryArray: {
                    std::int32_t id = 0, rank = 0, length = 0;
                    std::uint8_t shape = 0, elementCode = 0;
                    if (!I32(id) || !U8(shape) || !I32(rank)) return false;
                    if (shape != kArraySingle || rank != 1) return Fail("only single-dimension arrays are supported");
                    if (!Count(length, "array length") || !U8(elementCode)) return false;
                    if (elementCode > std::uint8_t(BinaryType::PrimitiveArray)) return Fail("bad element type code");
                    TypeInfo element;
                    if (!TypeExtra(static_cast<BinaryType>(elementCode), element)) return false;
                    // A primitive array can come as this record or as ArraySinglePrimitive. Both
                    // end in the same kind of node, so the mapper needs no second case.
                    if (element.type == BinaryType::Primitive)
                        return PrimitiveArray(id, length, element.primitive, item);
                    return ObjectArray(depth, id, length, element, item);
                }
                case RecordCode::ArraySinglePrimitive: {
                    std::int32_t id = 0, length = 0;
                    std::uint8_t type = 0;
                    if (!I32(id) || !Count(length, "array length") || !U8(type)) return false;
                    return PrimitiveArray(id, length, type, item);
                }
                case RecordCode::ArraySingleObject:
                case RecordCode::ArraySingleString: {
                    std::int32_t id = 0, length = 0;
                    if (!I32(id) || !Count(length, "array length")) return false;
                    TypeInfo element;
                    // These two records carry no element type, so it follows from the record code.
                    element.type =
                        code == std::uint8_t(RecordCode::ArraySingleObject) ? BinaryType::Object : BinaryType::String;
                    return ObjectArray(depth, id, length, element, item);
                }
                // A primitive that carries its own type code, used where the declared type is not
                // primitive. It is stored as a plain value without an id, so no reference can name
                // it.
                case RecordCode::MemberPrimitiveTyped: {
                    std::uint8_t type = 0;
                    if (!U8(type) || !PrimitiveBits(type, item.value)) return false;
                    item.what = Item::Primitive;
                    return true;
                }
                case RecordCode::MemberReference: {
                    std::int32_t id = 0;
                    if (!I32(id)) return false;
                    item.what = Item::Reference;
                    // Goes through uint32 so that a negative id is not widened with sign bits: -1
                    // is stored as 0xFFFFFFFF, and Mapper::Resolve casts it back to -1.
                    item.value = {Value::Reference, 0, static_cast<std::uint32_t>(id)};
                    return true;
                }
                case RecordCode::ObjectNull:
                    item.what = Item::Null;
                    item.value = {};
                    return true;
                case RecordCode::ObjectNullMultiple256: {
                    std::uint8_t n = 0;
                    if (!U8(n)) return false;
                    item.what = Item::NullRun;
                    item.count = n;
                    return true;
                }
                case RecordCode::ObjectNullMultiple: {
                    if (!Count(item.count, "null run")) return false;
                    item.what = Item::NullRun;
                    return true;
                }
                case RecordCode::MessageEnd:
                    item.what = Item::End;
                    return true;
                // Such a record names its members without their types, so the length of the values
                // that follow would be unknown.
                case RecordCode::SystemClassWithMembers:
                case RecordCode::ClassWithMembers:
                    return Fail("class records without member types are not supported");
                default:
                    return Fail("unknown record type " + std::to_string(code));
            }
        }
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    const ReadOptions& options_;
    std::string error_;
    std::int32_t rootId_ = 0;
    // The tables refer to each other by index, as each vector may move while it grows.
    std::vector<Node> nodes_;
    std::vector<Value> values_;
    std::vector<ClassMeta> metas_;
    // Runs parallel to memberTypes_: entry n of both describes the same member. ClassRecord adds
    // the names and then the types before it reads any nested record, which keeps the two in step.
    std::vector<std::string_view> memberNames_;
    std::vector<TypeInfo> memberTypes_;
    std::unordered_map<std::int32_t, std::uint32_t> ids_;
    // Keyed by the id of the object whose record brought the layout. It is apart from ids_ because
    // most objects have no layout of their own to offer.
    std::unordered_map<std::int32_t, std::uint32_t> metaById_;
    std::unordered_map<std::int32_t, std::string_view> libraries_;
};

// ---------------------------------------------------------------------------------------------
// Pass 2: the object table onto the record description.

class Mapper {
public:
    // Needs a parser whose Parse has succeeded: plans_ is sized by the class records found, and
    // pointers into the parser's tables are held while mapping. All three arguments are kept by
    // reference and must outlive the mapper.
    Mapper(const Parser& parser, const ReadOptions& options, ReadStatus& status)
        : p_(parser), options_(options), status_(status), plans_(parser.MetaCount()) {}

    // Checks that the root is the expected class and maps it at depth 0. rootClass is filled
    // before the comparison, so the caller learns what the stream holds even when it is refused.
    // The record is first written to in MapRecord.
    bool Root(const RecordType& type, void* record) {
        const Node* root = p_.Object(p_.rootId());
        if (!root) return Fail(ReadFailure::Malformed, "the root object is missing");
        if (root->kind != Node::Class) {
            status_.rootClass = root->kind == Node::String ? "System.String" : "an array";
            return Fail(ReadFailure::WrongRoot, "the root is " + status_.rootClass + ", not " + Quote(type.Name()));
        }
        const ClassMeta& meta = p_.Meta(*root);
        status_.rootClass = std::string(meta.name);
        // The class name alone does not decide: a system class, or a class of the same name from
        // another assembly, is a wrong root too.
        if (meta.system || meta.name != type.Name() || !Ours(meta.library))
            return Fail(ReadFailure::WrongRoot, "the root is " + Quote(meta.name) + " of " + Quote(LibraryName(meta)) +
                                                    ", not " + Quote(type.Name()));
        return MapRecord(type, *root, record, 0);
    }

private:
    // The first failure counts; a later one on the way out changes neither the kind nor the text.
    bool Fail(ReadFailure failure, std::string message) {
        if (status_.failure == ReadFailure::None) {
            status_.failure = failure;
            status_.error = std::move(message);
        }
        return false;
    }
    bool Mismatch(std::string message) { return Fail(ReadFailure::Mismatch, std::move(message)); }

    [[nodiscard]] std::string_view LibraryName(const ClassMeta& meta) const {
        return meta.system ? kCoreLibrary : p_.Library(meta.library);
    }
    /// Whether a library id names our assembly. The last answer is remembered: files name one
    /// library over and over, and its name is long.
    bool Ours(std::int32_t library) {
        if (lastLibraryKnown_ && lastLibrary_ == library) return lastOurs_;
        lastOurs_ = p_.Library(library) == options_.assemblyName;
        lastLibrary_ = library;
        lastLibraryKnown_ = true;
        return lastOurs_;
    }

    // Counts what is built, not what the stream holds. An object that many references share is
    // mapped, and counted, once for each of them.
    bool Count() {
        if (++mapped_ > options_.maxElements) return Mismatch("too many objects");
        return true;
    }

    /// Counts `bytes` more of memory the read builds against the budget.
    bool Charge(std::size_t bytes, std::string_view where) {
        if (bytes > options_.maxMaterialBytes - material_) {  // material_ never passes the budget
            const std::size_t budget = options_.maxMaterialBytes;
            const std::string amount =
                budget >= (1u << 20) ? std::to_string(budget >> 20) + " MiB" : std::to_string(budget) + " bytes";
            return Fail(ReadFailure::Malformed,
                        "the file would take more than " + amount + " in memory (at " + std::string(where) +
                            "); far more than any save, so it is damaged or was made to exhaust memory");
        }
        material_ += bytes;
        return true;
    }
    bool Charge(std::size_t count, std::size_t each, std::string_view where) {
        // The division finds out whether count * each would pass the budget before the product can
        // overflow. With 64 MiB and 4 bytes each, the border is 16777216 items. Beyond it, one
        // byte more than the whole budget is charged, which fails with the usual message.
        if (each != 0 && count > options_.maxMaterialBytes / each) return Charge(options_.maxMaterialBytes + 1, where);
        return Charge(count * each, where);
    }

    /// A text of the stream as a string, paid for from the budget.
    bool Text(std::string_view raw, std::string& out, std::string_view where) {
        // The raw length is charged before the copy is made. How far the text grows is known
        // afterwards: the bytes 61 FF become 61 EF BF BD, so 2 more bytes are charged. Valid text
        // keeps its length and costs nothing extra.
        if (!Charge(raw.size() + sizeof(std::string), where)) return false;
        out = ToText(raw);
        return out.size() <= raw.size() || Charge(out.size() - raw.size(), where);
    }

    /// The object a value stands for; null for a null value. False on a dangling reference or a
    /// value that is no object.
    bool Resolve(const Value& v, const Node*& node, std::string_view where) {
        node = nullptr;
        switch (v.tag) {
            case Value::Null:
                return true;
            case Value::Node:
                // The parser itself made this index, so it needs no check. The id of a reference
                // comes from the stream and may name nothing.
                node = &p_.NodeAt(v.bits);
                return true;
            case Value::Reference:
                node = p_.Object(static_cast<std::int32_t>(static_cast<std::uint32_t>(v.bits)));
                if (!node) return Fail(ReadFailure::Malformed, "dangling reference in " + std::string(where));
                return true;
            case Value::Primitive:
                return Mismatch("a boxed primitive where an object belongs in " + std::string(where));
        }
        return false;
    }
    // For places where a null makes no sense, such as a list's backing array or one of its items.
    // After true, node is not null.
    bool ResolveObject(const Value& v, const Node*& node, std::string_view where) {
        if (!Resolve(v, node, where)) return false;
        if (!node) return Mismatch("null item in " + std::string(where));
        return true;
    }

    // Compares the type a class record declares with the one the description expects. Once it has
    // passed for a primitive member, the bits of its values can be read without looking at the
    // type code again.
    bool TypeMatches(const TypeInfo& actual, const MemberType& expected) {
        if (actual.type != expected.binaryType) return false;
        switch (actual.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                return actual.primitive == expected.primitive;
            case BinaryType::SystemClass:
                return actual.name == expected.className;
            case BinaryType::Class:
                return actual.name == expected.className && Ours(actual.library);
            default:
                return true;
        }
    }

    /// A class object with exactly the given name (a game class when `game`), or a mismatch.
    bool IsClass(const Node* node, std::string_view name, bool game, std::string_view where) {
        if (!node || node->kind != Node::Class)
            return Mismatch(std::string(where) + " is not an object of " + Quote(name));
        const ClassMeta& meta = p_.Meta(*node);
        // system equal to game is the mismatch: a game class must come from a record with a
        // library id, and a framework class from a system record. The library is looked up for
        // game classes alone.
        if (meta.name != name || meta.system == game || (game && !Ours(meta.library)))
            return Mismatch(std::string(where) + " holds " + Quote(meta.name) + ", expected " + Quote(name));
        return true;
    }

    /// Members of a framework object, each looked up by name in `names`. Unknown or repeated
    /// members, and members of another type, are mismatches.
    struct Field {
        std::string_view name;
        MemberType type;
        bool required;
        // Filled in by Fields. Null also stands for "not seen yet", which is how a repeated member
        // is noticed.
        const Value* value = nullptr;
    };
    // The caller's array is both the description and the result. A field that is not required may
    // come back with a null value and has to be tested before use. The values point into the
    // parser's table, which no longer changes at this stage.
    bool Fields(const Node& node, std::span<Field> fields, std::string_view where) {
        const ClassMeta& meta = p_.Meta(node);
        for (std::uint32_t i = 0; i < meta.count; ++i) {
            const std::string_view name = p_.MemberName(meta, i);
            Field* f = nullptr;
            for (auto& candidate : fields)
                if (candidate.name == name) f = &candidate;
            if (!f) return Mismatch("unknown member " + Quote(name) + " of " + Quote(meta.name));
            if (f->value) return Mismatch("member " + Quote(name) + " twice in " + std::string(where));
            if (!TypeMatches(p_.MemberType(meta, i), f->type))
                return Mismatch("member " + Quote(name) + " of " + Quote(meta.name) + " has another type");
            f->value = &p_.ValueAt(node.first + i);
        }
        for (const auto& f : fields)
            if (f.required && !f.value)
                return Mismatch("member " + Quote(f.name) + " missing in " + std::string(where));
        return true;
    }

    // Takes the low 32 bits and brings back the sign, so 0xFFFFFFFF gives -1. Meant for values
    // whose declared type has been checked to be Int32.
    static std::int32_t Int(const Value& v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v.bits)); }

    /// How the members of one class record of the stream map onto a record type: looked up by
    /// name and type-checked once, then reused for every object of that class.
    struct Plan {
        const RecordType* type = nullptr;
        std::vector<const MemberInfo*> members;  ///< By the stream's member order.
    };

    // Checks the layout of a class record against the record type on first use. Further objects
    // with that layout cost one pointer comparison, which matters for long lists of records. The
    // plan lists the members in stream order, so entry i goes with value slot first + i.
    bool PlanFor(const RecordType& type, const Node& node, const Plan*& out) {
        Plan& plan = plans_[node.meta];
        if (plan.type == &type) {
            out = &plan;
            return true;
        }
        const ClassMeta& meta = p_.Meta(node);
        // Marked by the member's place in the description. A stream that gives a member twice
        // would otherwise overwrite its value without notice.
        std::vector<bool> seen(type.Members().size());
        std::vector<const MemberInfo*> members;
        members.reserve(meta.count);
        for (std::uint32_t i = 0; i < meta.count; ++i) {
            const std::string_view name = p_.MemberName(meta, i);
            // Files are written in declaration order: try the member at the same place first.
            const MemberInfo* m =
                i < type.Members().size() && type.Members()[i].name == name ? &type.Members()[i] : type.Find(name);
            if (!m) return Mismatch("unknown member " + Quote(name) + " of " + Quote(type.Name()));
            const auto index = static_cast<std::size_t>(m - type.Members().data());
            if (seen[index]) return Mismatch("member " + Quote(name) + " twice in " + Quote(type.Name()));
            seen[index] = true;
            if (!TypeMatches(p_.MemberType(meta, i), MemberTypeOf(*m, options_.assemblyName)))
                return Mismatch("member " + Quote(name) + " of " + Quote(type.Name()) + " has another type");
            members.push_back(m);
        }
        // Stored after the last check, so a layout that failed leaves no plan that looks finished.
        plan.type = &type;
        plan.members = std::move(members);
        out = &plan;
        return true;
    }

    // Maps one object whose class the caller has already checked. References can form a loop, such
    // as an object that holds itself; the depth limit ends it, since each level is mapped as a new
    // record.
    bool MapRecord(const RecordType& type, const Node& node, void* record, int depth) {
        if (depth > options_.maxDepth) return Mismatch("records nested too deeply");
        if (!Count()) return false;
        const Plan* plan = nullptr;
        if (!PlanFor(type, node, plan)) return false;
        // Members that the stream lacks are not in the plan, so nothing touches their values in
        // the record.
        for (std::uint32_t i = 0; i < plan->members.size(); ++i)
            if (!MapMember(*plan->members[i], p_.ValueAt(node.first + i), record, depth)) return false;
        return true;
    }

    // Unwraps an enum, which the stream holds as an object of the enum's class with a single Int32
    // member. The number is passed on as it is and is not compared with the enum's known values.
    bool EnumValue(const Node* node, std::string_view enumType, std::int32_t& out, std::string_view where) {
        if (!IsClass(node, enumType, true, where)) return false;
        const ClassMeta& meta = p_.Meta(*node);
        const MemberType int32{BinaryType::Primitive, std::uint8_t(PrimitiveType::Int32), {}, false};
        // The count is tested first, so that member 0 exists when its name and type are read.
        if (meta.count != 1 || p_.MemberName(meta, 0) != "value__" || !TypeMatches(p_.MemberType(meta, 0), int32))
            return Mismatch("enum " + Quote(enumType) + " is not a single Int32 value__");
        out = Int(p_.ValueAt(node->first));
        return true;
    }

    /// A List`1 or ArrayList object: its backing array and its element count.
    bool ListParts(const Node* list, const std::string& name, MemberType itemsType, const Node*& items,
                   std::int32_t& size, std::string_view where) {
        if (!IsClass(list, name, false, where)) return false;
        const MemberType int32{BinaryType::Primitive, std::uint8_t(PrimitiveType::Int32), {}, false};
        // _version is checked for its type when present, but its value is not used. The other two
        // are required, so their values can be read after Fields without a null test.
        Field fields[] = {{"_items", std::move(itemsType), true}, {"_size", int32, true}, {"_version", int32, false}};
        if (!Fields(*list, fields, where)) return false;
        if (!ResolveObject(*fields[0].value, items, where)) return false;
        size = Int(*fields[1].value);
        const bool primitive = items->kind == Node::PrimitiveArray;
        if (!primitive && items->kind != Node::ObjectArray) return Mismatch(std::string(where) + " has no item array");
        // The backing array may be longer than the list: five items in an array of eight have
        // _size 5, and the slots behind them are ignored. The sign is tested before the cast, and
        // a _size above the array's length would read slots of other objects.
        if (size < 0 || std::uint32_t(size) > items->count) return Mismatch(std::string(where) + " has a bad size");
        return true;
    }

    /// An object array whose declared element type is as expected.
    bool ElementTypeIs(const Node* items, BinaryType type, std::string_view name, std::string_view where) {
        // The list's class record says which array type _items is declared as; the array record
        // states its element type separately, and that is what is tested here. Callers that pass
        // no name have the kind compared alone.
        if (items->kind != Node::ObjectArray || items->element.type != type ||
            (!name.empty() && items->element.name != name) ||
            (type == BinaryType::Class && !Ours(items->element.library)))
            return Mismatch(std::string(where) + " holds items of another type");
        return true;
    }

    // After this check raw points at count elements of the given type, which the copying code
    // relies on.
    bool PrimitiveItems(const Node* items, PrimitiveType type, std::string_view where) {
        if (items->kind != Node::PrimitiveArray || items->primitive != std::uint8_t(type))
            return Mismatch(std::string(where) + " holds items of another type");
        return true;
    }

    // Copies the first size elements of a string array. ListParts and ElementTypeIs must have run
    // before, as nothing here compares size with the array. Items may be references to one shared
    // text, and each use gets its own copy.
    bool Strings(const Node* items, std::int32_t size, std::vector<std::string>& out, std::string_view where) {
        // Paid for before the resize, since a short array of nulls in the stream can stand for a
        // large vector.
        if (!Charge(std::size_t(size), sizeof(std::string), where)) return false;
        out.resize(std::size_t(size));
        for (std::int32_t i = 0; i < size; ++i) {
            const Node* s = nullptr;
            if (!ResolveObject(p_.ValueAt(items->first + i), s, where)) return false;
            if (s->kind != Node::String) return Mismatch(std::string(where) + " holds a non-text item");
            if (!Text(s->text, out[std::size_t(i)], where)) return false;
        }
        return true;
    }

    // Writes one stream value into member m of the record. Bare primitives come first, because
    // Resolve refuses them. Other values become a node, where a null pointer means that the stream
    // holds a null. List and array storage is charged to the budget before it is made.
    bool MapMember(const MemberInfo& m, const Value& v, void* record, int depth) {
        const std::string_view where = m.name;  // text only on an error
        if (v.tag == Value::Primitive) {
            // PlanFor has matched the declared type with the member's kind, so the bits belong to
            // the right primitive type. A typed primitive put where a text or an object is
            // declared ends in the default case.
            switch (m.kind) {
                case MemberKind::Int32:
                    m.Value<std::int32_t>(record) = Int(v);
                    return true;
                case MemberKind::Single: {
                    const auto u = static_cast<std::uint32_t>(v.bits);
                    float f;
                    // Takes over the bit pattern instead of converting the number: 0x3F800000
                    // becomes 1.0f.
                    std::memcpy(&f, &u, 4);
                    m.Value<float>(record) = f;
                    return true;
                }
                case MemberKind::Boolean:
                    m.Value<bool>(record) = v.bits != 0;
                    return true;
                default:
                    return Mismatch("a boxed primitive in " + std::string(where));
            }
        }
        const Node* node = nullptr;
        if (!Resolve(v, node, where)) return false;
        switch (m.kind) {
            case MemberKind::Int32:
            case MemberKind::Single:
            case MemberKind::Boolean:
                return Mismatch("an object in " + std::string(where));
            case MemberKind::String: {
                auto& s = m.Value<NullableString>(record);
                // A null and an empty text stay different: the first resets the member, the second
                // leaves it holding a text of length 0.
                if (!node)
                    s.reset();
                else if (node->kind != Node::String)
                    return Mismatch(std::string(where) + " is not a text");
                else if (!Text(node->text, s.emplace(), where))
                    return false;
                return true;
            }
            case MemberKind::Enum: {
                std::int32_t value = 0;
                if (!node) return Mismatch("null enum in " + std::string(where));
                if (!EnumValue(node, m.enumType, value, where)) return false;
                m.SetEnum(record, value);
                return true;
            }
            case MemberKind::Record: {
                if (!node) {
                    m.SetNull(record);
                    return true;
                }
                const RecordType& type = m.recordType();
                // Charged for each reference, since a shared object is built anew wherever it is
                // named. Class and budget are checked before Emplace touches the member.
                if (!IsClass(node, type.Name(), true, where) || !Charge(type.Size(), where)) return false;
                return MapRecord(type, *node, m.Emplace(record), depth + 1);
            }
            case MemberKind::RecordList:
            case MemberKind::EnumList: {
                if (!node) {
                    m.SetNull(record);
                    return true;
                }
                const bool records = m.kind == MemberKind::RecordList;
                // The element's class name serves two checks. For a class named Foo, _items must
                // be declared as "Foo[]" and the array itself must state the element type "Foo".
                const std::string element(records ? m.recordType().Name() : m.enumType);
                const Node* items = nullptr;
                std::int32_t size = 0;
                if (!ListParts(node, MemberTypeOf(m, options_.assemblyName).className,
                               {BinaryType::Class, 0, element + "[]", true}, items, size, where) ||
                    !ElementTypeIs(items, BinaryType::Class, element, where) ||
                    !Charge(std::size_t(size), records ? m.recordType().Size() : sizeof(std::int32_t), where))
                    return false;
                m.Emplace(record);
                // The list gets its full size before any item is mapped, so ListAt and SetEnumAt
                // find each place in being and no later growth moves a record that is being
                // filled.
                m.ListResize(record, std::size_t(size));
                for (std::int32_t i = 0; i < size; ++i) {
                    const Node* item = nullptr;
                    // Null items are refused here, as a place in the list has no null state to
                    // take them. Slots behind _size may be null, and the loop does not reach them.
                    if (!Count() || !ResolveObject(p_.ValueAt(items->first + i), item, where)) return false;
                    if (records) {
                        const RecordType& type = m.recordType();
                        if (!IsClass(item, type.Name(), true, where) ||
                            !MapRecord(type, *item, m.ListAt(record, std::size_t(i)), depth + 1))
                            return false;
                    } else {
                        std::int32_t value = 0;
                        if (!EnumValue(item, m.enumType, value, where)) return false;
                        m.SetEnumAt(record, std::size_t(i), value);
                    }
                }
                return true;
            }
            case MemberKind::Int32List: {
                auto& list = m.Value<std::optional<List<std::int32_t>>>(record);
                if (!node) {
                    list.reset();
                    return true;
                }
                const Node* items = nullptr;
                std::int32_t size = 0;
                if (!ListParts(node, MemberTypeOf(m, options_.assemblyName).className,
                               {BinaryType::PrimitiveArray, std::uint8_t(PrimitiveType::Int32), {}, false}, items, size,
                               where) ||
                    !PrimitiveItems(items, PrimitiveType::Int32, where) ||
                    !Charge(std::size_t(size), sizeof(std::int32_t), where))
                    return false;
                list.emplace(std::size_t(size));
                // Copied with memcpy because raw points into the middle of the stream, where
                // nothing guarantees the alignment of an Int32.
                for (std::int32_t i = 0; i < size; ++i) std::memcpy(&(*list)[std::size_t(i)], items->raw + 4 * i, 4);
                return true;
            }
            case MemberKind::StringList:
            case MemberKind::StringArrayList: {
                const bool arrayList = m.kind == MemberKind::StringArrayList;
                if (!node) {
                    if (arrayList)
                        m.Value<std::optional<ArrayList>>(record).reset();
                    else
                        m.Value<std::optional<List<std::string>>>(record).reset();
                    return true;
                }
                const Node* items = nullptr;
                std::int32_t size = 0;
                // An ArrayList keeps its items in an array of objects and a string list in an
                // array of strings. Both the declared type and the array's own element type have
                // to agree with that; the items themselves must be texts in either case.
                const MemberType itemsType{arrayList ? BinaryType::ObjectArray : BinaryType::StringArray, 0, {}, false};
                if (!ListParts(node, MemberTypeOf(m, options_.assemblyName).className, itemsType, items, size, where) ||
                    !ElementTypeIs(items, arrayList ? BinaryType::Object : BinaryType::String, {}, where))
                    return false;
                // Both containers are filled through their std::vector<std::string> base, so
                // Strings needs to be written once. The cast gives the two branches a common type.
                std::vector<std::string>& out =
                    arrayList
                        ? static_cast<std::vector<std::string>&>(m.Value<std::optional<ArrayList>>(record).emplace())
                        : m.Value<std::optional<List<std::string>>>(record).emplace();
                return Strings(items, size, out, where);
            }
            case MemberKind::BooleanArray: {
                auto& a = m.Value<std::optional<std::vector<bool>>>(record);
                if (!node) {
                    a.reset();
                    return true;
                }
                // A vector<bool> usually packs eight values to a byte, so 20 elements are charged
                // as 20 / 8 + 1 = 3 bytes.
                if (!PrimitiveItems(node, PrimitiveType::Boolean, where) || !Charge(node->count / 8 + 1, where))
                    return false;
                a.emplace(node->count);
                // Each byte is compared with 0 instead of being copied as a bool, so a byte such
                // as 2 counts as true.
                for (std::uint32_t i = 0; i < node->count; ++i) (*a)[i] = node->raw[i] != 0;
                return true;
            }
            case MemberKind::Int32Array: {
                auto& a = m.Value<std::optional<std::vector<std::int32_t>>>(record);
                if (!node) {
                    a.reset();
                    return true;
                }
                if (!PrimitiveItems(node, PrimitiveType::Int32, where) ||
                    !Charge(node->count, sizeof(std::int32_t), where))
                    return false;
                a.emplace(node->count);
                // An empty vector may have a null data pointer, which memcpy must not be given
                // even for 0 bytes.
                if (node->count) std::memcpy(a->data(), node->raw, 4 * std::size_t(node->count));
                return true;
            }
            case MemberKind::Int32BooleanDictionary:
                return MapDictionary(m, node, record, where);
        }
        return Mismatch("unsupported member " + std::string(where));
    }

    // Maps a dictionary from its four stored members. Version and HashSize must be there, but
    // their values do not shape the result: the dictionary is rebuilt by adding the pairs one at a
    // time.
    bool MapDictionary(const MemberInfo& m, const Node* node, void* record, std::string_view where) {
        auto& d = m.Value<std::optional<Dictionary<std::int32_t, bool>>>(record);
        if (!node) {
            d.reset();
            return true;
        }
        if (!IsClass(node, Int32BooleanDictionary(), false, where)) return false;
        const MemberType int32{BinaryType::Primitive, std::uint8_t(PrimitiveType::Int32), {}, false};
        const std::string pair = Int32BooleanPair();
        Field fields[] = {{"Version", int32, true},
                          {"Comparer", {BinaryType::SystemClass, 0, Int32Comparer(), false}, false},
                          {"HashSize", int32, true},
                          {"KeyValuePairs", {BinaryType::SystemClass, 0, pair + "[]", false}, false}};
        if (!Fields(*node, fields, where)) return false;
        if (fields[1].value) {
            const Node* comparer = nullptr;
            if (!Resolve(*fields[1].value, comparer, where)) return false;
            // The comparer may be absent or null. If there is one, it must be the default Int32
            // comparer with no members, since another one could mean a different idea of equal
            // keys.
            if (comparer && (!IsClass(comparer, Int32Comparer(), false, where) || p_.Meta(*comparer).count != 0))
                return Mismatch(std::string(where) + " has an unknown comparer");
        }
        if (Int(*fields[2].value) < 0) return Mismatch(std::string(where) + " has a bad hash size");
        // Starts from an empty dictionary, so entries that the record's constructor put in do not
        // mix with those of the stream.
        d.emplace();
        const Node* pairs = nullptr;
        if (fields[3].value && !Resolve(*fields[3].value, pairs, where)) return false;
        // Missing or null pairs mean an empty dictionary, which is not the same as the null member
        // handled above.
        if (!pairs) return true;
        if (!ElementTypeIs(pairs, BinaryType::SystemClass, pair, where)) return false;
        const MemberType boolean{BinaryType::Primitive, std::uint8_t(PrimitiveType::Boolean), {}, false};
        for (std::uint32_t i = 0; i < pairs->count; ++i) {
            const Node* entry = nullptr;
            if (!Count() || !ResolveObject(p_.ValueAt(pairs->first + i), entry, where) ||
                !IsClass(entry, pair, false, where))
                return false;
            // Declared inside the loop so that the value pointers start as null for each pair.
            // Otherwise Fields would take the second pair's key for a repeat.
            Field kv[] = {{"key", int32, true}, {"value", boolean, true}};
            if (!Fields(*entry, kv, where) || !Charge(sizeof(std::pair<std::int32_t, bool>), where)) return false;
            // The value's declared type was checked to be Boolean, so its bits can be tested
            // directly. A repeated key is an error; the later value does not replace the earlier
            // one.
            if (!d->Add(Int(*kv[0].value), kv[1].value->bits != 0))
                return Mismatch(std::string(where) + " has a key twice");
        }
        return true;
    }

    const Parser& p_;
    const ReadOptions& options_;
    ReadStatus& status_;
    // Records, list items and dictionary pairs counted so far (Count), compared with maxElements.
    std::size_t mapped_ = 0;
    std::size_t material_ = 0;  ///< Bytes charged so far (Charge).
    std::vector<Plan> plans_;   ///< By class record (Node::meta); sized once, so plans stay put.
    // One-entry cache for Ours; lastLibrary_ means nothing until lastLibraryKnown_ is set, as 0
    // could be a real id.
    std::int32_t lastLibrary_ = 0;
    bool lastLibraryKnown_ = false, lastOurs_ = false;
};

}  // namespace

ReadStatus ReadInto(std::span<const std::uint8_t> bytes, const RecordType& type, void* record,
                    const ReadOptions& options) {
    ReadStatus status;
    // Refused before the parser is made, so oversized input costs no memory.
    if (bytes.size() > options.maxBytes) {
        status.failure = ReadFailure::Malformed;
        status.error = "file too large (" + std::to_string(bytes.size()) + " bytes)";
        return status;
    }
    // Covers both passes. The limits bound what a stream can ask for, yet an allocation within
    // them can still fail, and callers get that as a status like any other failure.
    try {
        Parser parser(bytes, options);
        if (!parser.Parse()) {
            status.failure = ReadFailure::Malformed;
            status.error = parser.error();
            return status;
        }
        // The result can be ignored, because the mapper writes each failure into status. Root runs
        // after the whole stream has parsed, so a malformed stream leaves the record untouched.
        Mapper(parser, options, status).Root(type, record);
    } catch (const std::bad_alloc&) {
        // Unwinding has already freed the parser's tables here, which gives back memory before the
        // message is built. rootClass is cleared, as it may have been set before the failure.
        status.failure = ReadFailure::Malformed;
        status.error = "not enough memory to read the file";
        status.rootClass.clear();
    } catch (const std::length_error&) {
        // Thrown by the standard containers when a requested size is beyond what they can ever
        // hold, without trying to allocate it.
        status.failure = ReadFailure::Malformed;
        status.error = "the file asks for more memory than there is";
        status.rootClass.clear();
    }
    return status;
}

}  // namespace engine::io::nrbf
