/*
 * Feeds power-ups into the match through two independent coroutines begun in Start. SpawnPickups
 * places items for the hero at visible points, and GrantBots empowers a bot directly, out of the
 * player's sight. Points are tracked by index: spawnPoints and isSpawnPointOccupied run in
 * parallel, a spawned item carries its index, and it hands that back through FreeSpawnPoint when
 * collected. The health-pack throttle shares none of this and only keeps the time of the last
 * drop.
 */
#include "game/Arcade/Deathmatch/Scripts/PowerUps/SuperPowerSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBot.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/Arcade/Deathmatch/Scripts/PowerUps/PowerUpItem.h"
#include "game/Arcade/Shooter/Scripts/Enemy/ArenaShared.h"

ENGINE_REGISTER_CLASS(SuperPowerSpawner)

void SuperPowerSpawner::Awake() { Instance = this; }

void SuperPowerSpawner::OnDestroy() {
    // The test keeps an old spawner, destroyed after a newer one woke, from clearing the newer
    // one's registration.
    if (Instance.get() == this) Instance = nullptr;
}

void SuperPowerSpawner::Start() {
    playerCamera = engine::Camera::main();
    spawnPoints.clear();
    if (engine::Transform* container = spawnPointsContainer.get()) {
        const std::vector<engine::Transform*> all = arena::Hierarchy(container);
        // The first entry of the hierarchy is skipped. Activity is checked only here, so a point
        // that is inactive at this moment stays unused even if it is switched on later.
        for (std::size_t i = 1; i < all.size(); ++i)
            if (all[i]->gameObject()->activeInHierarchy()) spawnPoints.emplace_back(all[i]);
    }
    // Sized after the list is complete, because both are read with the same index.
    isSpawnPointOccupied.assign(spawnPoints.size(), false);
    StartCoroutine(SpawnPickups());
    StartCoroutine(GrantBots());
}

// Each call starts its own timer, so call it once per pickup: a second timer could free the point
// under a newer item. A pickup nobody collects holds its point.
void SuperPowerSpawner::FreeSpawnPoint(int index) {
    if (index < 0 || index >= static_cast<int>(spawnPoints.size())) return;
    StartCoroutine(FreeLater(index));
}

engine::Routine SuperPowerSpawner::FreeLater(int index) {
    co_await engine::WaitForSeconds(10);
    if (index < static_cast<int>(isSpawnPointOccupied.size()))
        isSpawnPointOccupied[static_cast<std::size_t>(index)] = false;
}

// A true result uses up the slot even if the caller then drops nothing. The comparison is strict:
// with a delay of 10, a drop at 30 s blocks the next at exactly 40 s. The starting value of -20
// lets the first drop through at time 0.
bool SuperPowerSpawner::CheckHealthPackDropDelay() {
    const float now = engine::Time::time();
    if (!(now > lastHealthDrop + healthDropDelay)) return false;
    lastHealthDrop = now;
    return true;
}

