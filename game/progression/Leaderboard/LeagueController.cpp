/*
 * Runs the league season: restores or creates the encrypted roster, moves the rivals' scores along
 * with the clock, ranks the rows, prices the places and rolls over to the next season. The shared
 * state is leaderboardData, whose roster GetPlayerPlaceInLegue reorders in place, so after
 * creation the player is found by isMainPlayer and not by index. A new season needs
 * InitializePlayersList first, since it resets the league, skills and xValue that InitStartScore
 * then turns into scores. Both draw random numbers, so Init and UpdateLeague open a SeedScope
 * before calling them, and save afterwards.
 */
#include "game/progression/Leaderboard/LeagueController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/Crypto.h"
#include "engine/io/JsonUtility.h"
#include "engine/io/Storage.h"
#include "engine/math/Mathf.h"
#include "game/campaign/GameController.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/Leaderboard/NicknameGenerator.h"
#include "platform/Services.h"

ENGINE_REGISTER_CLASS(LeagueController)

using engine::DateTime;
using engine::io::Storage;

namespace {
const bool kHooks = [] {
    engine::World::AddResetHook([] { LeagueController::ResetStatics(); });
    return true;
}();

constexpr int kDamagedFilesKept = 3;

int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

std::vector<PlayerInfo>& Roster(LeaderboardData& d) {
    if (!d.playersList) d.playersList.emplace();
    return *d.playersList;
}

bool HasRoster(const std::optional<LeaderboardData>& d) { return d && d->playersList && !d->playersList->empty(); }

// A season's draws run on their own sequence, seeded by the moment it starts (and how many this
// service made before), so making a roster in the lobby leaves the level's own draws, and a
// replay of the level, as they were.
int SeasonSeed(int seasonsMade) {
    // Folding the upper 32 bits into the lower lets the whole tick count affect the int seed, and
    // the multiplied counter keeps two seasons made on the same tick apart.
    const auto ticks = static_cast<std::uint64_t>(DateTime::UtcNow().ticks());
    return static_cast<int>(ticks ^ (ticks >> 32) ^ (static_cast<std::uint64_t>(seasonsMade) * 0x9E3779B9u));
}
}  // namespace

void LeagueInfo::Bind(engine::ClassInfo<LeagueInfo>& c) {
    c.Field("name", &LeagueInfo::name);
    c.Field("leagueImage", &LeagueInfo::leagueImage);
    c.Field("minScore", &LeagueInfo::minScore);
    c.Field("maxScore", &LeagueInfo::maxScore);
}

// Each avatarData row holds a level threshold, an avatar id and a back id, as GetAvatar reads
// them. The rows must stay in ascending order of threshold, because GetAvatar counts the matching
// ones and draws from the front of the table.
LeagueController::LeagueController()
    : encryptionKey(platform::Services::settings().keys.leagueKey), avatarData{{0, 1, 1},   {3, 2, 2},   {6, 6, 3},
                                                                               {15, 12, 1}, {18, 3, 2},  {21, 4, 3},
                                                                               {30, 5, 1},  {33, 7, 2},  {36, 8, 3},
                                                                               {45, 9, 1},  {48, 10, 2}, {51, 11, 3}} {}

