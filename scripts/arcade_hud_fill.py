"""The arcade HUD, imported by scripts/make-arcade-scene: fill(scene, files) puts the HUD into the canvas
template "prebaf/Arcade/Canvas" (counters, backpack, quest panel, contract button, building popup and
upgrade panel, notice, hint, settings, the campaign-reward window, the developer console, two ad buttons,
the money effect with its pooled coins, the shop with its three tabs, and the buildings' sell and
upgrade windows when scripts/arcade_buildings_fill.py offers them), and adds the quest chain with its
markers to the scene. It also writes the window and quest-panel controllers and the coin template.

The canvas is 1080 units wide (the scaler matches width); positions below are in those units."""
import json
import pathlib
import types

CANVAS = "resources/prebaf/Arcade/Canvas.template.json"
R = "CanvasArcade"  # paths inside the canvas template start at its root
WINDOW_ANIM = "anim/ArcadeWindow"
QUEST_ANIM = "anim/ArcadeQuestPanel"
COIN = "prebaf/Arcade/UI/Coin"
PREVIEW_LAYER = 14

# Resource kinds (ResursController.ResursTypeEnum).
WOOD, ROCK, BOARD, ARCADE_MONEY, MAIN_MONEY, COIN_KIND = 1, 2, 3, 4, 5, 6
# Quest types (QuestData.QuestTypeEnum).
SELL, EXTRACT, BUILD, CONTRACT, GO_TO, BUY, UPGRADE = 1, 2, 3, 4, 5, 6, 7

COLOURS = {WOOD: [0.62, 0.42, 0.2, 1], ROCK: [0.6, 0.6, 0.64, 1], BOARD: [0.85, 0.62, 0.35, 1],
           ARCADE_MONEY: [0.3, 0.75, 0.95, 1], MAIN_MONEY: [1, 0.82, 0.2, 1], COIN_KIND: [0.95, 0.6, 0.15, 1]}
PANEL = [0.1, 0.12, 0.16, 0.85]
GREEN = [0.25, 0.7, 0.3, 1]
ORANGE = [0.95, 0.55, 0.1, 1]
RED = [0.9, 0.25, 0.2, 1]
FINGER = [1, 1, 1, 0.9]

# The chain, in editor order: code, type, description, item, key, target, need {kind, count},
# reward {kind, count}, start delay, finger flag, marker place (a scene object under "builds", else a point).
QUESTS = [
    ("Build_seriff", BUILD, "Build the sheriff's office", "Build_seriff", "OpenTemplateTraderAxe", 1, None,
     (MAIN_MONEY, 50), 0, True, "Place_serif", (0, 0, -6)),
    ("Buy_axe", BUY, "Buy an axe from the trader", "AXE", "HideTempSeller", 1, None, (MAIN_MONEY, 20), 0, False,
     "Place_trader_1", (3.5, 0, -2)),
    ("Chop_wood", EXTRACT, "Chop 10 wood", "", "", 0, (WOOD, 10), (ARCADE_MONEY, 5), 0, False, None, (-5.5, 0, 2.5)),
    ("Sell_wood", SELL, "Sell 5 wood at the wagon", "", "", 0, (WOOD, 5), (MAIN_MONEY, 20), 0, False, "Vagon",
     (-4, 0, -1.5)),
    ("Build_Update", BUILD, "Build the upgrade house", "Build_Update", "OpenTelejki", 1, None, (MAIN_MONEY, 30), 0,
     False, "Place_Update", (6, 0, -6)),
    ("Upgrade_BackPack", UPGRADE, "Upgrade your backpack", "BackPack", "", 1, None, (ARCADE_MONEY, 5), 0, False,
     "Place_Update", (6, 0, -6)),
    ("Build_blcksmth", BUILD, "Build the blacksmith", "Build_blcksmth", "", 1, None, (MAIN_MONEY, 40), 0, False,
     "Place_blcksmth", (-6, 0, -10)),
    ("Buy_pick", BUY, "Buy a pickaxe at the blacksmith", "pick", "", 1, None, (MAIN_MONEY, 30), 0, False,
     "Place_blcksmth", (-6, 0, -10)),
    ("Building_mine", BUILD, "Build the mine", "Building_mine", "", 1, None, (MAIN_MONEY, 50), 0, False,
     "Place_mine", (-12, 0, 4)),
    ("Build_lumber", BUILD, "Build the lumber mill", "Build_lumber", "", 1, None, (MAIN_MONEY, 50), 0, False,
     "Place_lumber", (12, 0, 4)),
    ("Go_to_wagon", GO_TO, "Go to the wagon", "", "", 1, None, (ARCADE_MONEY, 10), 0, False, "Vagon",
     (-4, 0, -1.5)),
    ("Win_contracts", CONTRACT, "Win 3 contracts", "", "", 3, None, (MAIN_MONEY, 100), 0, False, None, (0, 0, -6)),
]


