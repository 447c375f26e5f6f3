// The level table's rows as a designer must write them: each world of fifteen levels a full
// place, with every kind of person and, across worlds 1 and 2, every level prop at work.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

const std::filesystem::path kContent = std::filesystem::path(SNIPER_SOURCE_DIR) / "content";

json Table() {
    std::ifstream in(kContent / "levels" / "campaign.json");
    return json::parse(in);
}

// The worlds as the win window counts them (the level number's world): world 1 is levels 16 to
// 30, world 2 is 31 to 45. Level 16 opens world 1 and stands as written; its people count there.
struct World {
    int id;
    int first;
    int last;
};
const World kWorlds[] = {{1, 16, 30}, {2, 31, 45}};

bool IsPlaceholder(const json& row) { return row.contains("placeholder") || row.contains("waitsFor"); }

const json* Row(const json& table, int level) {
    for (const json& row : table["levels"])
        if (row.value("level", 0) == level) return &row;
    return nullptr;
}

// World 2 is written on another branch: while every one of its rows is still a placeholder its
// cases are skipped, and once one is written they all hold. The skip goes when both worlds are in.
bool Unwritten(const json& table, const World& world) {
    for (int level = world.first; level <= world.last; ++level)
        if (const json* row = Row(table, level); row == nullptr || !IsPlaceholder(*row)) return false;
    return world.id == 2;
}

std::set<std::string> KindsOf(const json& row) {
    std::set<std::string> out;
    for (const char* group : {"people", "civilians", "shelters", "crowd"})
        for (const json& e : row.value(group, json::array()))
            if (e.contains("kind")) out.insert(e["kind"].get<std::string>());
    return out;
}

// Every template a row places, wherever it places it (props, extras, a weapon rig's children).
void TemplatesIn(const json& v, std::set<std::string>& out) {
    if (v.is_object()) {
        if (auto t = v.find("template"); t != v.end() && t->is_string()) out.insert(t->get<std::string>());
        for (const auto& [key, item] : v.items()) TemplatesIn(item, out);
    } else if (v.is_array()) {
        for (const json& item : v) TemplatesIn(item, out);
    }
}

// The props a level can place: every template under prebaf/props.
std::vector<std::string> PropTemplates() {
    std::vector<std::string> out;
    const auto folder = kContent / "resources" / "prebaf" / "props";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = file.path().filename().string();
        const std::string suffix = ".template.json";
        if (!file.is_regular_file() || name.size() <= suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        auto rel = std::filesystem::relative(file.path(), kContent / "resources").generic_string();
        out.push_back(rel.substr(0, rel.size() - suffix.size()));
    }
    return out;
}

}  // namespace

class CampaignWorld : public testing::TestWithParam<World> {
protected:
    void SetUp() override {
        if (Unwritten(table_, GetParam())) GTEST_SKIP() << "world " << GetParam().id << " is not written yet";
    }
    const json table_ = Table();
};

INSTANTIATE_TEST_SUITE_P(Worlds, CampaignWorld, testing::ValuesIn(kWorlds),
                         [](const testing::TestParamInfo<World>& info) {
                             return "World" + std::to_string(info.param.id);
                         });

TEST_P(CampaignWorld, IsWrittenWithEveryKindOfPerson) {
    const World& world = GetParam();
    std::set<std::string> kinds;
    for (int level = world.first; level <= world.last; ++level) {
        const json* row = Row(table_, level);
        ASSERT_NE(row, nullptr) << "no row " << level;
        EXPECT_FALSE(IsPlaceholder(*row)) << "level " << level << " is a placeholder";
        kinds.merge(KindsOf(*row));
    }
    for (const auto& [kind, entry] : table_["kinds"].items()) EXPECT_TRUE(kinds.count(kind)) << "no '" << kind << "'";
}

