#!/usr/bin/env python3
"""End-to-end runs of the arcade's buildings through the real program, on a data folder made with
`sniper-save load`: a player at level 16 with 3000 money (no daily reward due, the arena's popup
shown on the way) and an arcade file past its first visit with the upgrade house's, the
blacksmith's and the mine's places open, 90 wood and 30 arcade money. Each run enters the arcade
as the curve levels' lobby does ("Button_arcade") and walks the hero with the stick.

    arcade2_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN [--png-check PNG_CHECK]

build: tests/data/arcade/build.input pays and completes the upgrade house, the blacksmith, the mine
and the sawmill, exchanges the arcade money at the wagon, takes rock from the mine and pays the
stair. enter: tests/data/arcade/enter.input on the folder build left, where everything comes back
from its records. A pinned hash that moves means some behaviour changed: look at what changed, then
re-pin with the new value and say in the commit which behaviour moved it.
"""
import json
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from campaign_runs import check, expect_in_order, expect_pixels, main  # noqa: E402

CLAIMED_TODAY = {"LastClaimDate": {"string": "2026-01-01T00:00:00.0000000"}}
MONEY, WOOD = 5, 1
PLACE, SITE, NONE, AUTO_RESURS, PRODACTION, BLACKSMITH, STAYER_OR_GATE = 1, 2, 0, 3, 4, 5, 6
BUILT = ["Build_Update", "Build_blcksmth", "Building_mine", "Build_sawmill"]
SITES = {"Build_Update": "Stroika_Update", "Build_blcksmth": "Stroika_blcksmth", "Building_mine": "Stroika_mine",
         "Build_sawmill": "Stroika_sawmill"}


def open_place(name, site, built, money, wood):
    return {"Name": name, "CanBuild": True, "IsBuilded": False, "NameStroika": site, "NameBuild": built,
            "ResursNeed": [{"Type": MONEY, "Val": money}, {"Type": WOOD, "Val": wood}], "BuildType": PLACE}


ARCADE = {"FirstLoad": False, "Wood": 90, "ArcadeMoney": 30, "ToolsOpen": [1], "Builds": [
    open_place("Place_Update", "Stroika_Update", "Build_Update", 150, 10),
    open_place("Place_blcksmth", "Stroika_blcksmth", "Build_blcksmth", 200, 20),
    open_place("Place_mine", "Stroika_mine", "Building_mine", 250, 20)]}


def seed(r):
    r.seed_save({"currLevel": 16, "money": 3000})
    (r.folder / "prefs.json").write_text(json.dumps(CLAIMED_TODAY))
    patch = r.tmp / "arcade.json"
    patch.write_text(json.dumps(ARCADE))
    subprocess.run([r.save_tool, "load", str(patch), str(r.folder / "arcede_relase")], check=True)


def records(arcade):
    return {b["Name"]: b for b in arcade["Builds"]}


def owed(record):
    return sum(e["Val"] for e in record.get("ResursNeed") or [])