def rect(amin, amax, position=(0, 0), size=(0, 0), pivot=None):
    f = {"anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(position),
         "sizeDelta": list(size)}
    if pivot:
        f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}


def at(x, y, w, h, anchor=(0.5, 0.5)):
    """A fixed-size element centred at (x, y) from `anchor`."""
    return rect(anchor, anchor, (x, y), (w, h))


def fill_rect():
    return rect((0, 0), (1, 1))


def node(name, layout, components=(), children=(), **keys):
    o = {"name": name, **keys, "components": [layout, *components]}
    if children:
        o["children"] = list(children)
    return o


def image(colour, raycast=True, **fields):
    f = {"color": list(colour), **fields}
    if not raycast:
        f["raycastTarget"] = False
    return {"type": "Image", "fields": f}


def text(name, content, layout, size=40, colour=(1, 1, 1, 1), align=4, **keys):
    return node(name, layout, [{"type": "Text", "fields": {"text": content, "fontSize": size, "alignment": align,
                                                           "color": list(colour), "raycastTarget": False}}], **keys)


def call(target, method, component=None, arg=None):
    t = {"ref": target}
    if component:
        t["component"] = component
    c = {"target": t, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def button(calls=()):
    return {"type": "Button", "fields": {"onClick": {"calls": list(calls)}}} if calls else {"type": "Button"}


def hud_call(method):
    return call(R, method, "ArcadeMainUi")


def animator(controller, enabled=True):
    a = {"type": "Animator", "fields": {"controller": {"asset": controller}}}
    if not enabled:
        a["enabled"] = False
    return a


def finger(layout, active=False):
    return node("Finger", layout, [image(FINGER, raycast=False)], active=active,
                children=[text("Text", "TAP", fill_rect(), 30, (0.1, 0.1, 0.1, 1))])


# --- the top bar -------------------------------------------------------------------------------

def counter(name, kind, y, extra=()):
    return node(name, at(170, y, 280, 70, (0, 1)), [image([0, 0, 0, 0.5])], [
        node("Icon", at(-100, 0, 52, 52), [image(COLOURS[kind], raycast=False)]),
        text("Text", "0", at(30, 0, 190, 64), 44, align=3), *extra])


def top_bar():
    money = counter("Money", MAIN_MONEY, -70, [node("Image_end", at(-100, 0, 52, 52), [image([1, 1, 1, 0],
                                                                                           raycast=False)])])
    rows = [money, counter("MoneyCoin", COIN_KIND, -150), counter("ArcadeMoney", ARCADE_MONEY, -230),
            counter("Wood", WOOD, -310), counter("Rock", ROCK, -390), counter("WoodBoard", BOARD, -470)]
    # Wide enough for "200/200" beside its title.
    # Its marker: something in the bag to sell.
    backpack = node("BackPack", at(0, -70, 300, 80, (0.5, 1)), [image([0.2, 0.25, 0.3, 0.9]),
                                                          button([hud_call("ShowSellBackPack")]),
                                                          {"type": "CheckAttempt", "fields": {"AttempType": 1}}], [
        text("Title", "BAG", at(-95, 0, 90, 60), 32), text("Text", "0/200", at(50, 0, 200, 64), 40),
        node("Attention_shop", at(135, 30, 36, 36), [image(RED, raycast=False)], active=False)])
    shop = node("Button_shop", at(-90, -80, 140, 110, (1, 1)), [image(ORANGE), button([hud_call("openShop")])], [
        text("Text", "SHOP", fill_rect(), 36),
        node("Attention_shop", at(55, 40, 40, 40), [image(RED, raycast=False)], active=False)])
    settings = node("Button_setting", at(-90, -210, 110, 100, (1, 1)), [image([0.35, 0.4, 0.45, 1]),
                                                                       button([hud_call("showSettingUI")])],
                    [text("Text", "SET", fill_rect(), 32)])
    return rows + [backpack, shop, settings]


# --- the quest panel ---------------------------------------------------------------------------

def quest_panel():
    quests = node("Quests", fill_rect(), [], [
        node("Image", fill_rect(), [image(PANEL), button()]),
        node("Icon", at(-290, 0, 90, 90), [image([1, 1, 1, 1], raycast=False)]),
        text("Text", "", at(20, 22, 480, 56), 34, align=3),
        node("BAR_Back", at(20, -28, 480, 26), [image([0.25, 0.25, 0.25, 1], raycast=False)]),
        node("BAR_Mask", at(20, -28, 480, 26), [image(GREEN, raycast=False, type=3, fillMethod=0, fillAmount=0)]),
        text("Text_num", "0/0", at(20, -28, 200, 44), 28)], active=False)
    reward = node("Revard", fill_rect(), [], [
        node("Image", fill_rect(), [image([0.2, 0.55, 0.25, 0.95]), button()]),
        node("Icon", at(-120, 0, 90, 90), [image(COLOURS[MAIN_MONEY], raycast=False)]),
        text("Text", "+0", at(60, 0, 260, 80), 56)], active=False)
    return node("Quest", at(0, -200, 700, 140, (0.5, 1)), [animator(QUEST_ANIM, enabled=False)],
                [quests, reward, finger(at(250, -70, 80, 80))])


# --- buttons and panels over the world ---------------------------------------------------------

def contract_button():
    # The click is bound in the scene (the controller is not in this template).
    return node("Button_contract", at(0, 330, 520, 130, (0.5, 0)), [], [
        node("Image", fill_rect(), [image(RED), button()],
             [text("Text_contract", "CONTRACT", fill_rect(), 52)]),
        finger(at(200, -70, 80, 80))], active=False)


def building_popup():
    # The upgrade and the free-resource ad stand side by side: a producer shows both at once.
    return node("UpdateBuild", at(0, 0, 480, 120, (0, 0)), [animator(WINDOW_ANIM)], [
        node("UP_btn", at(-120, 0, 200, 100), [image(GREEN), button()], [
            text("Text", "UP", fill_rect(), 44),
            node("Attention_shop", at(85, 40, 36, 36), [image(RED, raycast=False)], active=False)], active=False),
        node("AD_btn_res", at(120, 0, 220, 100), [image(ORANGE), button()], [
            node("Icon_res", at(-60, 0, 60, 60), [image([1, 1, 1, 1], raycast=False)]),
            text("txt_res", "+0", at(40, 0, 120, 80), 40)], active=False),
        finger(at(-30, -60, 70, 70))], active=False)


def upgrade_panel():
    slot = node("Slot_Upgrade", at(0, 40, 760, 260), [image([0.18, 0.2, 0.25, 1], raycast=False)], [
        node("Img", at(-290, 0, 140, 140), [image([1, 1, 1, 1], raycast=False)]),
        text("Text_upgr", "", at(20, 80, 440, 60), 36, align=3),
        text("Text_lvl", "Lvl 1", at(-290, -100, 160, 40), 30),
        text("Text_param", "0", at(-60, 10, 160, 60), 40),
        text("Arrow", ">", at(40, 10, 60, 60), 40),
        text("Text_nextParam", "0", at(140, 10, 160, 60), 40, GREEN),
        node("Upgrade_btn", at(200, -80, 260, 80), [image(GREEN), button()], [text("Txt", "0", fill_rect(), 40)])])
    return node("UpdateBuildInfo", at(0, 150, 860, 500), [
        image(PANEL), {"type": "CanvasGroup", "fields": {"interactable": False, "blocksRaycasts": False}},
        animator(WINDOW_ANIM)], [
        text("Title", "UPGRADE", at(0, 200, 500, 70), 50), slot,
        node("Button_close", at(380, 210, 80, 80), [image(RED), button([hud_call("HideUpdateUiBtn")])],
             [text("Text", "X", fill_rect(), 44)]),
        finger(at(280, -120, 80, 80))], active=False)


def notice():
    return node("InfoIsFullBack", at(0, 420, 640, 110), [image([0.6, 0.1, 0.1, 0.9]), animator(WINDOW_ANIM)],
                [text("Text", "BACKPACK IS FULL", fill_rect(), 44)], active=False)


def helper():
    return node("ArcadeHelper", at(0, 520, 760, 100, (0.5, 0)), [image([0, 0, 0, 0.45], raycast=False)],
                [text("Text", "MOVE WITH THE STICK", fill_rect(), 42)])


def fight_button():
    # Shown once the sheriff stands: a second way to the next contract (bound in the scene).
    return node("Button_fight", at(-90, -340, 140, 100, (1, 1)), [image(RED), button()],
                [text("Text", "FIGHT", fill_rect(), 34)], active=False)


def settings_window():
    def switch(name, label, y):
        return node(name, at(0, y, 520, 110), [image([0.25, 0.3, 0.35, 1]), button(),
                                               {"type": "ArcadeSettingBtnUI", "fields": {
                                                   "enable": {"ref": f"{R}/SettingWindows/{name}/On"},
                                                   "disable": {"ref": f"{R}/SettingWindows/{name}/Off"}}}], [
            text("Label", label, at(-100, 0, 300, 90), 42),
            node("On", at(180, 0, 120, 80), [image(GREEN, raycast=False)], [text("Text", "ON", fill_rect(), 36)]),
            node("Off", at(180, 0, 120, 80), [image(RED, raycast=False)], [text("Text", "OFF", fill_rect(), 36)],
                 active=False)])

    def link(name, label, y, method):
        return node(name, at(0, y, 520, 90), [image([0.3, 0.35, 0.5, 1]), button([hud_call(method)])],
                    [text("Text", label, fill_rect(), 36)])

    return node("SettingWindows", at(0, 0, 720, 760), [image(PANEL)], [
        text("Title", "SETTINGS", at(0, 300, 500, 80), 56),
        switch("SOUND_Btn", "SOUND", 160), switch("VIBRO_Btn", "VIBRATION", 20),
        link("Button_privacy", "PRIVACY POLICY", -130, "goToGDPR"),
        link("Button_terms", "TERMS OF USE", -240, "goToGDPTerm"),
        node("Button_close", at(320, 340, 80, 80), [image(RED), button([hud_call("hideSettingUI")])],
             [text("Text", "X", fill_rect(), 44)])], active=False)


def loot_window():
    p = f"{R}/LootStartWindows"

    def row(i, kind, x):
        return node(f"Reward_{i}", at(x, 40, 200, 200), [image([0.2, 0.22, 0.28, 1], raycast=False)], [
            node("Icon", at(0, 30, 100, 100), [image(COLOURS[kind], raycast=False)]),
            text("Text", "+0", at(0, -60, 190, 60), 44)])

    return node("LootStartWindows", fill_rect(), [image([0, 0, 0, 0.6]), {"type": "LootStartWindowsUi", "fields": {
        "_win_text": {"ref": f"{p}/Window/Title", "component": "Text"},
        "_reward_1_text": {"ref": f"{p}/Window/Reward_1/Text", "component": "Text"},
        "_reward_2_text": {"ref": f"{p}/Window/Reward_2/Text", "component": "Text"},
        "_reward_3_text": {"ref": f"{p}/Window/Reward_3/Text", "component": "Text"},
        "_freeBtn": {"ref": f"{p}/Window/Button_free", "component": "Button"},
        "_adsBtn": {"ref": f"{p}/Window/Button_ads", "component": "Button"}}}], [
        node("Window", at(0, 0, 860, 720), [image(PANEL)], [
            text("Title", "REWARD FOR 1 LEVEL", at(0, 270, 760, 90), 56),
            row(1, ARCADE_MONEY, -240), row(2, MAIN_MONEY, 0), row(3, COIN_KIND, 240),
            node("Button_free", at(-200, -240, 320, 110), [image([0.4, 0.45, 0.5, 1]), button()],
                 [text("Text", "CLAIM", fill_rect(), 46)]),
            node("Button_ads", at(200, -240, 320, 110), [image(ORANGE), button()],
                 [text("Text", "CLAIM x3", fill_rect(), 46)])])], active=False)


def dev_console():
    p = f"{R}/DevelopConsoleArcade"
    names = ["GetResurse", "DropAllResurse", "ContractPlus1", "ComplitedQuest", "DevPreset"]
    return node("DevelopConsoleArcade", at(100, -700, 180, 420, (0, 1)), [{"type": "DevConsoleArcade"}], [
        node(f"Button_{n}", at(0, 170 - 85 * i, 180, 75), [image([0.3, 0.3, 0.3, 0.8]),
                                                           button([call(p, n, "DevConsoleArcade")])],
             [text("Text", n, fill_rect(), 22)]) for i, n in enumerate(names)])


def ads_button(name, layout, amount, placement):
    p = f"{R}/{name}" if "/" not in name else name
    leaf = p.rsplit("/", 1)[-1]
    return node(leaf, layout, [image(ORANGE), button([call(p, "TryShowAdsMoney", "AdsBtnCheckNew")]),
                               {"type": "AdsBtnCheckNew", "fields": {
                                   "_adsYes": {"ref": f"{p}/Yes"}, "_adsNo": {"ref": f"{p}/No"},
                                   "_enentName": placement,
                                   "_rewardAdsBtn": {"Count": amount, "ResursType": MAIN_MONEY}}}], [
        node("Mask_flash", fill_rect(), [image([1, 1, 1, 0.25], raycast=False), animator(WINDOW_ANIM)]),
        node("Yes", at(-70, 0, 60, 60), [image([0.2, 0.8, 0.3, 1], raycast=False)], [text("Text", "AD", fill_rect(),
                                                                                             24)]),
        node("No", at(-70, 0, 60, 60), [image([0.4, 0.4, 0.4, 1], raycast=False)], active=False),
        text("Txt", "+" + str(amount), at(30, 0, 160, 70), 38)])


def money_effect():
    return node("MoneyEffect", fill_rect(), [{"type": "MoneySpawn", "fields": {
        "speed": 600, "speedMax": 900, "directionChangeSpeed": 2, "rotateSpeed": 5, "acceleration": 1500,
        "startPoolSize": 20, "moneyPrefab": {"asset": COIN}}}])


# --- the shop ----------------------------------------------------------------------------------

def shop():
    s = f"{R}/ShopCanvas/Shop"

    def cell(prefix, i, x, y, tab, method, clickable=True):
        target = f"{s}/{tab}"
        comps = [image([0.25, 0.28, 0.34, 1])]
        if clickable:
            comps.append(button([call(target, method, {"Char": "ArcadeUIShopChar", "Riffle": "ArcadeUIShopRiffle",
                                                       "Face": "ArcadeUIShopFace"}[tab], i)]))
        return node(f"{prefix}{i}", at(x, y, 200, 200), comps, [
            text("Id", str(i), at(0, 60, 180, 50), 30),
            node("Open", at(0, -10, 150, 100), [image([0.35, 0.7, 0.4, 1], raycast=False)], active=False),
            node("Selection", fill_rect(), [image([1, 0.85, 0.2, 0.35], raycast=False)], active=False)])

    def page(tab, prefix, n, ids, method, active, clickable=True):
        cells = [cell(prefix, i, -240 + 240 * (k % 3), 130 - 240 * (k // 3), tab, method, clickable)
                 for k, i in enumerate(ids)]
        return node(f"List_{n}", rect((0.5, 0.5), (0.5, 0.5), (0, -120), (760, 500)),
                    [{"type": "TweenTransforms", "fields": {"duration": 0.3}}], cells, active=active)

    def dots(tab):
        kids = []
        for n in (1, 2, 3):
            kids.append(node(f"Dot{n}_enable", at(-60 + 60 * (n - 1), 0, 30, 30), [image([1, 1, 1, 1],
                                                                                      raycast=False)],
                             active=n == 1))
            kids.append(node(f"Dot{n}_disable", at(-60 + 60 * (n - 1), 0, 24, 24),
                             [image([0.5, 0.5, 0.5, 1], raycast=False)], active=n != 1))
        return node("Dots", at(0, -420, 240, 40), [], kids)

    def arrows(tab, cls):
        return [node("Button_arrow_l", at(-420, -120, 90, 140), [image([0.4, 0.4, 0.45, 1]), button([
            call(f"{s}/{tab}", "startTweenLeft", cls)])], [text("Text", "<", fill_rect(), 60)]),
                node("Button_arrow_r", at(420, -120, 90, 140), [image([0.4, 0.4, 0.45, 1]), button([
                    call(f"{s}/{tab}", "startTweenRight", cls)])], [text("Text", ">", fill_rect(), 60)])]

    def switch_to(here, there):
        return [call(f"{s}/{here}", "SetActive", arg=False), call(f"{s}/{there}", "SetActive", arg=True)]

    def tab_bar(name, here):
        # Three switches; the first is the one a roll switches off.
        order = [t for t in ("Riffle", "Char", "Face") if t != here] + [here]
        labels = {"Char": "SKINS", "Riffle": "RIFLES", "Face": "FACES"}
        kids = []
        for i, t in enumerate(order):
            comps = [image([0.3, 0.35, 0.45, 1] if t != here else [0.95, 0.55, 0.1, 1])]
            if t != here:
                comps.append(button(switch_to(here, t)))
            kids.append(node(f"Tab_{t.lower()}", at(-280 + 280 * i, 0, 260, 90), comps,
                             [text("Text", labels[t], fill_rect(), 38)]))
        return node(name, at(0, 380, 840, 100), [], kids)

    def refs(tab, cls, extra):
        p = f"{s}/{tab}"
        f = {f"_dot{n}_{state}": {"ref": f"{p}/Dots/Dot{n}_{state}"} for state in ("enable", "disable")
             for n in (1, 2, 3)}
        f.update({f"listItem_{n}": {"ref": f"{p}/List_{n}"} for n in (1, 2, 3)})
        f.update(extra)
        return {"type": cls, "fields": f}

    stage = f"{R}/ShopCanvas/Stage"
    char = node("Char", fill_rect(), [refs("Char", "ArcadeUIShopChar", {
        "hatConteyner": {"ref": f"{stage}/Hero/Hat"}, "riffleConteyner": {"ref": f"{stage}/Hero/Riffle"},
        "clothMesh": {"ref": f"{stage}/Hero/body", "component": "SkinnedMeshRenderer"}})], [
        tab_bar("Tab_trails", "Char"),
        page("Char", "Cell_char_", 1, range(0, 6), "swichSkin", True),
        page("Char", "Cell_char_", 2, range(6, 12), "swichSkin", False),
        page("Char", "Cell_char_", 3, range(12, 18), "swichSkin", False, clickable=False),
        *arrows("Char", "ArcadeUIShopChar"), dots("Char"), unlock_random("Char", "ArcadeUIShopChar")])
    riffle = node("Riffle", fill_rect(), [refs("Riffle", "ArcadeUIShopRiffle", {
        "riffleConteyner": {"ref": f"{stage}/Riffle"}})], [
        tab_bar("Tab_chars", "Riffle"),
        page("Riffle", "Cell_trail_", 1, range(0, 6), "swichSkin", True),
        page("Riffle", "Cell_trail_", 2, range(6, 12), "swichSkin", False),
        page("Riffle", "Cell_trail_", 3, range(12, 18), "swichSkin", False, clickable=False),
        *arrows("Riffle", "ArcadeUIShopRiffle"), dots("Riffle"), unlock_random("Riffle", "ArcadeUIShopRiffle")],
        active=False)
    face_page = node("List_1", rect((0.5, 0.5), (0.5, 0.5), (0, -120), (760, 500)), [],
                     [cell("Cell_char_", i, -240 + 240 * (i % 3), 130 - 240 * (i // 3), "Face", "SwichFaceOrDisable")
                      for i in range(6)])
    face = node("Face", fill_rect(), [{"type": "ArcadeUIShopFace", "fields": {
        "listItem_1": {"ref": f"{s}/Face/List_1"},
        "_attempt": {"ref": f"{s}/Face/Button_unlock_random/Attention_unlock"},
        "_lockBtn": {"ref": f"{s}/Face/Button_lock"},
        "_unlockBtn": {"ref": f"{s}/Face/Button_unlock_random"},
        "hatConteyner": {"ref": f"{stage}/Hero/Hat"}, "riffleConteyner": {"ref": f"{stage}/Hero/Riffle"},
        "clothMesh": {"ref": f"{stage}/Hero/body", "component": "SkinnedMeshRenderer"}}}], [
        tab_bar("Tab_faces", "Face"), face_page,
        node("Button_lock", at(0, -470, 420, 120), [image([0.4, 0.4, 0.4, 1], raycast=False)],
             [text("Text", "NOT ENOUGH MONEY", fill_rect(), 34)]),
        node("Button_unlock_random", at(0, -470, 420, 120), [image(GREEN), button([
            call(f"{s}/Face", "TryUnlockNext", "ArcadeUIShopFace")])], [
            text("Text", "UNLOCK", at(-70, 0, 240, 100), 42), text("txt_VALUE", "10", at(130, 0, 140, 100), 44),
            node("Attention_unlock", at(190, 50, 40, 40), [image(RED, raycast=False)], active=False)])],
        active=False)
    body = node("Shop", fill_rect(), [image([0.08, 0.1, 0.14, 0.96])], [
        text("Title", "SHOP", at(0, 860, 600, 100), 70),
        char, riffle, face,
        node("Button_close", at(440, 860, 110, 110), [image(RED), button([hud_call("closeShop")])],
             [text("Text", "X", fill_rect(), 56)]),
        node("Attention_face", at(380, 420, 40, 40), [image(RED, raycast=False)], active=False),
        ads_button(f"{s}/AdsBtn_shop", at(0, -700, 420, 110), 1000, "arcade_money_build")])
    return node("ShopCanvas", fill_rect(), [
        {"type": "CanvasGroup", "fields": {"alpha": 0}},
        {"type": "TweenAlpha", "fields": {"duration": 0.25, "canvasAlpha": {"ref": f"{R}/ShopCanvas",
                                                                            "component": "CanvasGroup"}}}],
        [body, preview_stage()], active=False)


def unlock_random(tab, cls):
    s = f"{R}/ShopCanvas/Shop/{tab}"
    return node("Button_unlock_random", at(0, -560, 420, 110), [image(GREEN), button([call(s, "buyRandom", cls)])],
                [text("Text", "RANDOM", at(-70, 0, 240, 100), 40), text("txt_VALUE", "800", at(130, 0, 140, 100),
                                                                         42)])


def preview_stage():
    """The shop's preview: the hero's hat, body and rifle on layer 14 under their own camera."""
    L = PREVIEW_LAYER
    mat = lambda m: {"asset": f"Materials/Arcade/{m}"}
    return {"name": "Stage", "position": [0, -600, 0], "children": [
        {"name": "Camera", "position": [0, 1.2, 3.4], "rotation": [0, 180, 0], "components": [
            {"type": "Camera", "fields": {"depth": 5, "clearFlags": 2, "backgroundColor": [0.16, 0.19, 0.25, 1],
                                          "cullingMask": 1 << L, "rect": [0.15, 0.62, 0.7, 0.28],
                                          "fieldOfView": 40}}]},
        {"name": "Hero", "layer": L, "children": [
            {"name": "body", "layer": L, "position": [0, 0.9, 0], "scale": [0.5, 0.9, 0.5], "components": [
                {"type": "SkinnedMeshRenderer", "fields": {"sharedMesh": {"asset": "Meshes/Shooter/capsule"},
                                                           "sharedMaterials": [mat("hero_body"), mat("hero_head")]}}]},
            {"name": "head", "layer": L, "position": [0, 1.75, 0], "scale": [0.3, 0.3, 0.3], "components": [
                {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "Meshes/Shooter/sphere"}}},
                {"type": "MeshRenderer", "fields": {"sharedMaterials": [mat("hero_head")]}}]},
            {"name": "Hat", "layer": L, "position": [0, 1.95, 0]},
            {"name": "Riffle", "layer": L, "position": [0.3, 1.2, 0.2]}]},
        {"name": "Riffle", "layer": L, "position": [1.6, 1.2, 0]}]}


# --- putting it together -----------------------------------------------------------------------

def load_buildings_fill():
    path = pathlib.Path(__file__).resolve().parent / "arcade_buildings_fill.py"
    if not path.exists():
        return None
    module = types.ModuleType("arcade_buildings_fill_for_hud")
    module.__file__ = str(path)
    exec(compile(path.read_text(), str(path), "exec"), module.__dict__)
    return module


def buildings_windows():
    """The sell and upgrade windows that scripts/arcade_buildings_fill.py builds, when it offers them."""
    module = load_buildings_fill()
    out = {}
    for key, fn, cls in (("sell", "sell_window", "SellResursWindowsUi"),
                         ("upgrade", "upgrade_window", "HeroUpgradeWindowsUI")):
        make = getattr(module, fn, None) if module else None
        window = make(R) if make else None
        if window:  # None while the window's classes are not in the game yet
            out[key] = (window, {"ref": f"{R}/{window['name']}", "component": cls})
    return out


def canvas(template):
    root = template["root"]
    windows = buildings_windows()
    kids = root.setdefault("children", [])
    kids += top_bar() + [quest_panel(), contract_button(), fight_button(), building_popup(), upgrade_panel(),
                         helper(), notice(),
                         ads_button("AdsBtn_money", at(-150, -470, 260, 90, (1, 1)), 1000, "arcade_money_build")]
    kids += [w for w, _ in windows.values()]
    kids += [settings_window(), shop(), loot_window(), dev_console(), money_effect()]
    fields = {
        "_woodText": {"ref": f"{R}/Wood/Text", "component": "Text"},
        "_rockText": {"ref": f"{R}/Rock/Text", "component": "Text"},
        "_woodBoardText": {"ref": f"{R}/WoodBoard/Text", "component": "Text"},
        "_arcadeMoneyText": {"ref": f"{R}/ArcadeMoney/Text", "component": "Text"},
        "_moneyCoinText": {"ref": f"{R}/MoneyCoin/Text", "component": "Text"},
        "_moneyText": {"ref": f"{R}/Money/Text", "component": "Text"},
        "_backPackCapacityText": {"ref": f"{R}/BackPack/Text", "component": "Text"},
        "_toContractBtn": {"ref": f"{R}/Button_contract"},
        "_updataBuildUi": {"ref": f"{R}/UpdateBuild"},
        "_updataBuildInfoUi": {"ref": f"{R}/UpdateBuildInfo"},
        "_shop": {"ref": f"{R}/ShopCanvas"},
        "settingWindows": {"ref": f"{R}/SettingWindows"},
        "_infoIsFullBack": {"ref": f"{R}/InfoIsFullBack"},
        "_fightBtn": {"ref": f"{R}/Button_fight"},
        "_faceBtn": {"ref": f"{R}/ShopCanvas/Shop/Char/Tab_trails/Tab_face"},
        "_arcadeHelper": {"ref": f"{R}/ArcadeHelper"},
    }
    if "sell" in windows:
        fields["_sellResursWindows"] = windows["sell"][1]
    if "upgrade" in windows:
        fields["_heroUpdateWindows"] = windows["upgrade"][1]
    root.setdefault("components", []).append({"type": "ArcadeMainUi", "fields": fields})


def quest_entry(q):
    code, kind, description, item, key, target, need, reward, delay, flag, _, _ = q
    entry = {"QuestType": kind, "Code": code, "DescriptionText": description, "TextItemForComplited": item,
             "OpenSomethingAfterComplited": key, "ValueToComplited": target, "WaitTimeToStart": delay,
             "Reward": {"Type": reward[0], "Val": reward[1]},
             "Arrow": {"ref": f"QuestPoints/{code}"}, "Icon": {"asset": "Sprites/Daily/Reward_money"},
             "ShowFingerComplitedQuest": flag}
    if need:
        entry["NeedToComplited"] = {"Type": need[0], "Val": need[1]}
        entry["ValueResursInner"] = {"Type": need[0], "Val": 0}
    return entry


def find(objects, name):
    return next((o for o in objects if o.get("name") == name), None)


def position_of(scene, place):
    """The world position of a building place under "builds" or of a top-level object, or None."""
    builds = find(scene["objects"], "builds")
    found = find(builds.get("children", []), place) if builds and place else None
    found = found or (find(scene["objects"], place) if place else None)
    return found.get("position") if found else None


def quest_points(scene):
    points = []
    for q in QUESTS:
        code, kind, place, default = q[0], q[1], q[10], q[11]
        position = position_of(scene, place) or list(default)
        components = []
        if kind == GO_TO:
            # A box marker: the wagon's zone rather than a ring.
            components = [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [4, 3, 6],
                                                             "center": [0, 1.5, 0]}}]
        point = {"name": code, "position": list(position)}
        if components:
            point["components"] = components
        points.append(point)
    return {"name": "QuestPoints", "children": points}


def scene_parts(scene):
    objects = scene["objects"]
    objects.append(quest_points(scene))
    objects.append({"name": "QuestController", "components": [{"type": "QuestController", "fields": {
        "_questsDataSettingStart": [quest_entry(q) for q in QUESTS],
        "_questUiObject": {"ref": f"{R}/Quest"}}}]})
    marker = find(objects, "QuestMarker")
    if marker is not None:
        marker.setdefault("components", []).append(
            {"type": "ArrowQuestCollider", "fields": {"_arrow": {"ref": "QuestMarker/Arrow"}}})
    # The canvas's calls into the scene controller, bound on the placed canvas.
    gc = {"ref": "ArcadeGameController", "component": "ArcadeGameController"}
    instance = next((o for o in objects if o.get("template") == "prebaf/Arcade/Canvas"), None)
    if instance is not None:
        overrides = instance.setdefault("overrides", [])
        for path, method in (("Button_contract/Image", "GoToContract"), ("Button_fight", "GoToContract"),
                             ("SettingWindows/SOUND_Btn", "setMusic"), ("SettingWindows/VIBRO_Btn", "setVibro")):
            calls = [{"target": gc, "method": method}]
            if path.startswith("SettingWindows/"):  # the switch's on/off look follows the tap
                calls.append({"target": {"ref": f"{R}/{path}", "component": "ArcadeSettingBtnUI"}, "method": "Refresh"})
            overrides.append({"path": path, "components": [{"type": "Button", "fields": {"onClick": {"calls": calls}}}]})


def controllers(files):
    window = {"parameters": [], "layers": [{"name": "Base", "defaultState": "IN_window", "states": [
        {"name": "IN_window", "length": 0.2}, {"name": "OUT_window", "length": 0.2}]}]}
    quest = {"parameters": [], "layers": [{"name": "Base", "defaultState": "Quest_Start", "states": [
        {"name": "Quest_Start", "length": 0.5}, {"name": "Quest_finish", "length": 0.5},
        {"name": "Quest_Revard_In", "length": 0.5}]}]}
    files[f"resources/{WINDOW_ANIM}.controller"] = window
    files[f"resources/{QUEST_ANIM}.controller"] = quest
    files[f"resources/{COIN}.template.json"] = {"root": node("Coin", at(0, 0, 64, 64), [
        image(COLOURS[MAIN_MONEY], raycast=False)])}


def fill(scene, files):
    template = files[CANVAS]
    template = json.loads(template) if isinstance(template, str) else template
    canvas(template)
    scene_parts(scene)
    files[CANVAS] = template
    controllers(files)
