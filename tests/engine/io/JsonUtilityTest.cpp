#include <gtest/gtest.h>

#include "engine/io/JsonUtility.h"

namespace engine::io {
namespace {

struct Perk {
    enum class Kind : std::int32_t { none = 0, crit = 1, heal = 2 };
    friend constexpr std::string_view RecordTypeName(Kind) { return "Perk+Kind"; }

    std::int32_t Level = 1;
    bool Open = false;
    float StartValue = 0.5f;
    Kind PerkType = Kind::none;

    bool operator==(const Perk&) const = default;
    static void Describe(RecordInfo<Perk>& r) {
        r.Name("Perk");
        r.Member("Level", &Perk::Level);
        r.Member("Open", &Perk::Open);
        r.Member("StartValue", &Perk::StartValue);
        r.Member("PerkType", &Perk::PerkType);
    }
};

struct Skin {
    std::int32_t Id = 0;
    NullableString Name = "";
    std::optional<List<Perk>> Perks = List<Perk>{};

    bool operator==(const Skin&) const = default;
    static void Describe(RecordInfo<Skin>& r) {
        r.Name("Skin");
        r.Member("Id", &Skin::Id);
        r.Member("Name", &Skin::Name);
        r.Member("Perks", &Skin::Perks);
    }
};

// One member of every kind, with constructor values that differ from zero.
struct Root {
    std::int32_t money = 0;
    float aimSpeed = 30.0f;
    bool musucEnable = true;
    NullableString timeToCloseStar = "";
    Perk::Kind kind = Perk::Kind::none;
    std::optional<Skin> single;
    std::optional<List<Skin>> skins = List<Skin>{};
    std::optional<List<Perk::Kind>> kinds;
    std::optional<List<std::int32_t>> ints = List<std::int32_t>{};
    std::optional<List<std::string>> names = List<std::string>{};
    std::optional<std::vector<bool>> flags = std::vector<bool>(3, false);
    std::optional<std::vector<std::int32_t>> data = std::vector<std::int32_t>{2, 1, 0};
    std::optional<ArrayList> queueBandle = ArrayList{};
    std::optional<Dictionary<std::int32_t, bool>> sent = [] {
        Dictionary<std::int32_t, bool> d;
        d.Add(2, false);
        d.Add(7, false);
        return d;
    }();
    std::int32_t secret = 5;

