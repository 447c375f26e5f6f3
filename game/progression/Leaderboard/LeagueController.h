#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Result.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/Record.h"
#include "engine/math/DateTime.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

/// One league of the list (editor data): its title, logo and the span of skilled bots' end scores.
struct LeagueInfo {
    std::string name;                         ///< Shown in capitals followed by " LEAGUE".
    engine::Ref<engine::Sprite> leagueImage;  ///< The league's logo.
    int minScore = 0;                         ///< End score of the least skilled bot (above `xValue`).
    int maxScore = 0;                         ///< End score of the most skilled bot.
    static void Bind(engine::ClassInfo<LeagueInfo>& c);
};

/// One member of a season's roster.
class PlayerInfo {
public:
    engine::io::NullableString name = std::string();  ///< Bot name; the player's row shows `playerName`.
    int avatarID = 1;                                 ///< 1..12; picture avatarID - 1.
    int backID = 1;                                   ///< 1..3; background backID - 1.
    float skillMultiplier = 0;                        ///< 0..1: where the end score lies in the league's span.
    int score = 0;                                    ///< The score the table shows.
    bool isMainPlayer = false;                        ///< The player's own entry (exactly one).
    bool zeroPoints = false;                          ///< Scores nothing all season.
    int startScore = 0;                               ///< Score at the season start.
    int endScore = 0;                                 ///< Score when the season is over.

    bool operator==(const PlayerInfo&) const = default;
    static void Describe(engine::io::RecordInfo<PlayerInfo>& r) {
        r.Name("PlayerInfo");
        r.Member("name", &PlayerInfo::name);
        r.Member("avatarID", &PlayerInfo::avatarID);
        r.Member("backID", &PlayerInfo::backID);
        r.Member("skillMultiplier", &PlayerInfo::skillMultiplier);
        r.Member("score", &PlayerInfo::score);
        r.Member("isMainPlayer", &PlayerInfo::isMainPlayer);
        r.Member("zeroPoints", &PlayerInfo::zeroPoints);
        r.Member("startScore", &PlayerInfo::startScore);
        r.Member("endScore", &PlayerInfo::endScore);
    }
};

/// The season record: the whole content of the league file.
class LeaderboardData {
public:
    std::optional<engine::io::List<PlayerInfo>> playersList = engine::io::List<PlayerInfo>{};  ///< The roster.
    engine::io::NullableString seasonStartDate = std::string();  ///< Local start, round-trip ("o") text.
    engine::io::NullableString seasonEndDate = std::string();    ///< Local midnight daysInSeason days on.
    int league = 0;                                              ///< Index into leaguesList.
    int xValue = 0;                                              ///< Money of one reward unit this season.
    engine::io::NullableString playerName = std::string();       ///< The player's league name.
    int lastKnownPlace = -1;                                     ///< Place at the last pause or quit; -1: none.

    bool operator==(const LeaderboardData&) const = default;
    static void Describe(engine::io::RecordInfo<LeaderboardData>& r) {
        r.Name("LeaderboardData");
        r.Member("playersList", &LeaderboardData::playersList);
        r.Member("seasonStartDate", &LeaderboardData::seasonStartDate);
        r.Member("seasonEndDate", &LeaderboardData::seasonEndDate);
        r.Member("league", &LeaderboardData::league);
        r.Member("xValue", &LeaderboardData::xValue);
        r.Member("playerName", &LeaderboardData::playerName);
        r.Member("lastKnownPlace", &LeaderboardData::lastKnownPlace);
    }
};

/// What a season reward pays.
enum class RewardTypes : int { dollars = 0, gold = 1 };
/// One item of a season reward.
struct RewardItem {
    RewardTypes rewardType = RewardTypes::dollars;
    int amount = 0;
};
/// A season reward: a dollars item, then a gold item when there is gold.
struct RewardsForPlace {
    std::vector<RewardItem> rewardItems;
};
/// An avatar pick.
struct PlayersAvatars {
    int avatarId = 1;  ///< Hero-skin id of the picture.
    int backId = 1;    ///< Background id, 1..3.
};

/// The local league: three-day seasons of the player against 19 generated bots, kept in the
/// encrypted league file "leaderboard". One instance lives for the run (the latest created takes
/// `Instance`). Active from campaign level StaticSetting::LeaderBoardShowLevel.
///
/// The file: the JSON of LeaderboardData, AES-256-CBC with PKCS7, as one line of Base64. The key is
/// the setting keys.leagueKey padded with blanks to 32 bytes; the IV is kFileIv below (a constant
/// of the file format, not a secret). Neither is ever logged. Writes are atomic; a file that does
/// not decode is moved aside ("leaderboard.bad", three kept) before a new one is written; one that
/// exists but cannot be read is kept and not written over in this run.
class LeagueController : public engine::Component {
public:
    static constexpr std::string_view kFileName = "leaderboard";
    static constexpr std::string_view kDamagedFileName = "leaderboard.bad";
    /// The file format's initialisation vector (the same for every write).
    static constexpr std::array<std::uint8_t, 16> kFileIv = {0x53, 0x6e, 0x69, 0x70, 0x4c, 0x65, 0x61, 0x67,
                                                             0x75, 0x65, 0x46, 0x69, 0x6c, 0x65, 0x49, 0x56};

