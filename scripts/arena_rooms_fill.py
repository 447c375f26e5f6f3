"""The arena rooms' fighting content, called by scripts/make-arena-scenes for each room template:
the enemies (direct children of the room's TargetController), the exit gates before the
"OutZone", chests and traps. (The coin manager and the dust are the scene's.) Enemies face the entrance (-z); positions are the room's own, the corridor running
along +z from 0 to the room's length, 5 m to each side."""

FACING_ENTRANCE = [0, 180, 0]


def enemy(kind, x, z, name=None, **fields):
    placed = {"template": f"prebaf/Shooter/Enemy_{kind}", "position": [x, 0, z], "rotation": FACING_ENTRANCE}
    if name:
        placed["name"] = name
    if fields:
        placed["overrides"] = [{"path": "", "components": [{"type": "Enemy", "fields": fields}]}]
    return placed


def chest(x, z, name="Chest"):
    return {"template": "prebaf/Shooter/Chest", "name": name, "position": [x, 0, z], "rotation": FACING_ENTRANCE}


def trap(x, z, name="Trap_Spikes"):
    return {"template": "prebaf/Shooter/Trap_Spikes", "name": name, "position": [x, 0, z]}


# Contract 0 (the desert) is the first the campaign offers: a hero who stops to shoot wins it.
EASY = {"damage": 4, "fireRate": 0.6}
ROOMS = {
    "Desert_1": ([enemy("Pistol", -2.5, 13, "Gunman", **EASY),
                  enemy("Pistol", 2.5, 19, "Wanderer", idleLogic=1, walkRadius=2, **EASY)], []),
    "Desert_2": ([enemy("Bomber", 0, 19, "Bomber", damage=8, fireRate=0.3),
                  enemy("Axe", -2.5, 13, "AxeMan", damage=6, health=60, fireRate=0.6)],
                 [chest(3.5, 21)]),
    "Green_1": ([enemy("Rifle", -2.5, 15, "Rifleman"), enemy("Rifle", 2.5, 21, "Rifleman (1)")], []),
    "Green_2": ([enemy("Pistol", -3, 17, "Pack", packNumber=1), enemy("Pistol", 0, 19, "Pack (1)", packNumber=1),
                 enemy("Pistol", 3, 17, "Pack (2)", packNumber=1)],
                [trap(0, 10)]),
    "Green_3": ([enemy("Stone", 0, 19, "Thrower")], [chest(-3.5, 23), chest(3.5, 23, "Chest (1)")]),
    "Snow_1": ([enemy("Sniper", 0, 26, "Sniper")], []),
    "Snow_2": ([enemy("Pistol", 2, 19, "Fanner", shotType=1), enemy("Axe", -2.5, 15, "AxeMan")], []),
    "Snow_3": ([enemy("Pistol", -3, 13, "Gunman"), enemy("Rifle", 3, 15, "Rifleman"),
                enemy("Sniper", 0, 29, "Sniper"), enemy("Bomber", -3, 21, "Bomber"),
                enemy("Stone", 3, 22, "Thrower"), enemy("Axe", 0, 17, "AxeMan")], []),
}


def fill(room_name, room, layout):
    enemies, props = ROOMS[room_name]
    layout["enemies"].setdefault("children", []).extend(enemies)
    children = room.setdefault("children", [])
    children.append({"template": "prebaf/Shooter/Gates", "position": [0, 0, layout["exitGateZ"]]})
    children.extend(props)
