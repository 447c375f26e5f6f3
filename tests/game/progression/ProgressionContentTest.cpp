/*
 * Checks the shipped JSON content against what the progression code relies on: the daily reward
 * schedules, the league score ranges, and the icons, logos and canvas named by the start scene.
 * ReadContent loads a file from the content folder under SNIPER_SOURCE_DIR, and each test parses
 * it and walks the result. Nothing is started or drawn, so a failure here points at the data or at
 * a rule the data no longer meets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/io/JsonUtility.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/dailyReward/DailyRewardManager.h"
#include <nlohmann/json.hpp>

namespace {

// A file that cannot be opened gives an empty string and no error here; the failure shows up
// later, when the caller parses the text.
std::string ReadContent(const std::string& path) {
    std::ifstream in(std::filesystem::path(SNIPER_SOURCE_DIR) / "content" / path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only the first reward's flight closes the daily window, and the skin day's slot shows money and gold.
TEST(ProgressionContent, TheSchedulesFitTheDailyWindow) {
    const auto parsed = engine::io::JsonUtility::FromJson<DailyRewardSchedules>(
        ReadContent("resources/json/dailyRewardSchedules.json"));
    ASSERT_TRUE(parsed) << parsed.error().message;
    // Fixed with ASSERT because the loop below indexes both schedules.
    ASSERT_EQ(parsed.value().Schedules->size(), 2u);
    for (std::size_t s = 0; s < 2; ++s) {
        const auto& days = *(*parsed.value().Schedules)[s].Days;
        ASSERT_EQ(days.size(), 7u) << s;
        for (std::size_t i = 0; i < 7; ++i) {
            // Only index 6, the seventh day, may carry the final flag.
            EXPECT_EQ(days[i].IsFinalReward, i == 6) << s << " " << i;
            EXPECT_FALSE(days[i].IsClaimed);
            // front() below needs at least one reward.
            ASSERT_FALSE(days[i].Rewards->empty());
            EXPECT_NE(days[i].Rewards->front().Type, RewardType::Skin) << s << " " << i;
            bool skin = false;
            for (const OneReward& r : *days[i].Rewards) skin = skin || r.Type == RewardType::Skin;
            // With money at 0 and gold at 1, the skin itself sits at index 2 or later. Skins are
            // accepted in the first schedule only.
            if (skin) {
                EXPECT_EQ(s, 0u);
                EXPECT_EQ((*days[i].Rewards)[0].Type, RewardType::Money);
                EXPECT_EQ((*days[i].Rewards)[1].Type, RewardType::Gold);
            }
        }
    }
}

// Unskilled bots draw between the season's xValue and the league's minimum.
TEST(ProgressionContent, LeagueSpansLieAboveTheRewardUnit) {
    const nlohmann::json scene = nlohmann::json::parse(ReadContent("scenes/start.scene.json"));
    // Points into scene, so scene has to outlive it. It stays null when no LeagueController is
    // found, and the last one wins if there are several.
    const nlohmann::json* leagues = nullptr;
    for (const auto& object : scene["objects"])
        for (const auto& component : object["components"])
            if (component["type"] == "LeagueController") leagues = &component["fields"]["leaguesList"];
    ASSERT_NE(leagues, nullptr);
    ASSERT_EQ(leagues->size(), 5u);
    // The multiplier grows 0.5 a won level from 5: level 200 is far past the campaign.
    const int xValueAtLevel200 = StaticSetting::getMoneyForLevel(100, 5 + 0.5f * 200);
    // Starting from 0 makes the first minimum positive too. Each later minimum must be strictly
    // above the one before, so the order of the list matters; a maximum is compared only with its
    // own league's minimum, so neighbouring ranges may overlap.
    int previousMin = 0;
    for (const auto& league : *leagues) {
        EXPECT_GT(league["minScore"].get<int>(), xValueAtLevel200);
        EXPECT_GT(league["maxScore"].get<int>(), league["minScore"].get<int>());
        EXPECT_GT(league["minScore"].get<int>(), previousMin);
        previousMin = league["minScore"].get<int>();
    }
}

}  // namespace

namespace {

// The start-up services name what their windows show: an icon for each reward kind, a logo for
// each league, and the league canvas with its table and popup.
TEST(ProgressionContent, TheServicesNameTheirIconsLogosAndCanvas) {
    const nlohmann::json scene = nlohmann::json::parse(ReadContent("scenes/start.scene.json"));
    // Both point into scene and stay null unless a component of that type turns up.
    const nlohmann::json *daily = nullptr, *league = nullptr;
    for (const auto& object : scene["objects"])
        for (const auto& component : object["components"]) {
            if (component["type"] == "DailyRewardManager") daily = &component["fields"];
            if (component["type"] == "LeagueController") league = &component["fields"];
        }
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(league, nullptr);
    // Resource names in the scene carry no extension; the caller supplies it, ".png" for images
    // and ".template.json" for the canvas.
    const auto exists = [](const std::string& resource, const char* suffix) {
        return std::filesystem::exists(std::filesystem::path(SNIPER_SOURCE_DIR) / "content/resources" /
                                       (resource + suffix));
    };
    // A set, so two icons for the same kind count once.
    std::set<int> kinds;
    for (const auto& icon : (*daily)["_rewardIkonSettings"]) {
        kinds.insert(icon["Type"].get<int>());
        EXPECT_TRUE(exists(icon["Ikom"]["asset"].get<std::string>(), ".png")) << icon;
    }
    // Exact equality: a missing kind fails, and so does an icon for a kind outside 0 to 3.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
    for (const auto& entry : (*league)["leaguesList"])
        EXPECT_TRUE(exists(entry["leagueImage"]["asset"].get<std::string>(), ".png")) << entry;
    const std::string canvas = (*league)["LeaderboardCanvasPrefab"]["asset"].get<std::string>();
    // Asserted before the read, since parsing the empty text of a missing file would throw.
    ASSERT_TRUE(exists(canvas, ".template.json"));
    const nlohmann::json root = nlohmann::json::parse(ReadContent("resources/" + canvas + ".template.json"))["root"];
    // The next checks go by position: the table must be the first child and the popup the second.
    ASSERT_GE(root["children"].size(), 2u);
    // Looks only at the object's own components, not at those of its children.
    const auto has = [](const nlohmann::json& object, const char* type) {
        for (const auto& component : object["components"])
            if (component["type"] == type) return true;
        return false;
    };
    EXPECT_TRUE(has(root["children"][0], "LeaderBoard"));
    EXPECT_TRUE(has(root["children"][1], "LeaderboardPopUp"));
}

}  // namespace
