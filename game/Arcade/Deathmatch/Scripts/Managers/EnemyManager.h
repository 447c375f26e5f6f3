#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace Deathmatch {

class EnemyBot;
class HeroController;

/// One fighter of the roster; kills count here and survive deaths and respawns.
struct EnemyData {
    int id = -1;                             ///< Position in the roster (the hero: activePlayers).
    int coutnKills = 0;                      ///< Kills in this match.
    engine::Ref<engine::Transform> trnsfrm;  ///< The current body.
    std::string playerName;                  ///< Shown on the bar, in the feed, lists and results.
    engine::Ref<EnemyBot> botScript;         ///< The bot of the current body.
    engine::Ref<HeroController> heroScript;  ///< The hero, on his entry.
    bool isHero = false;
    bool inReserve = true;  ///< A bot entry without a body in play.
};

/// The match's roster: five bots under generated names and the hero last under the league name;
/// brings bots into play one at a time (and back after each death), walks the fight zone's
/// centre along its loop of points, and computes the lead for shots at a moving fighter.
class EnemyManager : public engine::Component {
public:
    using EnemyData = Deathmatch::EnemyData;

    /// An editor list element, no role in the roster.
    struct Player {
        engine::Ref<engine::Sprite> playerIcon;
        std::string playerName;

        static void Bind(engine::ClassInfo<Player>& c);
    };

    /// The scene's manager: the last created one.
    static inline engine::Ref<EnemyManager> Instance;

    engine::Ref<engine::Transform> spawnPoints;                    ///< Its children are the spawn points.
    engine::Ref<engine::Transform> walkingPointsCenter;            ///< The fight zone's centre, moved here.
    float walkingPointsRadius = 0;                                 ///< The fight zone's radius, m.
    std::vector<engine::Ref<engine::Transform>> points;            ///< The centre's loop.
    int activePlayers = 5;                                         ///< Bots in the match.
    std::vector<engine::Ref<engine::GameObject>> enemyPrefabList;  ///< Bot templates (EnemyBot).
    std::vector<Player> players;
    float spawnTime = 0;      ///< Game time of the last spawn attempt.
    float spawnDelay = 0.5f;  ///< Least time between two attempts, s.
    /// The roster: entries are shared so that the hero's view and the bots may point at them.
    std::vector<std::shared_ptr<EnemyData>> enemysDataList;
    std::vector<engine::Ref<engine::Transform>> playersList;
    int spawnCount = 0;                     ///< Bots in play.
    std::shared_ptr<EnemyData> mainPlayer;  ///< The hero's entry.

    const std::vector<std::shared_ptr<EnemyData>>& EnemysDataList() const { return enemysDataList; }
    const std::shared_ptr<EnemyData>& MainPlayer() const { return mainPlayer; }
    void MainPlayer(std::shared_ptr<EnemyData> entry) { mainPlayer = std::move(entry); }
    engine::Transform* WalkingPointsCenter() const { return walkingPointsCenter.get(); }
    float WalkingPointsRadius() const { return walkingPointsRadius; }

    void Awake() override;
    /// Builds the roster, places the hero, starts the fight-zone loop.
    void Start() override;
    /// One spawn attempt when due.
    void Update() override;

    /// A random spawn point's position (children 0..n-2; the last is never drawn); with no
    /// child, null (the caller keeps its place).
    bool TryGetRandomSpawnPoint(engine::Vector3& point) const;
    /// TryGetRandomSpawnPoint, or the manager's own position without a child.
    engine::Vector3 GetRandomSpawnPoint() const;
    /// A dead bot's entries go back in reserve.
    void RemoveEnemyFromList(EnemyBot* enemy);
    /// Hides the bars of every fighter in play.
    void HideHealthBars();
    /// A nickname not yet in `usedNames`, added to it.
    static std::string GenerateBotName(std::vector<std::string>& usedNames);
    /// The aim point for a straight bullet at `bulletSpeed` toward a fighter moving at `enemyVelocity`.
    static engine::Vector3 PredictShootPosition(engine::Vector3 shooterPosition, engine::Vector3 enemyPosition,
                                                engine::Vector3 enemyVelocity, float bulletSpeed);

    /// The roster (bots in reserve, the hero last) without placing anyone.
    void BuildRoster(const std::string& heroName);
    /// One spawn attempt at game time `now` (spawnTime advances whatever the outcome).
    void SpawnAttempt(float now);
    /// The fight zone's centre: to each point in turn at 5 m/s, 15 s there, wrapping.
    engine::Routine WalkingPointsLoop();

    static void Bind(engine::ClassInfo<EnemyManager>& c);
};

}  // namespace Deathmatch
