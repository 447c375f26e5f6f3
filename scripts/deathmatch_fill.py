"""Scene 94's bots, power-ups and walls, imported by scripts/make-deathmatch-scene: fill(scene) gives
the roster five bots from "prebaf/Deathmatch/Bot_1" to "Bot_3" and adds the power-up spawner with
its pickups and eight spawn points, the looks manager on "LevelManager", and the four closing walls
with their centre. The templates themselves come from scripts/make-deathmatch-bots."""

HALF = 20  # the square's half-width, as the scene generator builds it
PICKUP_POINTS = [(-10, -10), (0, -12), (10, -10), (-12, 0), (12, 0), (-10, 10), (0, 12), (10, 10)]


def _find(objects, name):
    for o in objects:
        if o.get("name") == name:
            return o
    return None


def fill(scene):
    objects = scene["objects"]
    roster = _find(objects, "EnemyManager")
    if roster is not None:
        for c in roster.get("components", []):
            if c.get("type") == "Deathmatch.EnemyManager":
                fields = c.setdefault("fields", {})
                fields["activePlayers"] = 5
                fields["enemyPrefabList"] = [{"asset": f"prebaf/Deathmatch/Bot_{i}"} for i in (1, 2, 3)]
    level = _find(objects, "LevelManager")
    if level is not None:
        level.setdefault("components", []).append({"type": "Deathmatch.FaceAndClothManager"})
    objects.append({"name": "SuperPowerSpawner", "components": [{"type": "SuperPowerSpawner", "fields": {
        "shotgunPowerPrefab": {"asset": "prebaf/Deathmatch/ShotgunPickup"},
        "machineGunPowerPrefab": {"asset": "prebaf/Deathmatch/MachineGunPickup"},
        "healthPackPrefab": {"asset": "prebaf/Deathmatch/HealthPack"},
        "spawnPointsContainer": {"ref": "SuperPowerSpawner/Points"}}}],
        "children": [{"name": "Points", "children": [
            {"name": f"P{i}", "position": [x, 0, z]} for i, (x, z) in enumerate(PICKUP_POINTS)]}]})
    walls = [("WallNorth", [0, 1.5, HALF + 10], [2 * HALF + 20, 3, 1]),
             ("WallSouth", [0, 1.5, -HALF - 10], [2 * HALF + 20, 3, 1]),
             ("WallEast", [HALF + 10, 1.5, 0], [1, 3, 2 * HALF + 20]),
             ("WallWest", [-HALF - 10, 1.5, 0], [1, 3, 2 * HALF + 20])]
    objects.append({"name": "Walls", "components": [{"type": "Walls", "fields": {
        "walls": [{"ref": f"Walls/{n}"} for n, _, _ in walls], "center": {"ref": "Walls/Center"}, "moveTime": 60}}],
        "children": [{"name": "Center", "position": [0, 1.5, 0]}] +
                    [{"name": n, "position": p, "components": [{"type": "BoxCollider", "fields": {"size": s}}]}
                     for n, p, s in walls]})