void LeagueController::Awake() {
    _instance = this;
    saveFilePath = std::string(kFileName);
    encryptionKey = platform::Services::settings().keys.leagueKey;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void LeagueController::OnDestroy() {
    if (_instance.get() == this) _instance = {};
}

void LeagueController::OnApplicationPause(bool paused) {
    if (paused) SaveLastKnownPlace();
}

void LeagueController::OnApplicationQuit() { SaveLastKnownPlace(); }

int LeagueController::SavedLevel() {
    if (const GameController* gc = GameController::gameController.get()) return gc->GetSave().currLevel;
    return SaveFile::Load().currLevel;
}

int LeagueController::SavedSkin() {
    if (const GameController* gc = GameController::gameController.get()) return gc->GetSave().currSkinPers;
    return SaveFile::Load().currSkinPers;
}

float LeagueController::SavedMultiMoney() {
    if (GameController* gc = GameController::gameController.get()) return gc->MultiMoney();
    return SaveFile::Load().multiMoney;
}

// ----- the file -----

std::vector<std::uint8_t> LeagueController::FileKey(std::string_view keyText) {
    // A text under 32 characters is padded with spaces, so 10 characters gain 22; a longer one is
    // passed on whole, though an AES key has at most 32 bytes. Changing the padding changes the
    // key and makes existing files undecodable.
    std::string key(keyText);
    if (key.size() < 32) key.append(32 - key.size(), ' ');
    return engine::io::ToBytes(key);
}

// An empty result stands for failure, which SaveLeaderboardData checks so that the previous file
// stays in place.
std::string LeagueController::Encode(const LeaderboardData& data) const {
    const std::string json = engine::io::JsonUtility::ToJson(data);
    const engine::Result<engine::io::Bytes> cipher =
        engine::io::Aes::EncryptCbc(FileKey(encryptionKey), kFileIv, engine::io::ToBytes(json));
    return cipher ? engine::io::Base64::Encode(cipher.value()) : std::string();
}

engine::Result<LeaderboardData> LeagueController::Decode(std::string_view text) const {
    engine::Result<engine::io::Bytes> cipher = engine::io::Base64::Decode(text);
    if (!cipher) return cipher.error();
    engine::Result<engine::io::Bytes> plain =
        engine::io::Aes::DecryptCbc(FileKey(encryptionKey), kFileIv, cipher.value());
    // The error of a wrong key names no key material: only "bad padding".
    if (!plain) return plain.error();
    return engine::io::JsonUtility::FromJson<LeaderboardData>(engine::io::ToText(plain.value()));
}

// Every branch leaves leaderboardData set, which Init counts on when it dereferences it right
// after.
void LeagueController::LoadLeaderboardData() {
    if (saveFilePath.empty()) saveFilePath = std::string(kFileName);
    if (!Storage::Exists(saveFilePath)) {
        engine::Log::Info("No saved players list found.");
        leaderboardData = LeaderboardData{};
        return;
    }
    engine::Log::Info("Load Leaderboard Data");
    const engine::Result<std::vector<std::uint8_t>> bytes = Storage::Read(saveFilePath);
    if (!bytes) {
        // There but not readable: a fresh season must not be written over what it may hold.
        engine::Log::Error("Failed to load players list: " + bytes.error().message);
        Storage::Protect(saveFilePath, "it could not be read (" + bytes.error().message + ")");
        _fileKept = true;
        leaderboardData = LeaderboardData{};
        return;
    }
    engine::Result<LeaderboardData> data = Decode(engine::io::ToText(bytes.value()));
    if (!data) {
        engine::Log::Error("Failed to load players list: " + data.error().message + "; the file is kept as " +
                           std::string(kDamagedFileName));
        (void)Storage::MoveAside(saveFilePath, kDamagedFileName, kDamagedFilesKept);
        leaderboardData = LeaderboardData{};
        return;
    }
    leaderboardData = std::move(data).value();
}

void LeagueController::SaveLeaderboardData() {
    if (!leaderboardData) return;
    if (saveFilePath.empty()) saveFilePath = std::string(kFileName);
    engine::Log::Info("Save Leaderboard Data");
    const std::string text = Encode(*leaderboardData);
    if (text.empty()) {
        engine::Log::Error("Failed to save players list: the record could not be encrypted");
        return;
    }
    if (const engine::Result<void> written = Storage::WriteText(saveFilePath, text); !written)
        engine::Log::Error("Failed to save players list: " + written.error().message);
}

// ----- seasons -----

void LeagueController::Init() {
    LoadLeaderboardData();
    if (HasRoster(leaderboardData)) return;
    engine::Random::SeedScope draws(SeasonSeed(++_seasonsMade));
    // Settled before InitializePlayersList, which copies the name into row 0; a name already
    // loaded is kept.
    if (!leaderboardData->playerName || leaderboardData->playerName->empty())
        leaderboardData->playerName = "Player" + std::to_string(engine::Random::Range(1000000, 9999999));
    InitializePlayersList(-1);
    InitStartScore();
    SaveLeaderboardData();
}

void LeagueController::InitializePlayersList(int setLeague) {
    engine::Log::Info("Init players list");
    if (!leaderboardData) leaderboardData = LeaderboardData{};
    LeaderboardData& d = *leaderboardData;
    std::vector<PlayerInfo>& roster = Roster(d);
    roster.assign(static_cast<std::size_t>(membersNumberInLeague), PlayerInfo{});
    d.seasonStartDate = GetCurrentTime();
    // The end is counted from today's midnight, not from the start time: with daysInSeason at 3, a
    // season begun at 18:00 lasts 2 days and 6 hours.
    d.seasonEndDate = DateTime::Today().AddDays(daysInSeason).ToString("o");
    d.league = setLeague == -1 ? 0 : setLeague;
    d.xValue = 0;
    int quota = engine::Random::Range(7, 14);
    for (int i = 0; i < membersNumberInLeague; ++i) {
        PlayerInfo& p = roster[static_cast<std::size_t>(i)];
        PlayersAvatars avatar = GetAvatar();
        if (i == 0) avatar = GetMainPlayerAvatar();
        p.avatarID = avatar.avatarId;
        p.backID = avatar.backId;
        p.name = i == 0 ? d.playerName.value_or("") : GetNewPlayerName();
        // Rows 1 to numberOfPlayers get rising skill, so with 10 of them row 1 has 0.1 and row 10
        // about 1. Row 0, the player, and the rows beyond get 0.
        p.skillMultiplier = i > numberOfPlayers ? 0.0f : (1.0f / static_cast<float>(numberOfPlayers)) * i;
        p.isMainPlayer = i == 0;
        // The first rows past the skilled ones are marked until the quota runs out; InitStartScore
        // and UpdatePlayersScores skip them, so they stay at their initial score.
        if (i > numberOfPlayers && quota > 0) {
            p.zeroPoints = true;
            --quota;
        }
    }
}

void LeagueController::InitStartScore() {
    if (!leaderboardData || leaderboardData->league < 0 ||
        leaderboardData->league >= static_cast<int>(leaguesList.size())) {
        engine::Log::Error("InitStartScore: the season's league is not in the leagues list");
        return;
    }
    LeaderboardData& d = *leaderboardData;
    if (d.xValue == 0) d.xValue = StaticSetting::getMoneyForLevel(100, SavedMultiMoney());
    const LeagueInfo& league = leaguesList[static_cast<std::size_t>(d.league)];
    for (PlayerInfo& p : Roster(d)) {
        if (p.isMainPlayer || p.zeroPoints) continue;
        // With minScore 1000, maxScore 5000 and skill 0.5 the base is 3000, and the random factor
        // puts the end score between 2850 and 3150. The clamp stops a rounded skill from passing
        // maxScore before that factor.
        if (p.skillMultiplier > 0) {
            const float base =
                static_cast<float>(league.minScore) +
                std::clamp(p.skillMultiplier, 0.0f, 1.0f) * static_cast<float>(league.maxScore - league.minScore);
            const float v = engine::Random::Range(0.95f, 1.05f);
            p.endScore = RoundEven(v * static_cast<float>(RoundEven(base)));
        } else if (p.score == 0) {
            // An empty range (minScore at or below xValue) ends at xValue.
            p.endScore = league.minScore > d.xValue ? engine::Random::Range(d.xValue, league.minScore) : d.xValue;
        } else {
            continue;
        }
        // Rivals open at 85% of their end score, so 3000 starts at 2550, and gain the rest as the
        // season passes.
        p.startScore = RoundEven(static_cast<float>(p.endScore) * 0.85f);
        p.score = p.startScore;
    }
}

// Below LeaderBoardShowLevel nothing is created or changed. The player's score grows by the amount
// of each call, so a gain must be passed once, while rivals are recomputed from their start and
// end, so extra calls do not speed them up.
void LeagueController::UpdatePlayersScores(int addMainPlayerScore, int xValue) {
    if (SavedLevel() < StaticSetting::LeaderBoardShowLevel) return;
    if (!HasRoster(leaderboardData)) Init();
    if (!leaderboardData) return;
    LeaderboardData& d = *leaderboardData;
    // 0 and -1 both mean the caller has no value. A stored xValue other than 0 is left alone, so
    // the rewards keep their price through the season.
    if (d.xValue == 0)
        d.xValue = xValue == 0 || xValue == -1 ? StaticSetting::getMoneyForLevel(100, SavedMultiMoney()) : xValue;
    const DateTime start = StringToDateTme(d.seasonStartDate.value_or(""));
    const DateTime end = StringToDateTme(d.seasonEndDate.value_or(""));
    const float whole = static_cast<float>((end - start).TotalMinutes());
    const float gone = static_cast<float>((DateTime::Now() - start).TotalMinutes());
    // A season whose end equals its start is over.
    const float progress = whole <= 0 ? 1.0f : std::clamp(gone / whole, 0.0f, 1.0f);
    // Halfway through, a rival going from 2550 to 3000 stands at 2550 + 225 = 2775.
    for (PlayerInfo& p : Roster(d)) {
        if (p.isMainPlayer)
            p.score += addMainPlayerScore;
        else if (!p.zeroPoints)
            p.score = p.startScore + RoundEven(progress * static_cast<float>(p.endScore - p.startScore));
    }
    SaveLeaderboardData();
}

// Scores are brought up to date first, with nothing added for the player. With no data or an
// unreadable end date the end is MinValue, so the season counts as over.
bool LeagueController::CheckIfSeasonEnds() {
    UpdatePlayersScores(0, -1);
    const DateTime end = GetSeasonEndTime();
    const DateTime now = DateTime::Now();
    const bool ended = now > end;
    engine::Log::Info("CheckIfSeasonEnds seasonEndDate:" + end.ToString());
    engine::Log::Info("CheckIfSeasonEnds currentTime:" + now.ToString());
    engine::Log::Info(std::string("CheckIfSeasonEnds Check If SeasonEnds: ") + (ended ? "True" : "False"));
    return ended;
}

// Sorts the stored roster highest first as a side effect, which changes the row indexes other
// readers see, and returns the player's 0-based row, or -1 when there is no data or no player row.
int LeagueController::GetPlayerPlaceInLegue() {
    if (!leaderboardData) return -1;
    std::vector<PlayerInfo>& roster = Roster(*leaderboardData);
    // Stable, so equal scores keep their order and the place paid is the place shown.
    const auto higher = [](const PlayerInfo& a, const PlayerInfo& b) { return a.score > b.score; };
    // The table and the popup ask again and again: an ordered roster is left as it is.
    if (!std::is_sorted(roster.begin(), roster.end(), higher)) {
        // One number a row is sorted, then each record moves once: the score, highest first, above
        // the row's index, which keeps equal scores in their order.
        std::vector<std::uint64_t> keys(roster.size());
        for (std::size_t i = 0; i < roster.size(); ++i) {
            // Flipping the sign bit makes negative scores sort below positive ones as unsigned
            // numbers, and inverting then puts the highest first. Score 5 becomes 0x80000005 and
            // then 0x7FFFFFFA, below the 0x7FFFFFFC of score 3.
            const std::uint32_t ordered = static_cast<std::uint32_t>(roster[i].score) ^ 0x80000000u;
            keys[i] = (static_cast<std::uint64_t>(~ordered) << 32) | i;
        }
        std::sort(keys.begin(), keys.end());
        std::vector<PlayerInfo> ordered;
        ordered.reserve(roster.size());
        for (const std::uint64_t key : keys) ordered.push_back(std::move(roster[key & 0xFFFFFFFFu]));
        roster = std::move(ordered);
    }
    for (std::size_t i = 0; i < roster.size(); ++i)
        if (roster[i].isMainPlayer) return static_cast<int>(i);
    return -1;
}

// The starting values cover places from 10 on as well as -1. With xValue 200, place 0 earns 5 *
// 200 = 1000 dollars and 20 gold, and place 12 just 200 dollars.
RewardsForPlace LeagueController::GetRewardForPlace(int place) const {
    int units = 1, gold = 0;
    if (place == 0) {
        units = 5;
        gold = 20;
    } else if (place == 1 || place == 2) {
        units = 3;
        gold = 12;
    } else if (place >= 3 && place <= 9) {
        units = 2;
        gold = 5;
    }
    const int xValue = leaderboardData ? leaderboardData->xValue : 0;
    RewardsForPlace r;
    if (xValue >= 0)
        r.rewardItems.push_back({RewardTypes::dollars, engine::Mathf::MulSaturating(units, xValue)});
    else
        engine::Log::Warning("league file \"" + saveFilePath + "\": xValue " + std::to_string(xValue) +
                             " is below 0; the season's dollar reward is refused and not paid");
    if (gold > 0) r.rewardItems.push_back({RewardTypes::gold, gold});
    return r;
}

void LeagueController::UpdateLeague() {
    if (!leaderboardData) return;
    engine::Random::SeedScope draws(SeasonSeed(++_seasonsMade));
    // Has to come before InitializePlayersList, which replaces the roster the place is read from.
    const int place = GetPlayerPlaceInLegue();  // the stable order, highest first
    const bool promoted = place >= 0 && place < numberOfPlayers;
    const int last = std::max(static_cast<int>(leaguesList.size()) - 1, 0);
    const int league = promoted ? std::min(leaderboardData->league + 1, last) : leaderboardData->league;
    InitializePlayersList(league);
    InitStartScore();
    leaderboardData->lastKnownPlace = -1;
    SaveLeaderboardData();
}

void LeagueController::SaveLastKnownPlace() {
    if (!HasRoster(leaderboardData)) return;
    leaderboardData->lastKnownPlace = GetPlayerPlaceInLegue();
    SaveLeaderboardData();
}

PlayersAvatars LeagueController::GetAvatar() const {
    const float u = engine::Random::Range(0.6f, 1.4f);
    const int c = RoundEven(u * static_cast<float>(SavedLevel()));
    auto row = [this](std::size_t i) { return PlayersAvatars{avatarData[i][1], avatarData[i][2]}; };
    if (c < StaticSetting::LeaderBoardShowLevel + 3) {
        const float r = engine::Random::value();
        return r <= 0.2f ? row(2) : r <= 0.4f ? row(1) : row(0);
    }
    // A c of 20 reaches the thresholds 0, 3, 6, 15 and 18, so m is 5 and rows 0 to 4 are drawn
    // from. This relies on Range excluding its upper bound, and max keeps the range from being
    // empty.
    int m = 0;
    for (const auto& entry : avatarData)
        if (entry[0] <= c) ++m;
    return row(static_cast<std::size_t>(engine::Random::Range(0, std::max(m, 1))));
}

PlayersAvatars LeagueController::GetMainPlayerAvatar() const {
    const int skin = SavedSkin();
    for (const auto& entry : avatarData)
        if (entry[1] == skin) return {skin, entry[2]};
    return {skin, 1};
}

// Each accepted name joins usedPlayerNames, so later rosters avoid it too. The loop ends when the
// generator yields an unused name, so it needs a larger supply than will be drawn.
std::string LeagueController::GetNewPlayerName() {
    std::string name;
    do {
        name = NicknameGenerator::GenerateName();
    } while (std::find(usedPlayerNames.begin(), usedPlayerNames.end(), name) != usedPlayerNames.end());
    usedPlayerNames.push_back(name);
    return name;
}

DateTime LeagueController::GetSeasonEndTime() const {
    return StringToDateTme(leaderboardData ? leaderboardData->seasonEndDate.value_or("") : "");
}

std::string LeagueController::GetCurrentTime() { return DateTime::Now().ToString("o"); }

// Text that does not parse gives MinValue, earlier than any real date. A time of known kind is
// converted to local and an unspecified one is taken as local already, to match the Now() it is
// compared with.
DateTime LeagueController::StringToDateTme(std::string_view text) {
    const std::optional<DateTime> parsed = DateTime::Parse(text);
    if (!parsed) {
        engine::Log::Error("Failed to parse date: \"" + std::string(text) + "\" is not a date");
        return DateTime::MinValue();
    }
    return parsed->kind() == engine::DateTimeKind::Unspecified ? *parsed : parsed->ToLocalTime();
}

void LeagueController::SetNewPlayerName(std::string_view name) {
    if (!leaderboardData) return;
    leaderboardData->playerName = std::string(name);
    SaveLeaderboardData();
}

int LeagueController::GetLastKwonPlace() const { return leaderboardData ? leaderboardData->lastKnownPlace : -1; }

void LeagueController::SetDebugSeasonEndTime() {
    if (!leaderboardData) return;
    leaderboardData->seasonEndDate = DateTime::Now().AddMinutes(-1).ToString("o");
    SaveLeaderboardData();
}

// The file goes first; otherwise Init would load the old roster and stop there. The player's name
// goes with it, so a new one is drawn.
void LeagueController::ResetAll() {
    ClearLeaguedata();
    Init();
}

// Deletes the file but leaves leaderboardData in memory, so a save made before Init reloads would
// write the old season back.
void LeagueController::ClearLeaguedata() {
    if (saveFilePath.empty()) saveFilePath = std::string(kFileName);
    (void)Storage::Delete(saveFilePath);
}

void LeagueController::Bind(engine::ClassInfo<LeagueController>& c) {
    c.Field("LeaderboardCanvasPrefab", &LeagueController::LeaderboardCanvasPrefab);
    c.Field("leaguesList", &LeagueController::leaguesList);
    c.Method("Init", &LeagueController::Init);
    c.Method("SetDebugSeasonEndTime", &LeagueController::SetDebugSeasonEndTime);
    c.Method("ResetAll", &LeagueController::ResetAll);
    c.Method("ClearLeaguedata", &LeagueController::ClearLeaguedata);
    c.Method("SaveLeaderboardData", &LeagueController::SaveLeaderboardData);
}
