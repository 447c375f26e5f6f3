/*
 * Keeps the match's list of fighters and puts bots into play from it. Start builds the list,
 * places the hero and launches the coroutine that moves the fight zone; Update then tries a spawn
 * whenever the delay has passed and fewer bots than activePlayers are out. A spawn takes an entry
 * out of reserve and raises spawnCount, and RemoveEnemyFromList undoes both, which lets Update
 * bring that entry back with a new body. Those two values have to change together.
 */
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/core/Random.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBot.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/progression/Leaderboard/LeagueController.h"
#include "game/progression/Leaderboard/NicknameGenerator.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::EnemyManager, "Deathmatch.EnemyManager")

namespace Deathmatch {

namespace {
constexpr float kSpawnClearance = 5;  // m, to any fighter's body
constexpr float kZoneSpeed = 5;       // m/s of the fight zone's centre
constexpr float kZoneWait = 15;       // s at each point
}  // namespace

void EnemyManager::Player::Bind(engine::ClassInfo<Player>& c) {
    c.Field("playerIcon", &Player::playerIcon);
    c.Field("playerName", &Player::playerName);
}

void EnemyManager::Awake() { Instance = this; }

void EnemyManager::Start() {
    // Stays empty when there is no league controller or no leaderboard data; the roster is built
    // all the same.
    std::string heroName;
    if (LeagueController* league = LeagueController::Instance()) {
        league->LoadLeaderboardData();
        if (const LeaderboardData* data = league->GetLeaderboardData()) heroName = data->playerName.value_or("");
    }
    BuildRoster(heroName);
    if (HeroController* hero = HeroController::instance.get()) {
        engine::Vector3 point;
        // The hero takes any drawn point without the clearance test that bots get, and stays where
        // he is when there is none.
        if (TryGetRandomSpawnPoint(point)) hero->transform()->setPosition(point);
    }
    if (walkingPointsCenter && !points.empty()) {
        // Only the starting place is random. WalkingPointsLoop begins at index 0, so the centre's
        // first walk leads from here to points[0].
        const int i = engine::Random::Range(0, static_cast<int>(points.size()));
        if (points[static_cast<std::size_t>(i)])
            walkingPointsCenter->setPosition(points[static_cast<std::size_t>(i)]->position());
    }
    StartCoroutine(WalkingPointsLoop());
}

void EnemyManager::Update() {
    const float now = engine::Time::time();
    // With spawnTime 0 and a delay of 0.5 the first attempt comes once game time passes 0.5 s.
    if (now > spawnTime + spawnDelay && spawnCount < activePlayers) SpawnAttempt(now);
}

// With activePlayers at 5 the bots get ids 0 to 4 and the hero id 5, the same as their positions
// in the list. The names drawn so far are collected in one vector, which keeps bot names distinct
// from each other; the hero's name is not checked against them.
void EnemyManager::BuildRoster(const std::string& heroName) {
    enemysDataList.clear();
    std::vector<std::string> used;
    for (int i = 0; i < activePlayers; ++i) {
        auto entry = std::make_shared<EnemyData>();
        entry->id = i;
        entry->playerName = GenerateBotName(used);
        entry->inReserve = true;
        enemysDataList.push_back(std::move(entry));
    }
    auto hero = std::make_shared<EnemyData>();
    hero->id = activePlayers;
    hero->isHero = true;
    hero->inReserve = false;
    hero->playerName = heroName;
    // The hero's body is recorded here once, so his controller has to be registered by now;
    // otherwise both references stay empty and the spawn clearance test passes over him.
    if (HeroController* controller = HeroController::instance.get()) {
        hero->trnsfrm = controller->transform();
        hero->heroScript = controller;
    }
    // Copied before the move below empties the local pointer; the list and mainPlayer then share
    // one entry.
    mainPlayer = hero;
    enemysDataList.push_back(std::move(hero));
}

bool EnemyManager::TryGetRandomSpawnPoint(engine::Vector3& point) const {
    engine::Transform* container = spawnPoints.get();
    const int n = container ? container->childCount() : 0;
    if (n <= 0) return false;
    // The draw covers 0..n-2: the last point is never chosen (one child still gives child 0).
    const int i = engine::Random::Range(0, std::max(n - 1, 0));
    point = container->GetChild(i)->position();
    return true;
}

engine::Vector3 EnemyManager::GetRandomSpawnPoint() const {
    // The fallback is set first, because a failed draw leaves the point untouched.
    engine::Vector3 point = transform()->position();
    (void)TryGetRandomSpawnPoint(point);
    return point;
}

void EnemyManager::SpawnAttempt(float now) {
    // Takes the first reserve entry in roster order, so low ids return to play first.
    auto it = std::find_if(enemysDataList.begin(), enemysDataList.end(),
                           [](const std::shared_ptr<EnemyData>& e) { return e->inReserve; });
    if (it == enemysDataList.end()) return;
    // Set before the checks that follow, so an attempt refused by them also waits a full
    // spawnDelay before the next.
    spawnTime = now;
    engine::Vector3 point;
    if (!TryGetRandomSpawnPoint(point)) return;  // no spawn point: nothing spawns
    for (const std::shared_ptr<EnemyData>& e : enemysDataList) {
        // The hero's entry is tested along with the bots; entries whose transform is gone are
        // skipped. A body 4.9 m away refuses the point, one at exactly 5 m does not.
        const engine::Transform* body = e->trnsfrm.get();
        if (body && engine::Vector3::Distance(body->position(), point) < kSpawnClearance) return;
    }
    if (enemyPrefabList.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(enemyPrefabList.size()));
    engine::GameObject* prefab = enemyPrefabList[static_cast<std::size_t>(pick)].get();
    if (prefab == nullptr) return;
    // Raised only after the last early return, so a refused attempt leaves no bot counted that has
    // no body.
    spawnCount += 1;
    engine::GameObject* body = engine::Object::Instantiate(prefab, transform());
    body->transform()->setPosition(point);
    EnemyData& entry = **it;
    entry.trnsfrm = body->transform();
    entry.inReserve = false;
    entry.botScript = body->GetComponent<EnemyBot>();
    if (EnemyBot* bot = entry.botScript.get()) {
        // The bot gets a plain pointer to an entry the roster owns. Entries are reused across
        // respawns, so it stays valid until the roster is rebuilt.
        bot->SetEnemyData(&entry);
        // Before the bot's own set-up, at every spawn of entry 0.
        if (entry.id == 0)
            if (LevelManager* level = LevelManager::Instance.get())
                if (const int lead = level->GetHunterLead(); lead != -1) bot->SetHunter(lead);
    }
}

void EnemyManager::RemoveEnemyFromList(EnemyBot* enemy) {
    for (const std::shared_ptr<EnemyData>& e : enemysDataList) {
        // The null test matters: an entry with no live bot, such as the hero's, would otherwise
        // match a null enemy and lower spawnCount.
        if (enemy != nullptr && e->botScript.get() == enemy) {
            e->inReserve = true;
            spawnCount -= 1;
        }
    }
}

void EnemyManager::HideHealthBars() {
    for (const std::shared_ptr<EnemyData>& e : enemysDataList) {
        // A reserve entry has no body in play, so its references are not used.
        if (e->inReserve) continue;
        if (e->isHero) {
            if (HeroController* hero = e->heroScript.get()) hero->HideHealthBar();
        } else if (EnemyBot* bot = e->botScript.get()) {
            bot->HideHealthBar();
        }
    }
}

std::string EnemyManager::GenerateBotName(std::vector<std::string>& usedNames) {
    std::string name = NicknameGenerator::GenerateName();
    // Draws again until the name is new, so the generator must be able to give more names than
    // usedNames holds.
    while (std::find(usedNames.begin(), usedNames.end(), name) != usedNames.end())
        name = NicknameGenerator::GenerateName();
    usedNames.push_back(name);
    return name;
}

engine::Vector3 EnemyManager::PredictShootPosition(engine::Vector3 shooterPosition, engine::Vector3 enemyPosition,
                                                   engine::Vector3 enemyVelocity, float bulletSpeed) {
    // Flight time over the present distance: 20 m at 10 m/s is 2 s, so a fighter moving at 3 m/s
    // is led by 6 m. The distance is not recomputed for the moved target, which makes this an
    // estimate. bulletSpeed must not be zero.
    const float t = engine::Vector3::Distance(shooterPosition, enemyPosition) / bulletSpeed;
    return enemyPosition + enemyVelocity * t;
}

engine::Routine EnemyManager::WalkingPointsLoop() {
    std::size_t index = 0;
    while (!points.empty()) {
        // Read again for each leg, so a changed difficulty shows in the radius from the next point
        // on.
        if (LevelManager* level = LevelManager::Instance.get()) walkingPointsRadius = level->GetFightRadiusSize();
        engine::Transform* target = points[index % points.size()].get();
        engine::Transform* centre = walkingPointsCenter.get();
        // A missing target or centre ends the coroutine for good; nothing here starts it again.
        if (target == nullptr || centre == nullptr) co_return;
        while (centre && engine::Vector3::Distance(centre->position(), target->position()) > 0.1f) {
            centre->setPosition(engine::Vector3::MoveTowards(centre->position(), target->position(),
                                                             kZoneSpeed * engine::Time::deltaTime()));
            co_await engine::NextFrame{};
            // The centre may have been destroyed during the frame's pause, so the pointer is
            // fetched anew before the loop tests it.
            centre = walkingPointsCenter.get();
        }
        co_await engine::WaitForSeconds{kZoneWait};
        index = (index + 1) % points.size();
    }
}

// enemysDataList and mainPlayer are not bound: BuildRoster fills them at run time.
void EnemyManager::Bind(engine::ClassInfo<EnemyManager>& c) {
    c.Field("spawnPoints", &EnemyManager::spawnPoints);
    c.Field("walkingPointsCenter", &EnemyManager::walkingPointsCenter);
    c.Field("walkingPointsRadius", &EnemyManager::walkingPointsRadius);
    c.Field("points", &EnemyManager::points);
    c.Field("activePlayers", &EnemyManager::activePlayers);
    c.Field("enemyPrefabList", &EnemyManager::enemyPrefabList);
    c.Field("players", &EnemyManager::players);
    c.Field("spawnTime", &EnemyManager::spawnTime);
    c.Field("spawnDelay", &EnemyManager::spawnDelay);
    c.Field("playersList", &EnemyManager::playersList);
    c.Field("spawnCount", &EnemyManager::spawnCount);
}

}  // namespace Deathmatch
