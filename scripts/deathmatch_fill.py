"""Scene 94's bots and power-ups, imported by scripts/make-deathmatch-scene: fill(scene) gives the
roster five bots from "prebaf/Deathmatch/Bot_1" to "Bot_3" and adds the power-up spawner with its
pickups and eight spawn points, and the looks manager on "LevelManager". The templates themselves
come from scripts/make-deathmatch-bots."""

# Within 8.5 m of the centre, like the fighters' spawn points: the closing walls never reach them.
PICKUP_POINTS = [(-7, -7), (0, -5), (7, -7), (-8.5, 0), (8.5, 0), (-7, 7), (0, 5), (7, 7)]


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
        level.setdefault("components", []).append(_looks())
    objects.append({"name": "SuperPowerSpawner", "components": [{"type": "SuperPowerSpawner", "fields": {
        "shotgunPowerPrefab": {"asset": "prebaf/Deathmatch/ShotgunPickup"},
        "machineGunPowerPrefab": {"asset": "prebaf/Deathmatch/MachineGunPickup"},
        "healthPackPrefab": {"asset": "prebaf/Deathmatch/HealthPack"},
        "spawnPointsContainer": {"ref": "SuperPowerSpawner/Points"}}}],
        "children": [{"name": "Points", "children": [
            {"name": f"P{i}", "position": [x, 0, z]} for i, (x, z) in enumerate(PICKUP_POINTS)]}]})
    canvas = _find(objects, "Canvas")
    if canvas is not None:
        _hud(canvas)


def _looks():
    """The looks manager with the campaign's catalogues: one entry per skin and rifle id 1..12, and
    entry 0 a copy of entry 1 so that every id the shops can set finds its look."""
    ids = [1] + list(range(1, 13))
    return {"type": "Deathmatch.FaceAndClothManager", "fields": {
        "allHeroCloathTexture": [{"asset": f"Textures/Heroes/Hero_skin_{i}"} for i in ids],
        "allHeroHadMaterial": [{"asset": f"prebaf/Hero/Hats/Hat_{i}"} for i in ids],
        "allHeroRiffles": [{"asset": f"prebaf/Hero/Guns/Gun_{i}"} for i in ids],
        "faceMaterial": {"asset": "Materials/Deathmatch/Face"},
        "clothMaterial": {"asset": "Materials/Deathmatch/Cloth"}}}


def _rect(amin, amax, position=(0, 0), size=(0, 0), pivot=None):
    f = {"anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(position), "sizeDelta": list(size)}
    if pivot:
        f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}


def _text(name, content, amin, amax, size=44, colour=(1, 1, 1, 1), **keys):
    return {"name": name, **keys, "components": [_rect(amin, amax), {"type": "Text", "fields": {
        "text": content, "fontSize": size, "alignment": 4, "color": list(colour)}}]}


def _button(name, label, amin, amax, target, method, colour, arg=None):
    call = {"target": target, "method": method}
    if arg is not None:
        call["arg"] = arg
    return {"name": name, "components": [_rect(amin, amax), {"type": "Image", "fields": {"color": list(colour)}},
                                         {"type": "Button", "fields": {"onClick": {"calls": [call]}}}],
            "children": [_text("Text", label, (0, 0), (1, 1), 44)]}


