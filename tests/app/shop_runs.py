#!/usr/bin/env python3
"""End-to-end runs of the shop and the footer bar through the real program.

    shop_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN [--png-check PNG_CHECK]

Each run plays tests/data/shop/<run>.input (opening with the first-start steps) on a save seeded
with `sniper-save load`, checks the analytics log and the save, and pins the frame count and the
state hash (re-pin with a commit that says which behaviour moved it). The "-window" runs play the
same inputs in the desktop program under Xvfb (exit 77 without xvfb-run) and check screenshots.
"""
import shutil
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import campaign_runs  # noqa: E402
from campaign_runs import check, expect_in_order, expect_pixels, named, pixels  # noqa: E402

# A player at level 5 who has never levelled a skin: skin 1 at level 1, 2 of its 5 blue cards.
TUTORIAL_SAVE = {"currLevel": 5, "moneyGold": 0, "money": 400, "Cards": {"_blue": 2, "_yellow": 0, "_pink": 0}}
# A player at level 6 with 600 money who owns rifle 2 beside the first.
FACE_RIFLE_SAVE = {"currLevel": 6, "money": 600,
                   "HeroRifflesData": [{"Id": i, "Level": 1, "Open": i in (1, 2), "_idCurcle": 0} for i in range(1, 13)]}
SHOP_EVENTS = ("skin_use", "skin_unlock", "soft_currency")


def shop_input(r, name):
    return f"shop/{name}"


def no_errors(r):
    """Nothing logged an error: a scripted click that found no element logs one too."""
    stderr = (r.tmp / "stderr.txt").read_text()
    errors = [line for line in stderr.splitlines() if "[error]" in line]
    check(not errors, "errors:\n" + "\n".join(errors))
    return stderr


def level5_shop_tutorial(r):
    # Stopped under the guided tap: the hero page has topped the cards and the gold up and saved.
    r.seed = TUTORIAL_SAVE
    r.folder = r.tmp / "before-tap"
    r.play(5.9, input_name=shop_input(r, "level5-shop-tutorial"))
    save = r.save()
    check(save["Cards"]["_blue"] == 5 and save["moneyGold"] == 1,
          f"the tutorial's top-up: {save['Cards']} and gold {save['moneyGold']}, expected 5 blue and 1 gold")
    check(save["HeroSkinsData"][0]["Level"] == 1, "skin 1 levelled before the guided tap")
    # The whole tutorial, then the back key, which counts again: the exit window, whose yes leaves.
    r.folder = r.tmp / "data"
    r.play(13, input_name=shop_input(r, "level5-shop-tutorial"))
    events = r.events()
    check(not [e for e in events if e[0] in SHOP_EVENTS], f"shop events in the log: {[e for e in events if e[0] in SHOP_EVENTS]}")
    save = r.save()
    agent = save["HeroSkinsData"][0]
    check(agent["Level"] == 2 and agent["Perks"][0]["Open"], f"skin 1 after the guided level-up: {agent}")
    check(save["moneyGold"] == 0 and save["Cards"]["_blue"] == 0,
          f"gold {save['moneyGold']}, cards {save['Cards']}: the level-up should have spent 1 gold and 5 blue cards")
    check(save["money"] == 400, f"money {save['money']}")
    stderr = no_errors(r)
    check("[device] home screen" in stderr, "the back key after the tutorial did not reach the exit window")
    r.pin(780, PINS["level5-shop-tutorial"])


def shop_face_rifle(r):
    r.seed = FACE_RIFLE_SAVE
    r.play(10, input_name=shop_input(r, "shop-face-rifle"))
    events = r.events()
    expect_in_order(events, [
        ("main_window", {"level_number": "6"}),
        ("soft_currency", {"category": "buy", "item_id": "face_0", "value": "-500"}),
        ("skin_unlock", {"skin_type": "face", "skin_name": "face_1", "unlock_type": "open_next"}),
        ("skin_use", {"skin_type": "face", "skin_name": "face_1"}),
        ("skin_use", {"skin_type": "rifle", "skin_name": "heroriffle_2"}),
    ])
    check(len(named(events, "skin_use")) == 2, f"skin_use events: {named(events, 'skin_use')}")
    save = r.save()
    faces = [f["Open"] for f in save["FaceOpenData"]]
    check(faces == [True] + [False] * 7, f"faces open {faces}")
    for member, value in (("currFace", 0), ("currSkinRiffle", 2), ("money", 100)):
        check(save[member] == value, f"{member} {save[member]}, expected {value}")
    stderr = no_errors(r)
    check("[device] home screen" not in stderr, "the back key reached the exit window instead of closing the shop")
    r.pin(600, PINS["shop-face-rifle"])
    # The same folder again: the lobby's shop button shows the one window with face 1 and rifle 2
    # worn (the window run looks at both pages); its close control shuts it, nothing is sent.
    before = len(events)
    r.play(9, input_name=shop_input(r, "shop-face-rifle-again"))
    no_errors(r)
    later = r.events()[before:]
    check(not [e for e in later if e[0] in SHOP_EVENTS], f"the second visit sent {later}")
    save = r.save()
    check((save["currFace"], save["currSkinRiffle"], save["money"]) == (0, 2, 100),
          f"the second visit changed the choices: face {save['currFace']}, rifle {save['currSkinRiffle']}")


