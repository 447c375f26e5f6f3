/*
 * Turns a described record into plain text by walking its member descriptions, so that two object
 * graphs can be compared as strings. CanonicalDump starts at the path "root"; DumpRecord writes
 * the class name and passes each member to DumpMember, which writes a value or goes back into
 * DumpRecord for nested records. All functions append to one output string, and the path grows
 * with each level, so every line can be read without its neighbours. The exact spelling is a
 * contract with the other program: changing it on one side makes equal graphs differ.
 */
#pragma once
// One line per value ("path=value"), in member order, the same text the interop program prints
// for a graph it read: floats as their bit pattern, texts as UTF-8 hex, enums as numbers.

#include <bit>
#include <cstdio>
#include <string>

#include "engine/io/Record.h"

namespace nrbf_test {

inline std::string Hex(std::string_view s) {
    std::string out;
    // Room for two hex digits and the terminating zero.
    char buf[3];
    // The loop variable is unsigned because a negative char would widen to a negative int and
    // print as ffffffc3 instead of c3.
    for (unsigned char c : s) {
        std::snprintf(buf, sizeof buf, "%02x", c);
        out += buf;
    }
    return out;
}

// Declared early because DumpMember and DumpRecord call each other.
inline void DumpRecord(std::string& out, const std::string& path, const engine::io::RecordType& type, const void* r);

inline void Line(std::string& out, const std::string& path, const std::string& value) {
    out += path;
    out += '=';
    out += value;
    out += '\n';
}
// Null prints as the bare word and an empty string as two quotes, so they stay distinct. With hex,
// a newline or '=' inside a text cannot break the line format.
inline std::string Text(const engine::io::NullableString& s) { return s ? "\"" + Hex(*s) + "\"" : "null"; }
inline std::string Float(float f) {
    char buf[16];
    // The bit pattern avoids any rounding or formatting difference and keeps 0 and -0 apart: 1.0f
    // gives f3f800000.
    std::snprintf(buf, sizeof buf, "f%08x", std::bit_cast<std::uint32_t>(f));
    return buf;
}
template <class C, class F>
void DumpList(std::string& out, const std::string& path, const C& c, F&& each) {
    // The count comes first, so an empty list still leaves a line. The values 7 and 9 at root.ids
    // give root.ids.count=2, root.ids[0]=7 and root.ids[1]=9.
    Line(out, path + ".count", std::to_string(c.size()));
    std::size_t i = 0;
    for (const auto& v : c) each(path + "[" + std::to_string(i++) + "]", v);
}

inline void DumpMember(std::string& out, const std::string& path, const engine::io::MemberInfo& m, const void* r) {
    using namespace engine::io;
    // Here r is the record that holds the member, not the member itself; m locates the value
    // inside it. There is no default case, so a new MemberKind needs its own case or it leaves no
    // line in the dump.
    switch (m.kind) {
        case MemberKind::Int32:
            Line(out, path, std::to_string(m.Value<std::int32_t>(r)));
            return;
        case MemberKind::Single:
            Line(out, path, Float(m.Value<float>(r)));
            return;
        case MemberKind::Boolean:
            Line(out, path, m.Value<bool>(r) ? "true" : "false");
            return;
        case MemberKind::String:
            Line(out, path, Text(m.Value<NullableString>(r)));
            return;
        case MemberKind::Enum:
            Line(out, path, "e" + std::to_string(m.GetEnum(r)));
            return;
        case MemberKind::Record:
            // A nested record keeps the member's path, and its first line is path.class; a null
            // one is the single line path=null.
            if (const void* v = m.Get(r))
                DumpRecord(out, path, m.recordType(), v);
            else
                Line(out, path, "null");
            return;
        case MemberKind::RecordList:
        case MemberKind::EnumList: {
            // A list that is absent prints path=null, while an empty one prints path.count=0.
            if (!m.HasValue(r)) return Line(out, path, "null");
            const std::size_t n = m.ListSize(r);
            Line(out, path + ".count", std::to_string(n));
            for (std::size_t i = 0; i < n; ++i) {
                const std::string p = path + "[" + std::to_string(i) + "]";
                if (m.kind == MemberKind::RecordList)
                    DumpRecord(out, p, m.recordType(), m.ListAt(r, i));
                else
                    Line(out, p, "e" + std::to_string(m.GetEnumAt(r, i)));
            }
            return;
        }
        case MemberKind::Int32List:
        case MemberKind::Int32Array: {
            // The two kinds hold different container types, and v lets them share one printing
            // step. The assignments compile only while List is, or derives from, std::vector.
            const std::vector<std::int32_t>* v = nullptr;
            if (m.kind == MemberKind::Int32List) {
                if (const auto& o = m.Value<std::optional<List<std::int32_t>>>(r)) v = &*o;
            } else if (const auto& o = m.Value<std::optional<std::vector<std::int32_t>>>(r)) {
                v = &*o;
            }
            if (!v) return Line(out, path, "null");
            DumpList(out, path, *v, [&](const std::string& p, int x) { Line(out, p, std::to_string(x)); });
            return;
        }
        case MemberKind::StringList:
        case MemberKind::StringArrayList: {
            const std::vector<std::string>* v = nullptr;
            if (m.kind == MemberKind::StringList) {
                if (const auto& o = m.Value<std::optional<List<std::string>>>(r)) v = &*o;
            } else if (const auto& o = m.Value<std::optional<ArrayList>>(r)) {
                v = &*o;
            }
            if (!v) return Line(out, path, "null");
            // The elements are plain strings, so each one prints in quotes and none as null.
            DumpList(out, path, *v, [&](const std::string& p, const std::string& s) { Line(out, p, Text(s)); });
            return;
        }
        case MemberKind::BooleanArray: {
            const auto& o = m.Value<std::optional<std::vector<bool>>>(r);
            if (!o) return Line(out, path, "null");
            DumpList(out, path, *o, [&](const std::string& p, bool b) { Line(out, p, b ? "true" : "false"); });
            return;
        }
        case MemberKind::Int32BooleanDictionary: {
            const auto& o = m.Value<std::optional<Dictionary<std::int32_t, bool>>>(r);
            if (!o) return Line(out, path, "null");
            // Entries are numbered in the order the dictionary iterates, so that order is part of
            // the text. A first entry 5 → true gives [0].key=5 and [0].value=true.
            DumpList(out, path, *o, [&](const std::string& p, const auto& kv) {
                Line(out, p + ".key", std::to_string(kv.first));
                Line(out, p + ".value", kv.second ? "true" : "false");
            });
            return;
        }
    }
}

inline void DumpRecord(std::string& out, const std::string& path, const engine::io::RecordType& type, const void* r) {
    Line(out, path + ".class", std::string(type.Name()));
    // Members are written in the order the type description lists them, which must match the other
    // side for the texts to be equal.
    for (const auto& m : type.Members()) DumpMember(out, path + "." + std::string(m.name), m, r);
}

/// The canonical dump of a described record.
template <class T>
std::string CanonicalDump(const T& record) {
    std::string out;
    // The record is passed on as an untyped pointer, so the description has to be the one for T;
    // taking both from the same T guarantees the match.
    DumpRecord(out, "root", engine::io::RecordTypeOf<T>(), &record);
    return out;
}

}  // namespace nrbf_test
