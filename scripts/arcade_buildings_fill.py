"""The building places, passages, wagon and carts of "level_arcade_1", imported by
scripts/make-arcade-scene: fill(scene, files) gives "Place_serif" its place and adds under "builds" the
places of the upgrade house, blacksmith, mine, lumber mill, sawmill and trader, the stair "Stairs_1" and
the gate "Gate_1", and the two free-wood carts; the sale wagon stands beside them. The templates the
places turn into come from scripts/make-arcade-buildings, whose builders are used here.

The HUD's fill places the sell and upgrade windows through sell_window(parent) and
upgrade_window(parent), parent being the path of the object they go under."""
import pathlib
import types

_PATH = pathlib.Path(__file__).resolve().parent / "make-arcade-buildings"
_b = types.ModuleType("make_arcade_buildings")
_b.__file__ = str(_PATH)
exec(compile(_PATH.read_text(), str(_PATH), "exec"), _b.__dict__)

sell_window = _b.sell_window
upgrade_window = _b.upgrade_window

WOOD, ROCK, MONEY = _b.WOOD, _b.ROCK, _b.MONEY

# Positions on the ground: the first row beside the sheriff's place, the second before the wall "Temp".
PLACES = [
    # name, position, site, finished building, price, open in the scene
    ("Place_Update", (-4, 0, -6), "Stroika_Update", "Build_Update", [(150, MONEY), (10, WOOD)], False),
    ("Place_blcksmth", (4, 0, -6), "Stroika_blcksmth", "Build_blcksmth", [(200, MONEY), (20, WOOD)], False),
    ("Place_mine", (-4, 0, -10.5), "Stroika_mine", "Building_mine", [(250, MONEY), (20, WOOD)], False),
    ("Place_lumber", (4, 0, -10.5), "Stroika_lumber", "Build_lumber", [(250, MONEY), (20, ROCK)], False),
    ("Place_sawmill", (0, 0, -10.5), "Stroika_sawmill", "Build_sawmill", [(300, MONEY), (40, WOOD)], True),
]
TRADER = (3.5, 0, -2)
# Two yards lie beyond a fence: the rock field behind the stair (south, z below FENCE_Z) and the wood
# behind the gate (east, x above FENCE_X). Each passage stands in a gap of the fence, closed by its wall.
FENCE_Z, FENCE_X = -17.5, 13.5
STAIRS = (0, 0, FENCE_Z)  # beyond the temporary wall "Temp"
GATE = (FENCE_X, 0, -9)
GAP = 1.6  # half a passage's gap
YARD_ROCKS = [(0, -25), (-5, -22.5), (4.5, -23.5)]
YARD_TREES = [(18, -5), (20, -10), (17, -13.5), (21.5, -1)]
WAGON = (-4, 0, -1.5)
CARTS = [(-2.2, 0, 2.5), (2.2, 0, 2.5)]


def _find(objects, name):
    return next((o for o in objects if o.get("name") == name), None)


def _fence():
    """The yards' fence, past the ground's edge at both ends so nobody walks round it."""
    end, height, thick = 31, 2, 0.6

    def segment(name, a, b, along_x):
        middle, length = (a + b) / 2, b - a
        position = [middle, height / 2, FENCE_Z] if along_x else [FENCE_X, height / 2, middle]
        scale = [length, height, thick] if along_x else [thick, height, length]
        return _b.obj(name, [
            _b.comp("MeshFilter", sharedMesh=_b.asset("Meshes/Shooter/box")),
            _b.comp("MeshRenderer", sharedMaterials=[_b.asset("Materials/Arcade/Buildings/stone_wall")]),
            _b.comp("BoxCollider")], position=position, scale=scale, static=True)

    sx, gz = STAIRS[0], GATE[2]
    return _b.obj("Fence", children=[
        segment("South_W", -end, sx - GAP, True), segment("South_E", sx + GAP, FENCE_X - thick / 2, True),
        segment("East_S", -end, gz - GAP, False), segment("East_N", gz + GAP, end, False)])


def fill(scene, files):
    objects = scene["objects"]
    builds = _find(objects, "builds")
    children = builds.setdefault("children", [])
    serif = _find(children, "Place_serif")
    # The first visit sets the main-money price; the place is open from the start.
    serif.setdefault("components", []).append(_b.comp(
        "PlaceForBuild", _canBuilding=True, _nameStroika="Stroika_seriff", _nameCompliteBuild="Build_seriff",
        _resursNeed=[{"Count": 500, "ResursType": MONEY}]))
    for name, position, site, built, price, open_ in PLACES:
        children.append(_b.place(name, position, site, built, price, open_))
    trader_offer = _b.comp("TemporarySellerToolsData", Data={"ToolsType": _b.AXE, "CostType": MONEY, "Count": 10})
    children.append(_b.place("Place_trader_1", TRADER, "", "TemporarySeller", [], components=[trader_offer]))
    children.append(_b.passage("Stairs_1", _b.STAYER, [(5, ROCK)], STAIRS, "builds"))
    children.append(_b.passage("Gate_1", _b.GATE, [(20, WOOD)], GATE, "builds", rotation=(0, 90, 0)))
    objects.append(_fence())
    nodes = _find(objects, "resurses").setdefault("children", [])
    # The yard's nodes turn their drop point towards the passage and drop close by it, in front of
    # the hero coming in.
    turned = lambda angle: {"rotation": [0, angle, 0], "overrides": [
        {"path": "dropPoint", "components": [{"type": "GizmoDropPoint", "fields": {"RaduisDrop": 1.2}}]}]}
    for kind, spots, angle in (("Rock", YARD_ROCKS, 180), ("Tree", YARD_TREES, 90)):
        first = sum(1 for n in nodes if n.get("template") == f"prebaf/Arcade/{kind}") + 1
        nodes += [{"template": f"prebaf/Arcade/{kind}", "name": f"{kind}_{first + i}", "position": [x, 0, z],
                   **turned(angle)} for i, (x, z) in enumerate(spots)]
    for i, position in enumerate(CARTS, 1):
        children.append(_b.cart(f"FreeResurs_{i}", position, "builds"))
    objects.append(_b.wagon("Vagon", WAGON))