def _hud(canvas):
    """The kill feed, the leader list, the arrows and the results window on the HUD canvas."""
    kids = canvas.setdefault("children", [])
    row = {"name": "Row", "active": False, "components": [_rect((0, 1), (1, 1), size=(0, 50)),
                                                         {"type": "CanvasGroup"},
                                                         {"type": "LayoutElement", "fields": {"preferredHeight": 50}}],
           "children": [_text("Killer", "", (0, 0), (0.46, 1), 30), _text("Icon", "x", (0.46, 0), (0.54, 1), 30),
                        _text("Victim", "", (0.54, 0), (1, 1), 30)]}
    feed = {"name": "Feed", "components": [
        _rect((0.38, 0.7), (0.99, 0.85)), {"type": "VerticalLayoutGroup", "fields": {"childControlHeight": False}},
        {"type": "EnemyListUI", "fields": {"enemysNamesPrefab": {"ref": "Canvas/FeedRow"}}}]}
    leaders = {"name": "Leaders", "components": [
        _rect((0.02, 0.62), (0.35, 0.85)),
        {"type": "LeadBoardUI", "fields": {"leadersPlaces": [{"ref": f"Canvas/Leaders/L{i}"} for i in range(5)]}}],
        "children": [{"name": f"L{i}", "components": [_rect((0, 1 - (i + 1) * 0.2), (1, 1 - i * 0.2))], "children": [
            _text("Place", str(i + 1), (0, 0), (0.15, 1), 34),
            {"name": "Name", "components": [_rect((0.15, 0), (0.8, 1))],
             "children": [_text("Text", "", (0, 0), (1, 1), 34)]},
            _text("Kills", "0", (0.8, 0), (1, 1), 34)]} for i in range(5)]}
    arrows = {"name": "Arrows", "components": [
        _rect((0, 0), (1, 1)), {"type": "Deathmatch.ArrowsUI", "fields": {
            "arrowPrefab": {"ref": "Canvas/ArrowTemplate"}, "verticalDistanceMultiplier": 2}}],
        "children": [{"name": "Canvas", "components": [_rect((0, 0), (1, 1))]}]}
    arrow = {"name": "ArrowTemplate", "active": False, "components": [
        _rect((0, 0), (0, 0), size=(60, 60)), {"type": "Image", "fields": {"color": [1, 0.3, 0.2, 1],
                                                                           "raycastTarget": False}}]}
    win_path = "Canvas/Win"
    rows = [{"name": f"R{i}", "components": [_rect((0, 1), (0, 1), position=(402, -100 * i - 37), size=(760, 90))],
             "children": [_text("Place", "", (0, 0), (0.12, 1), 40), _text("Name", "", (0.12, 0), (0.6, 1), 40),
                          _text("Kills", "", (0.6, 0), (0.8, 1), 40), _text("Coins", "", (0.8, 0), (1, 1), 40)]}
            for i in range(8)]
    # The coins show only once the claim sends them; they fly to the HUD's coin counter, top left.
    coins = [{"name": f"Coin{i}", "components": [_rect((0.5, 0.5), (0.5, 0.5), size=(60, 60)),
                                                {"type": "Image", "enabled": False, "fields": {"color": [1, 0.8, 0, 1]}},
                                                {"type": "CoinUi"}]} for i in range(6)]
    coins.append({"name": "Image_end", "components": [_rect((0.5, 0.5), (0.5, 0.5), position=(-330, 860))]})
    grey = (0.7, 0.75, 0.85, 1)
    heading = {"name": "Heading", "components": [_rect((0, 1), (0, 1), position=(402, 45), size=(760, 60))],
               "children": [_text("Place", "#", (0, 0), (0.12, 1), 30, grey),
                            _text("Name", "NAME", (0.12, 0), (0.6, 1), 30, grey),
                            _text("Kills", "KILLS", (0.6, 0), (0.8, 1), 30, grey),
                            _text("Coins", "COINS", (0.8, 0), (1, 1), 30, grey)]}
    results = {"name": "Results", "components": [
        _rect((0.1, 0.08), (0.9, 0.84)), {"type": "Image", "fields": {"color": [0.08, 0.1, 0.18, 0.96]}},
        {"type": "Deathmatch.WinWindow", "fields": {
            "playerListContainer": {"ref": f"{win_path}/Results/List"},
            "moneyCountContainer": {"ref": f"{win_path}/Results/Coins"},
            "levelRewardText": {"ref": f"{win_path}/Results/LevelReward", "component": "Text"},
            "lootRewardText": {"ref": f"{win_path}/Results/LootReward", "component": "Text"},
            "coinStartPoint": {"ref": f"{win_path}/Results/CoinStart"},
            "claimButton": {"ref": f"{win_path}/Results/Claim", "component": "Button"},
            "claimAdsButton": {"ref": f"{win_path}/Results/ClaimX3", "component": "Button"}}}],
        "children": [
            {"name": "List", "components": [_rect((0, 0.3), (1, 0.93))], "children": rows},
            {"name": "Header", "components": [_rect((0, 0.93), (1, 0.93))], "children": [heading]},
            _text("LevelRewardLabel", "MATCH", (0.05, 0.255), (0.45, 0.29), 34, grey),
            _text("LootRewardLabel", "KILLS", (0.55, 0.255), (0.95, 0.29), 34, grey),
            _text("LevelReward", "0", (0.05, 0.19), (0.45, 0.255), 56, (1, 0.85, 0.2, 1)),
            _text("LootReward", "0", (0.55, 0.19), (0.95, 0.255), 56, (1, 0.85, 0.2, 1)),
            {"name": "Coins", "components": [_rect((0, 0), (1, 1))], "children": coins},
            {"name": "CoinStart", "components": [_rect((0.5, 0.2), (0.5, 0.2))],
             "children": [{"name": "Image", "components": [_rect((0.5, 0.5), (0.5, 0.5))]}]},
            _button("Claim", "CLAIM", (0.06, 0.04), (0.47, 0.14), {"ref": f"{win_path}/Results", "component":
                                                                   "Deathmatch.WinWindow"}, "Claim", (0.2, 0.6, 0.3, 1)),
            _button("ClaimX3", "x3", (0.53, 0.04), (0.94, 0.14), {"ref": f"{win_path}/Results", "component":
                                                                  "Deathmatch.WinWindow"}, "ShowAds",
                    (0.9, 0.55, 0.1, 1), 3)]}
    for o in kids:
        if o.get("name") == "Win":
            o.setdefault("children", []).append(results)
    at = next((i for i, o in enumerate(kids) if o.get("name") == "Win"), len(kids))
    row["name"] = "FeedRow"
    kids[at:at] = [feed, row, leaders, arrows, arrow]
    for c in canvas.get("components", []):
        if c.get("type") == "Deathmatch.MainUI":
            c.setdefault("fields", {}).update(enemyListUI={"ref": "Canvas/Feed", "component": "EnemyListUI"},
                                              leadBoardUI={"ref": "Canvas/Leaders", "component": "LeadBoardUI"})
