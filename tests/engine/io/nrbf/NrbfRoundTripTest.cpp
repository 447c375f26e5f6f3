#include <gtest/gtest.h>

#include <cstring>

#include "engine/io/nrbf/Nrbf.h"
#include "tests/engine/io/nrbf/CanonicalDump.h"
#include "tests/engine/io/nrbf/NrbfProbe.h"

using namespace engine::io;
using nrbf_test::CanonicalDump;

namespace {

// An older version of the probe: fewer members, same class name.
struct OldProbe {
    int Count = 11;
    std::optional<List<NrbfProbeItem>> Items = List<NrbfProbeItem>{NrbfProbeItem{5, NrbfProbeItem::Mood::Odd, "x"}};
    static void Describe(RecordInfo<OldProbe>& r) {
        r.Name("NrbfProbe");
        r.Member("Count", &OldProbe::Count);
        r.Member("Items", &OldProbe::Items);
    }
};

// The probe with a member the reader's version does not know.
struct NewerProbe {
    int Count = 1;
    int Extra = 2;
    static void Describe(RecordInfo<NewerProbe>& r) {
        r.Name("NrbfProbe");
        r.Member("Count", &NewerProbe::Count);
        r.Member("Extra", &NewerProbe::Extra);
    }
};

// The probe with a member of another type.
struct RetypedProbe {
    float Count = 1;
    static void Describe(RecordInfo<RetypedProbe>& r) {
        r.Name("NrbfProbe");
        r.Member("Count", &RetypedProbe::Count);
    }
};

struct Stranger {
    int Count = 1;
    static void Describe(RecordInfo<Stranger>& r) {
        r.Name("Stranger");
        r.Member("Count", &Stranger::Count);
    }
};

}  // namespace

TEST(Nrbf, EveryKindOfMemberSurvivesWriteAndRead) {
    for (const NrbfProbe& probe : {NrbfProbe{}, FullProbe()}) {
        const auto bytes = nrbf::Write(probe);
        const auto read = nrbf::Read<NrbfProbe>(bytes);
        ASSERT_TRUE(read) << read.status.error;
        EXPECT_EQ(*read.record, probe);
        EXPECT_EQ(CanonicalDump(*read.record), CanonicalDump(probe));
        EXPECT_EQ(nrbf::Write(*read.record), bytes) << "a second write gives other bytes";
    }
}

TEST(Nrbf, NullsReadBackAsNullsNotDefaults) {
    NrbfProbe p;
    p.Text.reset();
    p.One.reset();
    p.Items.reset();
    p.Moods.reset();
    p.Numbers.reset();
    p.Words.reset();
    p.Bits.reset();
    p.Ints.reset();
    p.Texts.reset();
    p.Seen.reset();
    const auto read = nrbf::Read<NrbfProbe>(nrbf::Write(p));
    ASSERT_TRUE(read) << read.status.error;
    EXPECT_EQ(*read.record, p);
}

TEST(Nrbf, MembersAbsentFromTheFileKeepTheirDefaults) {
    const auto read = nrbf::Read<NrbfProbe>(nrbf::Write(OldProbe{}));
    ASSERT_TRUE(read) << read.status.error;
    NrbfProbe expected;
    expected.Count = 11;
    *expected.Items = {NrbfProbeItem{5, NrbfProbeItem::Mood::Odd, "x"}};
    EXPECT_EQ(*read.record, expected);
}

TEST(Nrbf, RejectsWhatTheDescriptionDoesNotAllow) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        nrbf::ReadFailure failure;
    };
    const Case cases[] = {
        {"unknown member", nrbf::Write(NewerProbe{}), nrbf::ReadFailure::Mismatch},
        {"member of another type", nrbf::Write(RetypedProbe{}), nrbf::ReadFailure::Mismatch},
        {"another root class", nrbf::Write(Stranger{}), nrbf::ReadFailure::WrongRoot},
        {"another assembly", nrbf::Write(NrbfProbe{}, {.assemblyName = "Other, Version=1.0.0.0"}),
         nrbf::ReadFailure::WrongRoot},
        {"empty input", {}, nrbf::ReadFailure::Malformed},
    };
    for (const auto& c : cases) {
        const auto read = nrbf::Read<NrbfProbe>(c.bytes);
        EXPECT_FALSE(read) << c.what;
        EXPECT_EQ(read.status.failure, c.failure) << c.what << ": " << read.status.error;
        EXPECT_FALSE(read.status.error.empty()) << c.what;
    }
    EXPECT_EQ(nrbf::Read<NrbfProbe>(nrbf::Write(Stranger{})).status.rootClass, "Stranger");
}

TEST(Nrbf, InvalidUtf8BecomesReplacementCharacters) {
    NrbfProbe p;
    p.Text = std::string("ok\xff\xc3") + "\xa9";  // a stray byte, then a valid é
    const auto read = nrbf::Read<NrbfProbe>(nrbf::Write(p));
    ASSERT_TRUE(read) << read.status.error;
    EXPECT_EQ(*read.record->Text, "ok\xEF\xBF\xBD\xC3\xA9");
}

TEST(Nrbf, RecordTableListsMembersInOrderWithTheirKinds) {
    const RecordType& t = RecordTypeOf<NrbfProbe>();
    EXPECT_EQ(t.Name(), "NrbfProbe");
    ASSERT_EQ(t.Members().size(), 17u);
    EXPECT_EQ(t.Members()[5].kind, MemberKind::Enum);
    EXPECT_EQ(t.Members()[5].enumType, "NrbfProbeItem+Mood");
    EXPECT_EQ(t.Members()[8].kind, MemberKind::RecordList);
    EXPECT_EQ(&t.Members()[8].recordType(), &RecordTypeOf<NrbfProbeItem>());
    EXPECT_EQ(t.Members()[9].kind, MemberKind::EnumList);
    EXPECT_EQ(t.Members()[15].kind, MemberKind::Int32BooleanDictionary);
    EXPECT_FALSE(t.Find("_secret")->isPublic);
    EXPECT_TRUE(t.Find("Count")->isPublic);
}