int SuperPowerSpawner::ChooseVisibleFreePoint() {
    engine::Camera* cam = playerCamera.get();
    // With no camera no point qualifies, so pickups pause, whereas StrictlyOnScreen then answers
    // false and lets bot grants go on.
    if (cam == nullptr) return -1;
    std::vector<int> candidates;
    for (std::size_t i = 0; i < spawnPoints.size(); ++i) {
        engine::Transform* point = spawnPoints[i].get();
        if (point == nullptr || isSpawnPointOccupied[i]) continue;
        const engine::Vector3 v = cam->WorldToViewportPoint(point->position());
        if (InViewInclusive(v)) candidates.push_back(static_cast<int>(i));
    }
    if (candidates.empty()) return -1;
    // The upper bound is exclusive, so the draw covers each candidate with equal odds.
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

bool SuperPowerSpawner::StrictlyOnScreen(engine::Vector3 world) const {
    engine::Camera* cam = playerCamera.get();
    if (cam == nullptr) return false;
    const engine::Vector3 v = cam->WorldToViewportPoint(world);
    return InViewStrict(v);
}

// The wait comes first, so nothing appears before one spawnInterval has passed, and a round
// without a visible free point, prefab or object costs another full interval.
engine::Routine SuperPowerSpawner::SpawnPickups() {
    for (;;) {
        co_await engine::WaitForSeconds(spawnInterval);
        const int index = ChooseVisibleFreePoint();
        if (index < 0) continue;
        const PowerUpTypes type =
            engine::Random::Range(0, 2) == 0 ? PowerUpTypes::ShotgunAmmo : PowerUpTypes::MachineGunAmmo;
        engine::GameObject* prefab =
            (type == PowerUpTypes::ShotgunAmmo ? shotgunPowerPrefab : machineGunPowerPrefab).get();
        if (prefab == nullptr) continue;
        // The point was found non-null just above with no suspension in between, so it is used
        // without a second check.
        const engine::Vector3 at = spawnPoints[static_cast<std::size_t>(index)]->position() + engine::Vector3{0, 1, 0};
        engine::GameObject* made = engine::Object::Instantiate(prefab, at, engine::Quaternion::identity());
        if (made == nullptr) continue;
        // Marked only once the object exists, so a failed Instantiate does not block the point.
        isSpawnPointOccupied[static_cast<std::size_t>(index)] = true;
        if (auto* item = made->GetComponent<PowerUpItem>()) item->Initialize(this, index, type);
    }
}

// Makes a single random draw instead of searching for a suitable bot. The hero, reserves, dead
// bots and bots in view all fail the draw, and GrantBots simply draws again on the next frame.
bool SuperPowerSpawner::TryGrant() {
    Deathmatch::EnemyManager* roster = Deathmatch::EnemyManager::Instance.get();
    if (roster == nullptr || roster->EnemysDataList().empty()) return false;
    const auto& list = roster->EnemysDataList();
    Deathmatch::EnemyManager::EnemyData* entry =
        list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].get();
    if (entry == nullptr || entry->isHero || entry->inReserve) return false;
    Deathmatch::EnemyBot* bot = entry->botScript.get();
    if (bot == nullptr || bot->enemyState == Deathmatch::EnemyStates::Dead) return false;
    if (StrictlyOnScreen(bot->transform()->position())) return false;
    if (engine::Random::Range(0, 100) < 50)
        bot->MachinePowerUp(10, 5, 11, 1, 4, 8);
    else
        bot->ShotgunPowerUp(10, 11, 10, 1, 2);
    return true;
}

engine::Routine SuperPowerSpawner::GrantBots() {
    for (;;) {
        // Stands in while there is no LevelManager; otherwise the interval is read again before
        // each try and follows the current difficulty.
        float interval = 20;
        for (;;) {
            if (Deathmatch::LevelManager* level = Deathmatch::LevelManager::Instance.get())
                interval = level->GetEnemyPowerUpInterval();
            if (TryGrant()) break;
            co_await engine::NextFrame();
        }
        // The interval runs from a successful grant, not on a fixed schedule: with 15 s, a grant
        // at 100 s means the next tries begin just after 115 s. The first tries come at the start
        // with no wait.
        co_await engine::NextFrame();
        co_await engine::WaitForSeconds(interval);
    }
}

// The point list, its flags and the camera are left out because Start rebuilds them.
void SuperPowerSpawner::Bind(engine::ClassInfo<SuperPowerSpawner>& c) {
    c.Field("shotgunPowerPrefab", &SuperPowerSpawner::shotgunPowerPrefab);
    c.Field("machineGunPowerPrefab", &SuperPowerSpawner::machineGunPowerPrefab);
    c.Field("healthPackPrefab", &SuperPowerSpawner::healthPackPrefab);
    c.Field("healthVFXPrefab", &SuperPowerSpawner::healthVFXPrefab);
    c.Field("spawnPointsContainer", &SuperPowerSpawner::spawnPointsContainer);
    c.Field("healthDropDelay", &SuperPowerSpawner::healthDropDelay);
    c.Field("spawnInterval", &SuperPowerSpawner::spawnInterval);
    c.Field("lastHealthDrop", &SuperPowerSpawner::lastHealthDrop);
    c.Method("FreeSpawnPoint", &SuperPowerSpawner::FreeSpawnPoint);
}
