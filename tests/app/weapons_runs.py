#!/usr/bin/env python3
"""End-to-end runs of the bonus levels through the real program: the dual revolvers (level 4), the
gatling (8), the cannon (12) and the first-person revolvers (19), each from a save seeded at that
level with `sniper-save load` and tests/data/bonus/<run>.input (first-start steps, the bonus popup's
OK, the fight, the plain claim). The touches of the fights were written by an autopilot; the
campaign's (tests/pilot/WalkPilot.cpp, `scripts/record-walk N N OUT`) plays any of these levels from
such a save now. The "-window" runs take the desktop program's screenshot.

    weapons_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN [--png-check PNG_CHECK]
"""
import json
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from campaign_runs import TECHNICAL, agree, check, expect_in_order, expect_pixels, named, pixels, window  # noqa: E402
from campaign_runs import main as run_main  # noqa: E402


# Every challenge popup already shown once, and the day's reward claimed on the runs' date: no
# window opens ahead of the bonus popup (the autopilot's harness has the same).
SHOWN_POPUPS = [{"_showPopanInLevel": at, "_typeChalenge": kind, "ShowedFirst": True, "OlderPopap": False}
                for at, kind in ((16, 1), (11, 2), (20, 3))]


def seed(r, level):
    """A player at `level` with no daily reward or challenge popup due."""
    r.seed_save({"currLevel": level, "ShowPopanChalengeData": SHOWN_POPUPS})
    prefs = {"LastClaimDate": {"string": "2026-01-01T00:00:00.0000000"}, "challenges_popup_last_level": {"int": level}}
    (r.folder / "prefs.json").write_text(json.dumps(prefs))


def bonus_win(r, level, weapon, seconds, next_level=True):
    """A bonus level won with `weapon` and claimed plainly; the checks every bonus run shares."""
    seed(r, level)
    r.play(seconds, input_name=f"bonus/{r.name}")
    events = r.events()
    first_person = weapon == "bonus"
    wanted = TECHNICAL + [
        ("main_window", {"level_number": str(level), "level_name": f"level_{level}(b)", "level_loop": "1",
                         "level_type": weapon}),
        ("level_start", {"level_name": f"level_{level}", "level_type": "bonus" if first_person else "normal"}),
    ]
    wanted += [
        ("level_finish", {"result": "win", "progress": "100", "continue": "0"}),
        ("result_window", {"level_type": "bonus" if first_person else "normal", "result": "normal"}),
        ("soft_currency", {"category": "win", "item_id": "level"}),
    ]
    if next_level:
        wanted.append(("main_window", {"level_number": str(level + 1), "level_name": f"level_{level + 1}"}))
    expect_in_order(events, wanted)
    finish = named(events, "level_finish")
    check(len(finish) == 1, f"{len(finish)} level_finish events")
    save = r.save()
    check(save["currLevel"] == level + 1, f"currLevel {save['currLevel']}, expected {level + 1}")
    return events


def level4_pistols_win(r):
    bonus_win(r, 4, "pistol", 48)
    r.pin(2880, PINS["level4-pistols-win"])


def level8_gatling_win(r):
    bonus_win(r, 8, "gatling", 44)
    r.pin(2640, PINS["level8-gatling-win"])


def level12_cannon_win(r):
    bonus_win(r, 12, "cannon", 33)
    r.pin(1980, PINS["level12-cannon-win"])


def level19_fps_win(r):
    # Level 20 is a placeholder scene until biome 2 is written: no lobby event follows the claim.
    # The bandits' fire does not wear the hero down in a bonus level: won without a continue.
    events = bonus_win(r, 19, "bonus", 30, next_level=False)
    continues = [e for e in named(events, "video_ads_available") if e.get("placement") == "continue_btn"]
    check(not continues, "a continue was offered: the hero fell")
    r.pin(1800, PINS["level19-fps-win"])


def gatling_aim_window(r):
    # The gatling swung into aim on the target, the crosshair over him, the barrels at the bottom.
    r.folder = r.tmp / "gatling"
    seed(r, 8)
    shot = window(r, "gatling", 7.4, input_name="bonus/level8-gatling-win")
    expect_pixels(r, shot, "the crosshair's ring", (230, 440, 310, 520), (215, 200, 90), 30, 1500)
    expect_pixels(r, shot, "the target under the crosshair", (230, 440, 310, 520), (38, 50, 56), 20, 200)
    expect_pixels(r, shot, "the gatling's barrels", (180, 800, 360, 960), (40, 40, 40), 6, 5000)


def gatling_agree_window(r):
    # The gatling's drags, from 6.5 s, turn it as far in the window as headless.
    agree(r, 8, input_name="bonus/level8-gatling-win", prepare=lambda r: seed(r, 8))


def fps_hands_window(r):
    # First person at level 19: a revolver in each hand at the bottom corners.
    r.folder = r.tmp / "fps"
    seed(r, 19)
    shot = window(r, "fps", 7.0, input_name="bonus/level19-fps-win")
    for side, x0 in (("left", 20), ("right", 400)):
        expect_pixels(r, shot, f"the {side} revolver", (x0, 640, x0 + 120, 760), (35, 35, 35), 6, 2500)
    expect_pixels(r, shot, "the left hand", (0, 760, 110, 960), (183, 137, 91), 25, 1500)
    expect_pixels(r, shot, "the right hand", (430, 760, 540, 960), (183, 137, 91), 25, 1500)
    # The lobby's footer bar goes with the first aim, as in every other level.
    footer = pixels(r, shot, (100, 890, 440, 960), (30, 42, 58), 6)
    check(footer < 500, f"{shot.name}: {footer} pixels of the footer bar's colour: the footer is still shown")


# Frames are pinned in each run; the state hashes here, re-pinned with the commit that moves them.
PINS = {
    "level4-pistols-win": "4820edb6f2e29ee0",
    "level8-gatling-win": "c833c2ab92efa25c",
    "level12-cannon-win": "d506c0c7565262a9",
    "level19-fps-win": "bda257fd14735b9b",
}

RUNS = {
    "level4-pistols-win": level4_pistols_win,
    "level8-gatling-win": level8_gatling_win,
    "level12-cannon-win": level12_cannon_win,
    "level19-fps-win": level19_fps_win,
    "gatling-aim-window": gatling_aim_window,
    "gatling-agree-window": gatling_agree_window,
    "fps-hands-window": fps_hands_window,
}


if __name__ == "__main__":
    sys.exit(run_main(RUNS, "weapons_runs.py"))
