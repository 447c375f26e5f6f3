#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/Arcade/Deathmatch/Scripts/PowerUps/PowerUpTypes.h"

namespace engine {
class Camera;
}

/// The deathmatch's power-up source: a map pickup every spawnInterval at a free spawn point the
/// player sees, a direct grant to a bot off the player's view every 10, 15 or 20 s (by
/// difficulty), and the throttle that keeps health-pack drops healthDropDelay apart. Runs from the
/// scene's start in every match state. Times are game seconds.
class SuperPowerSpawner : public engine::Component {
public:
    using PowerUpTypes = ::PowerUpTypes;

    static inline engine::Ref<SuperPowerSpawner> Instance;

    engine::Ref<engine::GameObject> shotgunPowerPrefab;
    engine::Ref<engine::GameObject> machineGunPowerPrefab;
    engine::Ref<engine::GameObject> healthPackPrefab;  ///< Not read; packs come from the bots.
    engine::Ref<engine::GameObject> healthVFXPrefab;   ///< The hero's healing effect.
    engine::Ref<engine::Transform> spawnPointsContainer;
    float healthDropDelay = 10;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    float spawnInterval = 5;
    engine::Ref<engine::Camera> playerCamera;
    std::vector<bool> isSpawnPointOccupied;
    float lastHealthDrop = -20;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// A pickup was collected: the point frees 10 s later. An invalid index is ignored.
    void FreeSpawnPoint(int index);
    /// True (and records now) when more than healthDropDelay passed since the last drop.
    bool CheckHealthPackDropDelay();
    engine::GameObject* HealthVFXPrefab() const { return healthVFXPrefab.get(); }

    /// Index of a free point the camera sees (viewport x, y in [0, 1], depth > 0), or -1.
    int ChooseVisibleFreePoint();
    /// Viewport x, y strictly inside (0, 1) with depth > 0.
    bool StrictlyOnScreen(engine::Vector3 world) const;
    /// The pickup test on a viewport point: depth > 0, x and y in [0, 1] (edges in).
    static bool InViewInclusive(engine::Vector3 v) { return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1; }
    /// The grant test: depth > 0, x and y strictly inside (0, 1); a bot on the edge is off screen.
    static bool InViewStrict(engine::Vector3 v) { return v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1; }
    /// One draw over the roster: grants a power-up to a living bot off screen; false otherwise.
    bool TryGrant();

    static void Bind(engine::ClassInfo<SuperPowerSpawner>& c);

private:
    engine::Routine SpawnPickups();
    engine::Routine GrantBots();
    engine::Routine FreeLater(int index);
};