    bool operator==(const Root&) const = default;
    static void Describe(RecordInfo<Root>& r) {
        r.Name("Root");
        r.Member("money", &Root::money);
        r.Member("aimSpeed", &Root::aimSpeed);
        r.Member("musucEnable", &Root::musucEnable);
        r.Member("timeToCloseStar", &Root::timeToCloseStar);
        r.Member("kind", &Root::kind);
        r.Member("single", &Root::single);
        r.Member("skins", &Root::skins);
        r.Member("kinds", &Root::kinds);
        r.Member("ints", &Root::ints);
        r.Member("names", &Root::names);
        r.Member("flags", &Root::flags);
        r.Member("data", &Root::data);
        r.Member("queueBandle", &Root::queueBandle);
        r.Member("sent", &Root::sent);
        r.Private("secret", &Root::secret);
    }
};

Root FullRoot() {
    Root r;
    r.money = -42;
    r.aimSpeed = 0.1f;
    r.musucEnable = false;
    r.timeToCloseStar = "05/01/2024 13:45:12 \xc3\xa9\"\\";
    r.kind = Perk::Kind::heal;
    r.single = Skin{7, "one", List<Perk>{Perk{2, true, 1.25f, Perk::Kind::crit}}};
    r.skins = List<Skin>{Skin{1, "a", List<Perk>{Perk{}, Perk{3, true, -0.0f, Perk::Kind::heal}}},
                         Skin{2, "b", List<Perk>{}}};
    r.kinds = List<Perk::Kind>{Perk::Kind::crit, Perk::Kind::none};
    r.ints = List<std::int32_t>{std::numeric_limits<std::int32_t>::min(), 0, std::numeric_limits<std::int32_t>::max()};
    r.names = List<std::string>{"x", ""};
    r.flags = std::vector<bool>{true, false, true, true};
    r.data = std::vector<std::int32_t>{9};
    r.queueBandle = ArrayList{"gun", "skin"};
    r.sent = Dictionary<std::int32_t, bool>{};
    r.sent->Add(145, true);
    r.sent->Add(2, false);
    r.secret = 99;
    return r;
}

TEST(JsonUtility, WritesPublicMembersInDeclaredOrder) {
    EXPECT_EQ(JsonUtility::ToJson(Perk{3, true, 0.1f, Perk::Kind::heal}),
              R"({"Level":3,"Open":true,"StartValue":0.1,"PerkType":2})");
    Root r;
    r.single.reset();
    r.skins.reset();
    r.timeToCloseStar.reset();
    // Nulls as empty values; the dictionary, the ArrayList and the private field are not written.
    EXPECT_EQ(JsonUtility::ToJson(r),
              R"({"money":0,"aimSpeed":30.0,"musucEnable":true,"timeToCloseStar":"","kind":0,"single":{},)"
              R"("skins":[],"kinds":[],"ints":[],"names":[],"flags":[false,false,false],"data":[2,1,0]})");
}

TEST(JsonUtility, NestedRecordsAndListsRoundTrip) {
    const Root full = FullRoot();
    const auto back = JsonUtility::FromJson<Root>(JsonUtility::ToJson(full, {.prettyPrint = true}));
    ASSERT_TRUE(back) << back.message();
    Root expected = full;
    expected.queueBandle = Root{}.queueBandle;  // not carried by the plain JSON
    expected.sent = Root{}.sent;
    expected.secret = Root{}.secret;
    EXPECT_EQ(*back, expected);
}

TEST(JsonUtility, EveryMemberRoundTripsForTheInspector) {
    Root full = FullRoot();
    full.single.reset();
    full.kinds.reset();
    full.timeToCloseStar.reset();
    const std::string text = JsonUtility::ToJson(full, {.allMembers = true});
    EXPECT_NE(text.find(R"("sent":{"145":true,"2":false})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("single":null)"), std::string::npos) << text;
    const auto back = JsonUtility::FromJson<Root>(text, {.allMembers = true});
    ASSERT_TRUE(back) << back.message();
    EXPECT_EQ(*back, full);
}

TEST(JsonUtility, UnknownMembersIgnoredAndMissingOnesKeepDefaults) {
    const auto r = JsonUtility::FromJson<Root>(
        R"({"money":5,"unknown":{"deep":[1,{"x":null}]},"skins":[{"Id":3}],"secret":1,"sent":{"9":true},)"
        R"("queueBandle":["x"],"aimSpeed":2})");
    ASSERT_TRUE(r) << r.message();
    Root expected;
    expected.money = 5;
    expected.aimSpeed = 2.0f;
    expected.skins = List<Skin>{Skin{3, "", List<Perk>{}}};
    EXPECT_EQ(*r, expected);
}

TEST(JsonUtility, MalformedTextAndWrongTypesAreErrors) {
    struct Case {
        std::string_view text, error;
    };
    for (auto [text, error] :
         {Case{"{", "malformed JSON"}, Case{"", "malformed JSON"}, Case{"[1]", "Root: expected an object"},
          Case{R"({"money":"5"})", "Root.money: expected an integer, found a text"},
          Case{R"({"money":3000000000})", "Root.money: number out of the 32-bit integer range"},
          Case{R"({"money":1.5})", "Root.money: expected an integer"},
          Case{R"({"musucEnable":1})", "Root.musucEnable: expected a boolean"},
          Case{R"({"aimSpeed":"fast"})", "Root.aimSpeed: expected a number"},
          Case{R"({"skins":{}})", "Root.skins: expected an array"},
          Case{R"({"skins":[{"Id":1},{"Perks":[{"Level":true}]}]})",
               "Root.skins[1].Perks[0].Level: expected an integer, found a boolean"},
          Case{R"({"flags":[true,0]})", "Root.flags[1]: expected a boolean"},
          Case{R"({"single":[]})", "Root.single: expected an object"}}) {
        Root record = FullRoot();
        const Result<void> r = JsonUtility::FromJsonOverwrite(text, record);
        EXPECT_FALSE(r) << text;
        EXPECT_NE(r.message().find(error), std::string::npos) << text << " gave " << r.message();
        EXPECT_EQ(record, FullRoot()) << text;  // untouched on error
    }
    EXPECT_EQ(JsonUtility::FromJson<Root>(R"({"money":7.0})")->money, 7);
}

TEST(JsonUtility, StrictReadingNamesWhatTheLooseOneLetsPass) {
    constexpr JsonOptions kStrict{.allMembers = true, .strict = true};
    struct Case {
        std::string_view text, error;
    };
    for (auto [text, error] :
         {Case{R"({"money":1,"monye":2})", "Root.monye: not a member of Root"},
          Case{R"({"skins":[{"Id":1},{"Perks":[{"Levle":1}]}]})", "Root.skins[1].Perks[0].Levle: not a member of Perk"},
          Case{R"({"money":1,"money":2})", "key \"money\" appears twice"},
          Case{R"({"sent":{"5":true,"5":false}})", ".sent: key \"5\" appears twice"},
          Case{R"({"skins":[{"Id":1},{"Id":2,"Id":3}]})", ".skins[1]: key \"Id\" appears twice"},
          Case{R"({"aimSpeed":1e39})", "Root.aimSpeed: number out of the float range"},
          Case{R"({"single":{"Perks":[{"StartValue":-1e300}]}})",
               "Root.single.Perks[0].StartValue: number out of the float range"},
          Case{R"({"money":3000000000})", "Root.money: number out of the 32-bit integer range"}}) {
        Root record = FullRoot();
        const Result<void> r = JsonUtility::FromJsonOverwrite(text, record, kStrict);
        EXPECT_FALSE(r) << text;
        EXPECT_NE(r.message().find(error), std::string::npos) << text << " gave " << r.message();
        EXPECT_EQ(record, FullRoot()) << text;
    }
    // The loose reading of the game keeps its ways; the strict one still reads what it writes.
    EXPECT_TRUE(JsonUtility::FromJson<Root>(R"({"monye":2,"money":1,"money":2,"aimSpeed":1e39})"));
    const auto back = JsonUtility::FromJson<Root>(JsonUtility::ToJson(FullRoot(), kStrict), kStrict);
    ASSERT_TRUE(back) << back.message();
    EXPECT_EQ(*back, FullRoot());
}

TEST(JsonUtility, DeepCopyKeepsWhatThePlainJsonCarries) {
    Root source = FullRoot();
    source.single.reset();
    source.kinds.reset();
    source.timeToCloseStar.reset();
    const Root copy = JsonUtility::DeepCopy(source);
    EXPECT_EQ(copy.single, Skin{});             // a null record comes back as a default one
    EXPECT_EQ(copy.kinds, List<Perk::Kind>{});  // a null list as an empty one
    EXPECT_EQ(copy.timeToCloseStar, "");
    EXPECT_EQ(copy.skins, source.skins);
    EXPECT_EQ(copy.flags, source.flags);
    EXPECT_EQ(copy.sent, Root{}.sent);  // dictionaries are not copied
    EXPECT_EQ(copy.secret, 5);          // nor private fields
}

TEST(FreeJson, KeepsInsertionOrderAndRefusesBadText) {
    OrderedJson j = OrderedJson::object();
    j["level_number"] = 12;
    j["level_name"] = "skarrow";
    j["result"] = "game_closed";
    j["time"] = "35";
    EXPECT_EQ(DumpJson(j), R"({"level_number":12,"level_name":"skarrow","result":"game_closed","time":"35"})");
    const auto back = ParseJson(DumpJson(j, true));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->begin().key(), "level_number");
    EXPECT_EQ(*back, j);

    EXPECT_FALSE(ParseJson("{\"a\":}"));
    EXPECT_FALSE(ParseJson("\"\xff\""));
    EXPECT_TRUE(ParseJson(std::string(200, '[') + std::string(200, ']')));
    const auto deep = ParseJson(std::string(100000, '[') + std::string(100000, ']'));
    EXPECT_FALSE(deep);
    EXPECT_NE(deep.message().find("nested"), std::string::npos);
}

}  // namespace
}  // namespace engine::io
