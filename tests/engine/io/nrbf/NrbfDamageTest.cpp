#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/io/nrbf/Nrbf.h"
#include "tests/engine/io/nrbf/NrbfProbe.h"

using namespace engine::io;

namespace {

// Builds streams by hand for the cases a writer never produces.
struct Bytes {
    std::vector<std::uint8_t> b;
    Bytes& U8(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Bytes& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
        return *this;
    }
    Bytes& Str(std::string_view s) {
        U8(std::uint8_t(s.size()));  // short strings only
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Header() { return U8(0).I32(1).I32(-1).I32(1).I32(0); }
    Bytes& Library() { return U8(12).I32(2).Str(nrbf::kDefaultAssembly); }
    /// The probe class with one member `name` of the given type code and extra info.
    Bytes& ProbeWith(std::string_view name, std::uint8_t type, std::string_view className = {}) {
        U8(5).I32(1).Str("NrbfProbe").I32(1).Str(name).U8(type);
        if (type == 4) Str(className).I32(2);
        if (type == 3) Str(className);
        if (type == 0 || type == 7) U8(8);
        return I32(2);
    }
};

nrbf::ReadStatus ReadProbe(const std::vector<std::uint8_t>& bytes, nrbf::ReadOptions options = {}) {
    NrbfProbe p;
    return nrbf::ReadInto(bytes, RecordTypeOf<NrbfProbe>(), &p, options);
}

}  // namespace

TEST(NrbfDamage, TruncationAtEveryOffsetIsAnError) {
    const auto bytes = nrbf::Write(FullProbe());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        const auto status = ReadProbe(cut);
        EXPECT_FALSE(status) << "cut at " << n;
        EXPECT_EQ(status.failure, nrbf::ReadFailure::Malformed) << "cut at " << n;
    }
    EXPECT_TRUE(ReadProbe(bytes));
}

TEST(NrbfDamage, RandomBytesAndRandomEditsNeverCrash) {
    std::mt19937 rng(20240501);
    const auto good = nrbf::Write(FullProbe());
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        std::vector<std::uint8_t> bytes;
        if (round % 4 == 0) {
            bytes.resize(rng() % 600);
            for (auto& b : bytes) b = std::uint8_t(rng());
            if (!bytes.empty() && round % 8 == 0) bytes[0] = 0;  // get past the first check now and then
        } else {
            bytes = good;
            for (int k = 1 + int(rng() % 4); k > 0; --k) bytes[rng() % bytes.size()] = std::uint8_t(rng());
        }
        const auto status = ReadProbe(bytes);
        if (status)
            ++accepted;
        else
            EXPECT_FALSE(status.error.empty());
    }
    // Edits inside values (a number, a letter) still read; the test is that nothing crashes.
    EXPECT_GT(accepted, 0);
}

TEST(NrbfDamage, HugeDeclaredSizesAreRefusedBeforeAllocating) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"primitive array length",
                     Bytes{}.Header().Library().ProbeWith("Ints", 7).U8(9).I32(3).U8(15).I32(3).I32(0x7fffffff).U8(8)});
    cases.push_back({"object array length", Bytes{}.Header().U8(16).I32(1).I32(0x7fffffff).U8(11)});
    cases.push_back({"null run past the array", Bytes{}.Header().U8(16).I32(1).I32(4).U8(14).I32(0x7fffffff).U8(11)});
    cases.push_back({"member count", Bytes{}.Header().Library().U8(5).I32(1).Str("NrbfProbe").I32(0x7fffffff)});
    cases.push_back({"string length", Bytes{}.Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x07)});
    cases.push_back({"bad string length", Bytes{}.Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x7f)});
    cases.push_back({"negative array length", Bytes{}.Header().U8(15).I32(1).I32(-1).U8(8)});
    cases.push_back({"jagged array", Bytes{}.Header().U8(7).I32(1).U8(1).I32(1).I32(1).U8(0).U8(8)});
    cases.push_back({"rank 1000", Bytes{}.Header().U8(7).I32(1).U8(0).I32(1000)});
    for (auto& c : cases) {
        const auto status = ReadProbe(c.bytes.b);
        EXPECT_FALSE(status) << c.what;
        EXPECT_EQ(status.failure, nrbf::ReadFailure::Malformed) << c.what << ": " << status.error;
    }
}