TEST(CampaignRows, EveryPropPlaysInAtLeastTwoLevelsOfWorldsOneAndTwo) {
    const json table = Table();
    std::map<std::string, std::set<int>> levelsOf;
    for (const World& world : kWorlds) {
        if (Unwritten(table, world)) continue;
        for (int level = world.first; level <= world.last; ++level) {
            std::set<std::string> placed;
            if (const json* row = Row(table, level)) TemplatesIn(*row, placed);
            for (const std::string& t : placed) levelsOf[t].insert(level);
        }
    }
    for (const std::string& prop : PropTemplates()) {
        // The super-headshot mark is not placed by a row: the level controller puts it on enemies
        // of every sniper level from the third on.
        if (prop == "prebaf/props/collectables/Super_headshot") continue;
        EXPECT_GE(levelsOf[prop].size(), 2u) << prop;
    }
}

// Two rows with the same place and the same people are one level played twice. The first
// world's three bonus rows still share theirs; every later row must differ from all others.
TEST(CampaignRows, NoLaterRowRepeatsTheLayoutAndPeopleOfAnother) {
    const json table = Table();
    std::vector<std::pair<int, std::string>> rows;
    for (const json& row : table["levels"]) {
        const int level = row.value("level", 0);
        if (level > 45 || IsPlaceholder(row)) continue;
        rows.emplace_back(level, json{row.value("layout", json()), row.value("people", json())}.dump());
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (rows[j].first > 15) {
                EXPECT_NE(rows[i].second, rows[j].second)
                    << "levels " << rows[i].first << " and " << rows[j].first << " share a layout and people";
            }
}

// Escape levels: the way the target runs at the alarm ends in the escape zone.
TEST_P(CampaignWorld, HasTwoEscapeLevelsWithTheTargetRunningForTheZone) {
    const World& world = GetParam();
    int escapes = 0;
    for (int level = world.first; level <= world.last; ++level) {
        const json* row = Row(table_, level);
        if (row == nullptr || !row->contains("props")) continue;
        json at;
        for (const json& p : (*row)["props"])
            if (p.value("template", "") == "prebaf/props/Escape_Zone") at = p["position"];
        if (at.is_null()) continue;
        ++escapes;
        bool reaches = false;
        for (const json& e : row->value("people", json::array())) {
            if (e.value("kind", "") != "target") continue;
            const json points = e.value("points", json::object());
            const json way = points.value("wayPointsBandit", points.value("wayPoints", json::array()));
            if (way.empty()) continue;
            const json& end = way.back()["position"];
            const float dx = end[0].get<float>() - at[0].get<float>();
            const float dz = end[2].get<float>() - at[2].get<float>();
            reaches = dx * dx + dz * dz <= 1.5f * 1.5f;
        }
        EXPECT_TRUE(reaches) << "level " << level << ": the target's way does not end in the escape zone";
    }
    EXPECT_GE(escapes, 2);
}

// A world is harder than the one before: more people a level, waves (chained ones among them),
// groups the balancer may thin, and a level where snipers and grenadiers fire together.
TEST_P(CampaignWorld, GrowsInPeopleWavesAndBalancerGroups) {
    const World& world = GetParam();
    struct Range {
        std::size_t fewest, most;
    };
    const Range range = world.id == 1 ? Range{5, 11} : Range{7, 14};
    int waveLevels = 0, chained = 0, balanced = 0, snipersWithGrenades = 0;
    for (int level = world.first; level <= world.last; ++level) {
        const json* row = Row(table_, level);
        ASSERT_NE(row, nullptr) << "no row " << level;
        const json people = row->value("people", json::array());
        if (level != 16) {
            EXPECT_GE(people.size(), range.fewest) << "level " << level;
            EXPECT_LE(people.size(), range.most) << "level " << level;
        }
        const json waves = row->value("waves", json::array());
        waveLevels += !waves.empty();
        for (const json& w : waves) chained += w.contains("next") ? 1 : 0;
        bool candidate = false, sniper = false, grenadier = false;
        for (const json& e : people) {
            candidate = candidate || e.value("fields", json::object()).value("IsRemovingCandidate", false);
            sniper = sniper || e.value("kind", "") == "sniper";
            grenadier = grenadier || e.value("kind", "") == "grenadier";
        }
        balanced += candidate;
        snipersWithGrenades += sniper && grenadier;
    }
    EXPECT_GE(waveLevels, 4);
    EXPECT_GE(chained, 1);
    EXPECT_GE(balanced, 3);
    EXPECT_GE(snipersWithGrenades, 1);
}