def level5_shop_tutorial_window(r):
    # Under the guided tap: the CHAR page's twelve slots, skin 1's gold button "1" under the
    # pointing hand, the footer below.
    r.seed = TUTORIAL_SAVE
    shot = window(r, "char", 5.9, "level5-shop-tutorial")
    expect_pixels(r, shot, "skin 1's gold button", (35, 590, 130, 620), (52, 191, 89), 12, 1200)
    expect_pixels(r, shot, "the gold button's \"1\"", (85, 595, 100, 615), (255, 255, 255), 40, 20)
    expect_pixels(r, shot, "the pointing hand", (40, 600, 85, 655), (255, 210, 60), 20, 1500)
    # Slot 1 drawn bright by the overlay's copy, the other eleven locked under the overlay's shade.
    expect_pixels(r, shot, "slot 1's copy", (30, 500, 135, 615), (41, 43, 54), 4, 3000)
    for n in range(1, 12):
        x, y = 25 + (n % 4) * 125, 495 + (n // 4) * 128
        expect_pixels(r, shot, f"locked slot {n + 1}", (x, y, x + 115, y + 120), (8, 8, 11), 3, 6000)
    expect_pixels(r, shot, "the footer bar", (0, 885, 540, 960), (15, 21, 29), 6, 20000)
    expect_pixels(r, shot, "the footer's shop tab, raised", (145, 888, 195, 938), (108, 113, 120), 20, 2000)
    # The preview's camera picture on the podium (both under the overlay's shade): the hero's
    # dark body fills the middle, where the empty podium would show its grey.
    hero = (240, 120, 300, 340)
    expect_pixels(r, shot, "the hero on the podium", hero, (6, 7, 9), 6, 12000)
    podium = pixels(r, shot, hero, (30, 34, 43), 4)
    check(podium < 500, f"{podium} pixels of the empty podium where the hero stands")
    expect_pixels(r, shot, "the podium beside the hero", (60, 120, 180, 300), (30, 34, 43), 4, 20000)


def shop_face_rifle_window(r):
    # The second visit after the purchase: the FACE page with face 1 worn and the next price
    # "1500", then the GUN page with rifle 2 worn.
    r.seed = FACE_RIFLE_SAVE
    r.folder = r.tmp / "data"
    r.play(10, input_name=shop_input(r, "shop-face-rifle"))
    bought, r.seed = r.folder, None
    shots = {}
    for page, seconds in (("face", 6.5), ("gun", 7.5)):
        shots[page] = r.tmp / f"{page}.png"
        r.folder = r.tmp / page
        shutil.copytree(bought, r.folder)
        r.play(seconds, input_name=shop_input(r, "shop-face-rifle-again"), window=shots[page],
               extra=("--consent-region", "other"))
    face, gun = shots["face"], shots["gun"]
    expect_pixels(r, face, "face 1's select bar", (25, 449, 140, 456), (255, 204, 25), 30, 500)
    expect_pixels(r, face, "the buy button, not interactable at 100", (80, 803, 260, 857), (30, 70, 40), 30, 8000)
    expect_pixels(r, face, "its price", (140, 815, 230, 845), (255, 255, 255), 60, 300)
    expect_pixels(r, gun, "rifle 2's select bar", (150, 490, 265, 497), (255, 204, 25), 30, 500)


def window(r, name, seconds, input_name):
    shot = r.tmp / f"{name}.png"
    r.folder = r.tmp / name
    r.play(seconds, input_name=shop_input(r, input_name), window=shot, extra=("--consent-region", "other"))
    return shot


PINS = {
    "level5-shop-tutorial": "9d2b25af0140eb51",
    "shop-face-rifle": "c8384ca378e8d924",
}

RUNS = {
    "level5-shop-tutorial": level5_shop_tutorial,
    "shop-face-rifle": shop_face_rifle,
    "level5-shop-tutorial-window": level5_shop_tutorial_window,
    "shop-face-rifle-window": shop_face_rifle_window,
}


if __name__ == "__main__":
    sys.exit(campaign_runs.main(RUNS, program="shop_runs.py"))