TEST(NrbfDamage, BrokenReferencesAndIdsAreErrors) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    // One member "Text" of type String, pointing at an object that is not there.
    cases.push_back({"dangling reference", Bytes{}.Header().Library().ProbeWith("Text", 1).U8(9).I32(77).U8(11)});
    cases.push_back({"id defined twice", Bytes{}.Header().Library().ProbeWith("Text", 1).U8(6).I32(1).Str("x").U8(11)});
    cases.push_back({"class-with-id of unknown metadata", Bytes{}.Header().U8(1).I32(1).I32(55).U8(11)});
    cases.push_back({"no root object", Bytes{}.Header().U8(11)});
    cases.push_back({"no end record", Bytes{}.Header().Library().ProbeWith("Count", 0).I32(5)});
    cases.push_back({"bytes after the end", Bytes{}.Header().Library().ProbeWith("Count", 0).I32(5).U8(11).U8(0)});
    cases.push_back(
        {"null run as a member value", Bytes{}.Header().Library().ProbeWith("Text", 1).U8(13).U8(2).U8(11)});
    cases.push_back(
        {"class without member types", Bytes{}.Header().U8(3).I32(1).Str("NrbfProbe").I32(0).I32(2).U8(11)});
    cases.push_back({"method call record", Bytes{}.Header().U8(21).U8(11)});
    for (auto& c : cases) {
        const auto status = ReadProbe(c.bytes.b);
        EXPECT_FALSE(status) << c.what;
        EXPECT_FALSE(status.error.empty()) << c.what;
    }
}

TEST(NrbfDamage, TypeMismatchesInsideTheGraphAreErrors) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    // "One" declared as the right class but holding a string.
    cases.push_back({"text where a record belongs",
                     Bytes{}.Header().Library().ProbeWith("One", 4, "NrbfProbeItem").U8(6).I32(3).Str("x").U8(11)});
    // "Feel" holding an enum of another type.
    cases.push_back({"enum of another type", Bytes{}
                                                 .Header()
                                                 .Library()
                                                 .ProbeWith("Feel", 4, "NrbfProbeItem+Mood")
                                                 .U8(5)
                                                 .I32(-3)
                                                 .Str("Other+Mood")
                                                 .I32(1)
                                                 .Str("value__")
                                                 .U8(0)
                                                 .U8(8)
                                                 .I32(2)
                                                 .I32(1)
                                                 .U8(11)});
    // "One" declared as a class the probe does not use.
    cases.push_back(
        {"foreign class", Bytes{}.Header().Library().ProbeWith("One", 4, "System.Diagnostics.Process").U8(10).U8(11)});
    for (auto& c : cases) {
        const auto status = ReadProbe(c.bytes.b);
        EXPECT_FALSE(status) << c.what;
        EXPECT_EQ(status.failure, nrbf::ReadFailure::Mismatch) << c.what << ": " << status.error;
    }
}

TEST(NrbfDamage, DeepInlineNestingStopsAtTheLimit) {
    // A chain of inline objects, each the only member of the one before.
    Bytes b;
    b.Header().Library();
    for (int i = 0; i < 5000; ++i) b.U8(5).I32(-(i + 1)).Str("Deep").I32(1).Str("next").U8(4).Str("Deep").I32(2).I32(2);
    const auto status = ReadProbe(b.b);
    EXPECT_FALSE(status);
    EXPECT_NE(status.error.find("nested too deeply"), std::string::npos) << status.error;
}

TEST(NrbfDamage, LimitsApply) {
    const auto bytes = nrbf::Write(FullProbe());
    EXPECT_FALSE(ReadProbe(bytes, {.maxBytes = bytes.size() - 1}));
    EXPECT_FALSE(ReadProbe(bytes, {.maxElements = 20}));
    EXPECT_TRUE(ReadProbe(bytes));
}

TEST(NrbfDamage, WhatTheReadBuildsIsPaidFromTheBudget) {
    // Every budget below what the full probe needs is refused with the same clear message; the
    // probe has texts, lists of records, arrays, an array list and a dictionary to pay for.
    const auto bytes = nrbf::Write(FullProbe());
    nrbf::ReadOptions options;
    for (options.maxMaterialBytes = 0; !ReadProbe(bytes, options); options.maxMaterialBytes += 8) {
        const auto status = ReadProbe(bytes, options);
        ASSERT_EQ(status.failure, nrbf::ReadFailure::Malformed) << options.maxMaterialBytes;
        ASSERT_NE(status.error.find("in memory"), std::string::npos) << status.error;
        ASSERT_LT(options.maxMaterialBytes, 1u << 20);
    }
    EXPECT_GT(options.maxMaterialBytes, 100u);
    EXPECT_TRUE(ReadProbe(bytes));
}