def play_build(r):
    seed(r)
    r.play(192, input_name="arcade/build")
    events = r.events()
    save, arcade = r.save(), r.arcade_save()
    # 3000 - 150 - 200 - 250 - 300 for the four buildings, + 30 x 5 at the wagon.
    check(save["money"] == 2250, f"money {save['money']}, expected 2250")
    check(arcade["Wood"] == 0 and arcade["ArcadeMoney"] == 0,
          f"wood {arcade['Wood']} and arcade money {arcade['ArcadeMoney']} left, expected none")
    built = records(arcade)
    for name in BUILT:
        check(name + "(Clone)" in built, f"no record of {name}: {sorted(built)}")
        site = built.get(SITES[name] + "(Clone)")
        check(site is not None and site["IsBuilded"] and owed(site) == 0, f"the site of {name} is left: {site}")
    for place in ("Place_Update", "Place_blcksmth", "Place_mine", "Place_sawmill"):
        check(built[place]["IsBuilded"], f"{place} not built")
    unbuilt = [n for n, b in built.items() if b["BuildType"] == SITE and not b["IsBuilded"]]
    check(unbuilt == ["Stroika_seriff(Clone)"], f"unfinished sites {unbuilt}, expected only the sheriff's")
    mine, sawmill = built["Building_mine(Clone)"], built["Build_sawmill(Clone)"]
    check(mine["BuildType"] == AUTO_RESURS and mine["level"] == 1, f"the mine's record {mine}")
    check(0 <= mine["InResurs"] <= 40, f"the mine's stock {mine['InResurs']}")
    check(sawmill["BuildType"] == PRODACTION and sawmill["level"] == 1, f"the sawmill's record {sawmill}")
    smith = built["Build_blcksmth(Clone)"]
    check(smith["BuildType"] == BLACKSMITH and smith["BlackSmitData"]["ToolsType"] == 0, f"the blacksmith {smith}")
    check(smith["FreeAdsBtnData"]["Count"] == 100 and smith["FreeAdsBtnData"]["TypeResurs"] == MONEY,
          f"the blacksmith's chest {smith['FreeAdsBtnData']}")
    check(built["Build_Update(Clone)"]["BuildType"] == NONE, f"the upgrade house {built['Build_Update(Clone)']}")
    stair = built["Stairs_1"]
    check(stair["BuildType"] == STAYER_OR_GATE and stair["IsBuilded"] and owed(stair) == 0, f"the stair {stair}")
    check(not built["Gate_1"]["IsBuilded"] and owed(built["Gate_1"]) == 20, f"the gate {built['Gate_1']}")
    # The mine's rock, less the stair's 5.
    check(arcade["Rock"] > 0, f"rock {arcade['Rock']}: nothing taken from the mine")
    expect_in_order(events, [
        ("main_window", {"level_number": "16", "level_name": "level_16"}),
        ("challenges_window_close", {"click": "curve_bullet", "type": "mini"}),
        ("main_window", {"level_name": "level_curve_1"}),
        ("video_ads_available", {"ad_type": "interstitial", "placement": "arcade_interstitial", "result": "success"}),
        ("video_ads_started", {"ad_type": "interstitial", "placement": "arcade_interstitial", "result": "start"}),
        ("video_ads_watch", {"placement": "arcade_interstitial"}),
    ])
    return events, arcade


def build(r):
    play_build(r)
    r.pin(11520, PINS["build"])


def play_enter(r, window=None, seconds=50):
    before_events, before = play_build(r)
    extra = ("--consent-region", "other") if window else ()
    r.play(seconds, input_name="arcade/enter", window=window, extra=extra)
    events = r.events()[len(before_events):]
    expect_in_order(events, [
        ("main_window", {"level_number": "16", "level_name": "level_16"}),
        ("challenges_window_close", {"click": "curve_bullet", "type": "full"}),
        ("main_window", {"level_name": "level_curve_1"}),
    ])
    return before, r.arcade_save()


def enter(r):
    before, arcade = play_enter(r)
    check(r.save()["money"] == 2250, f"money {r.save()['money']} after a visit that buys nothing")
    old, new = records(before), records(arcade)
    # Nothing re-made: a site made again would have rewritten its record as unfinished.
    check(sorted(new) == sorted(old), f"records changed: {sorted(set(new) ^ set(old))}")
    for name in BUILT:
        site = new[SITES[name] + "(Clone)"]
        check(site["IsBuilded"], f"the site of {name} was made again: {site}")
    check(new["Stairs_1"]["IsBuilded"], "the stair came back unbuilt")
    # The mine came back with its stock and went on producing.
    was, now = old["Building_mine(Clone)"]["InResurs"], new["Building_mine(Clone)"]["InResurs"]
    check(now > was or now == 40, f"the mine's stock went from {was} to {now}")
    check(new["Building_mine(Clone)"]["level"] == 1, "the mine's level")
    r.pin(3000, PINS["enter"])