    static LeagueController* Instance() { return _instance.get(); }

    std::optional<LeaderboardData> leaderboardData;           ///< The season in memory; none until first loaded.
    std::string saveFilePath;                                 ///< The league file's path in the data folder.
    std::string encryptionKey;                                ///< The key text (the setting keys.leagueKey).
    std::vector<std::string> usedPlayerNames;                 ///< Every bot name handed out in this run.
    engine::Ref<engine::GameObject> LeaderboardCanvasPrefab;  ///< Child 0: LeaderBoard; child 1: LeaderboardPopUp.
    std::vector<LeagueInfo> leaguesList;                      ///< Ascending; the index is the league number.
    int membersNumberInLeague = 20;                           ///< Roster size.
    int daysInSeason = 3;                                     ///< Season length in calendar days.
    int numberOfPlayers = 10;                                 ///< Promotion zone, and skilled bots.
    /// (minimum level, avatar id, back id), in ascending minimum level.
    std::vector<std::array<int, 3>> avatarData;

    LeagueController();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// Loads the file; with an empty roster names the player if needed, starts a season in league 0,
    /// draws the bots' scores and saves.
    void Init();
    /// Replaces the record by the file's content, or by a new record.
    void LoadLeaderboardData();
    /// Writes the record to the file (atomically; a failure is logged).
    void SaveLeaderboardData();
    /// Adds the player's score, moves the bots along the season and saves (from level 7).
    void UpdatePlayersScores(int addMainPlayerScore, int xValue);
    /// Updates the scores; true when now is later than the season end.
    bool CheckIfSeasonEnds();
    /// The player's 0-based place; sorts the roster by score, highest first, stably.
    int GetPlayerPlaceInLegue();
    /// The season reward of a 0-based place.
    RewardsForPlace GetRewardForPlace(int place) const;
    /// Ends the season: promotion of the first ten, a new roster and season, saved.
    void UpdateLeague();
    /// Stores the current place in `lastKnownPlace` and saves, when a roster exists.
    void SaveLastKnownPlace();
    PlayersAvatars GetAvatar() const;
    PlayersAvatars GetMainPlayerAvatar() const;
    /// A bot name not handed out before in this run.
    std::string GetNewPlayerName();
    engine::DateTime GetSeasonEndTime() const;
    /// Now, local, in the round-trip form.
    static std::string GetCurrentTime();
    /// A round-trip text read back; the earliest date (logged) when it is not a date.
    static engine::DateTime StringToDateTme(std::string_view text);
    void SetNewPlayerName(std::string_view name);
    int GetLastKwonPlace() const;
    const std::vector<LeagueInfo>& GetLeaguesList() const { return leaguesList; }
    LeaderboardData* GetLeaderboardData() { return leaderboardData ? &*leaderboardData : nullptr; }
    int NumberOfPlayers() const { return numberOfPlayers; }

    /// Developer: the season ended a minute ago.
    void SetDebugSeasonEndTime();
    /// Developer: deletes the file and starts again.
    void ResetAll();
    /// Developer: deletes the file.
    void ClearLeaguedata();

    /// A new roster in `setLeague` (-1: league 0) with a season from now.
    void InitializePlayersList(int setLeague);
    /// Draws the bots' start and end scores (and the season's `xValue` when 0).
    void InitStartScore();

    /// The record as the file's text (Base64 of the encrypted JSON).
    std::string Encode(const LeaderboardData& data) const;
    /// The file's text read back; an error when it does not decode.
    engine::Result<LeaderboardData> Decode(std::string_view text) const;
    /// The 32-byte AES key of `keyText`: padded on the right with blanks.
    static std::vector<std::uint8_t> FileKey(std::string_view keyText);

    static void ResetStatics() { _instance = {}; }
    static void Bind(engine::ClassInfo<LeagueController>& c);

private:
    static inline engine::Ref<LeagueController> _instance;
    bool _fileKept = false;  ///< The file could not be read and is kept as it is in this run.
    int _seasonsMade = 0;    ///< Seasons this service started (part of each season's seed).
    static int SavedLevel();
    static int SavedSkin();
    static float SavedMultiMoney();
};
