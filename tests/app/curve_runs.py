#!/usr/bin/env python3
"""End-to-end runs of the curve-bullet levels and their challenge entry through the real program.

    curve_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN [--png-check PNG_CHECK]

Each run starts from a save at level 16 made with `sniper-save load` (the arena's popup shown on
the way up, no daily reward due) and reads the analytics log, the save and the preferences;
frames and the state hash are pinned.
"""
import json
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from campaign_runs import agree, check, expect_in_order, expect_pixels, main, named, pixels  # noqa: E402

# The run's clock starts at --now's day; a claim that day leaves no daily reward due.
CLAIMED_TODAY = {"LastClaimDate": {"string": "2026-01-01T00:00:00.0000000"}}
LEVEL16 = {"currLevel": 16}


def level16_folder(r):
    r.seed_save(LEVEL16)
    (r.folder / "prefs.json").write_text(json.dumps(CLAIMED_TODAY))


def popup_win(r):
    level16_folder(r)
    r.play(70, input_name="curve/curve-popup-win")
    events = r.events()
    expect_in_order(events, [
        ("main_window", {"level_number": "16", "level_name": "level_16", "level_type": "sniper"}),
        ("challenges_window_open", {"level_number": "16", "type": "mini"}),
        ("challenges_window_close", {"click": "curve_bullet", "type": "mini"}),
        ("main_window", {"level_number": "1", "level_name": "level_curve_1", "level_type": "slowbullet"}),
        ("curve_bullet_start", {"level_number": "1", "level_type": "curve", "level_count": "1"}),
        ("curve_bullet_finish", {"result": "win", "progress": "100"}),
        ("result_window", {"level_type": "curve"}),
        ("soft_currency", {"category": "win"}),
        ("main_window", {"level_number": "16", "level_name": "level_16"}),
    ])
    check(len(named(events, "curve_bullet_finish")) == 1, "one finish")
    save = r.save()
    missions = [m["LevelChalange"] for m in save["CurveBulletDataChalange"]]
    check(missions == [2, 3], f"missions left {missions}, expected [2, 3]")
    check(save["CountCurveLevelPlay"] == 1, f"CountCurveLevelPlay {save['CountCurveLevelPlay']}")
    check(save["currLevel"] == 16, f"currLevel {save['currLevel']}")
    return events


def curve_popup_win(r):
    popup_win(r)
    r.pin(4200, PINS["curve-popup-win"])


def curve_window_exit(r):
    # In the folder the popup's run left: the lobby's button opens the window on missions 2 and 3.
    before = len(popup_win(r))
    r.play(16, input_name="curve/curve-window-exit")
    events = r.events()[before:]
    expect_in_order(events, [
        ("main_window", {"level_number": "16", "level_name": "level_16"}),
        ("challenges_window_open", {"level_number": "16", "type": "full"}),
        ("challenges_window_close", {"click": "curve_bullet", "type": "full"}),
        ("main_window", {"level_number": "2", "level_name": "level_curve_2", "level_type": "slowbullet"}),
        ("main_window", {"level_number": "16", "level_name": "level_16"}),
    ])
    check(not named(events, "curve_bullet_finish"), "the exit is no outcome")
    check(r.prefs().get("levelStart") == "false", f"levelStart {r.prefs().get('levelStart')}")
    save = r.save()
    check(save["currLevel"] == 16, f"currLevel {save['currLevel']}")
    check([m["LevelChalange"] for m in save["CurveBulletDataChalange"]] == [2, 3], "missions kept")
    r.pin(960, PINS["curve-window-exit"])


def curve_flight_window(r):
    # The desktop program on the popup's run. Mid-launch: the level through three blur passes
    # (the sky-to-wall horizon a band of in-between colours), the rifle clone over it with hard
    # edges (black beside the wall, no greys between).
    launch = shot_at(r, "launch", 10.2)
    expect_pixels(r, launch, "the blurred horizon", (0, 440, 380, 458), (152, 150, 150), 12, 300)
    expect_pixels(r, launch, "the rifle clone", (380, 560, 539, 800), (8, 8, 8), 10, 4000)
    greys = pixels(r, launch, (380, 560, 539, 800), (70, 62, 54), 25)
    check(greys < 20, f"launch.png: the rifle's edges are blurred ({greys} in-between pixels)")
    # Steering: the bullet seen from its chase camera, the enemies' arrows at the screen's side.
    steer = shot_at(r, "steer", 20.0)
    expect_pixels(r, steer, "the bullet", (240, 600, 300, 680), (253, 224, 130), 30, 1000)
    expect_pixels(r, steer, "the enemies' arrows", (380, 360, 470, 580), (255, 70, 49), 30, 2000)


def curve_agree_window(r):
    # The launch tap and the first steering drags.
    agree(r, 12, input_name="curve/curve-popup-win", prepare=level16_folder)


def shot_at(r, name, seconds):
    """The desktop program under Xvfb on a level-16 folder of its own, ending at `seconds`."""
    r.folder = r.tmp / name
    level16_folder(r)
    shot = r.tmp / f"{name}.png"
    r.play(seconds, input_name="curve/curve-popup-win", window=shot, extra=("--consent-region", "other"))
    return shot


# Frames are pinned in each run; the state hashes here, re-pinned with the commit that moves them.
PINS = {
    "curve-popup-win": "ddf53e20b5ad2d7a",
    "curve-window-exit": "720ce24afe07fbee",
}

RUNS = {
    "curve-popup-win": curve_popup_win,
    "curve-window-exit": curve_window_exit,
    "curve-flight-window": curve_flight_window,
    "curve-agree-window": curve_agree_window,
}


if __name__ == "__main__":
    sys.exit(main(RUNS, "curve_runs.py"))