def enter_window(r):
    # The base from above at the sawmill's front, under the HUD: the upgrade house's blue roof and
    # the blacksmith's dark one behind the sawmill's red one, the mine on the left, the sheriff's
    # price board with its 500 over the sawmill, the hero, and the built stair beyond the wall.
    shot = r.tmp / "enter.png"
    play_enter(r, window=shot)
    expect_pixels(r, shot, "the upgrade house's roof", (0, 100, 135, 170), (70, 112, 197), 16, 4000)
    expect_pixels(r, shot, "the sawmill's roof", (160, 290, 380, 400), (197, 70, 56), 16, 15000)
    expect_pixels(r, shot, "the blacksmith's roof", (405, 130, 540, 200), (84, 84, 95), 12, 3500)
    expect_pixels(r, shot, "the mine's roof", (0, 280, 120, 380), (84, 84, 95), 12, 7000)
    expect_pixels(r, shot, "the sheriff's board's 500", (215, 145, 285, 185), (228, 228, 228), 30, 200)
    expect_pixels(r, shot, "the hero", (245, 400, 295, 470), (64, 90, 154), 24, 600)
    expect_pixels(r, shot, "the built stair", (175, 540, 365, 800), (114, 114, 118), 16, 6000)


def upgrade_mine(r):
    # No ad fills: the popup's upgrade must answer by itself, beside the free-rock ad button.
    seed(r)
    r.play(UPGRADE_SECONDS, input_name="arcade/upgrade-mine", extra=("--ads-fill", "never"))
    save, arcade = r.save(), r.arcade_save()
    mine = records(arcade).get("Building_mine(Clone)")
    check(mine is not None and mine["level"] == 2, f"the mine's record {mine}, expected level 2")
    check(save["money"] == 3000 - 250 - 100, f"money {save['money']}, expected 3000 - 250 for the mine - 100")
    r.pin(UPGRADE_SECONDS * 60, PINS["upgrade-mine"])


STAIR = {"Name": "Stairs_1", "CanBuild": True, "IsBuilded": True, "NameStroika": "", "NameBuild": "",
         "ResursNeed": [{"Type": 2, "Val": 0}], "BuildType": STAYER_OR_GATE}


def stair(r):
    # Through the built stair into the rock yard: the hero mines there. The same walk with the stair
    # unbuilt meets its wall and takes nothing.
    rocks = {}
    for case, builds in (("unbuilt", []), ("built", [STAIR])):  # the built one last: its state is pinned
        r.folder = r.tmp / case
        r.folder.mkdir(parents=True, exist_ok=True)
        r.seed_save({"currLevel": 16, "money": 0})
        (r.folder / "prefs.json").write_text(json.dumps(CLAIMED_TODAY))
        patch = r.tmp / "arcade.json"
        patch.write_text(json.dumps({"FirstLoad": False, "ToolsOpen": [1, 2], "Builds": builds}))
        subprocess.run([r.save_tool, "load", str(patch), str(r.folder / "arcede_relase")], check=True)
        r.play(STAIR_SECONDS, input_name="arcade/stair")
        rocks[case] = r.arcade_save()["Rock"]
    check(rocks["built"] > 0, f"rock {rocks['built']}: the hero did not mine in the yard beyond the stair")
    check(rocks["unbuilt"] == 0, f"rock {rocks['unbuilt']}: the unbuilt stair let the hero through")
    r.pin(STAIR_SECONDS * 60, PINS["stair"])


UPGRADE_SECONDS, STAIR_SECONDS = 50, 100

# Frames are pinned in each run; the state hashes here, re-pinned with the commit that moves them.
PINS = {
    "build": "fd3194df5c4a07dd",
    "enter": "9c8bf8abedc50b58",
    "upgrade-mine": "18b7953d573c24df",
    "stair": "7456a4c6ba5ff7bb",
}

RUNS = {
    "build": build,
    "enter": enter,
    "enter-window": enter_window,
    "upgrade-mine": upgrade_mine,
    "stair": stair,
}


if __name__ == "__main__":
    sys.exit(main(RUNS, "arcade2_runs.py"))
