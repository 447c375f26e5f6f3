#!/usr/bin/env python3
"""End-to-end runs of the arena shooter through the real program: a player at level 11 (the daily
reward already claimed today, the arena's challenge popup not yet seen) starts the game, takes the
popup's try-now into "shooter_desert" and walks the hero with the stick through the rooms of
contract 0 (tests/data/arena/*.input, opening like tests/data/first-start.input). These runs play
the rooms empty (a content copy without the rooms' fill); the fights are tests/app/arena2_runs.py's.

    arena_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN [--png-check PNG_CHECK]

A pinned hash that moves means some behaviour changed: look at what changed, then re-pin with the
new value and say in the commit which behaviour moved it.
"""
import json
import pathlib
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import campaign_runs  # noqa: E402
from campaign_runs import Run, check, expect_in_order, expect_pixels, named  # noqa: E402

NOW = "2026-03-02T09:00:00Z"
CLAIMED_TODAY = {"LastClaimDate": {"string": "2026-03-02T00:00:00.0000000+00:00"}}
# The level-11 player of these runs: every challenge popup unseen, the arena's due at 11.
LEVEL11 = {"currLevel": 11, "ShowPopanChalengeData": [
    {"_showPopanInLevel": 16, "_typeChalenge": 1, "ShowedFirst": False, "OlderPopap": False},
    {"_showPopanInLevel": 11, "_typeChalenge": 2, "ShowedFirst": False, "OlderPopap": False},
    {"_showPopanInLevel": 20, "_typeChalenge": 3, "ShowedFirst": False, "OlderPopap": True}]}


class ArenaRun(Run):
    """A run on the level-11 folder at a fixed clock; the first play seeds the save and preferences.
    With `empty_rooms` it plays on a copy of the content whose arena rooms hold nothing (made by
    scripts/make-arena-scenes --unfilled), so the stick walks straight through."""

    empty_rooms = False

    def play(self, seconds, input_name=None, extra=(), window=None, no_input=False):
        if not (self.folder / "sniper_relase").exists():
            self.seed_save(LEVEL11)
            (self.folder / "prefs.json").write_text(json.dumps(CLAIMED_TODAY))
        extra = ("--now", NOW, "--utc-offset", "+00:00", *extra)
        if self.empty_rooms:
            content = self.tmp / "content"
            if not content.exists():
                script = pathlib.Path(__file__).resolve().parent.parent.parent / "scripts" / "make-arena-scenes"
                subprocess.run([sys.executable, str(script), "--unfilled", str(content)], check=True)
            extra = ("--content", str(content), *extra)
        return super().play(seconds, input_name=input_name, extra=extra, window=window, no_input=no_input)


def contract0_start(events):
    """From the campaign's level-11 start to the first room of "shooter_desert"."""
    expect_in_order(events, campaign_runs.TECHNICAL + [
        ("main_window", {"level_number": "11", "level_name": "level_11", "level_type": "sniper"}),
        ("challenges_window_close", {"click": "shooter", "type": "mini"}),
        ("main_window", {"level_number": "0", "level_name": "shooter_desert", "level_type": "shooter"}),
        ("shooter_start", {"level_number": "1", "level_name": "desert_1", "level_type": "shooter",
                           "level_count": "1", "level_loop": "1"}),
    ])


def contract0(r):
    r.empty_rooms = True
    first = dict(r.play(22, input_name="arena/contract0"))
    events = r.events()
    contract0_start(events)
    expect_in_order(events, [
        ("shooter_start", {"level_name": "desert_1"}),
        ("shooter_finish", {"level_number": "1", "level_name": "desert_1", "result": "win", "progress": "100",
                            "continue": "0", "hero_health": "100", "level_type": "shooter"}),
        ("shooter_start", {"level_number": "2", "level_name": "desert_2", "level_count": "2"}),
        ("shooter_finish", {"level_number": "2", "level_name": "desert_2", "result": "win", "progress": "100"}),
    ])
    for name, params in events:
        if name.startswith("shooter_"):
            check("soft_balance" in params and "playtime" in params, f"{name} without the builder's keys: {params}")
    check(not named(events, "video_ads_available"), "an interstitial was tried in the first contract")
    check(len(named(events, "shooter_finish")) == 2, "not one finish per room")
    save = r.save()
    for member, value in (("currentContract", 1), ("currentContractGlobal", 1), ("currentLevelGlobal", 2),
                          ("CountSkarrowLevelPlay", 2)):
        check(save[member] == value, f"{member} {save[member]}, expected {value}")
    missions = [(m["LevelChalange"], m["OpenLevel"], m["TypeChalage"], m["NameScreen"])
                for m in save["ShooterDataChalange"]]
    check(missions == [(1, 16, 2, "empty")], f"the booked missions {missions}")
    check(r.prefs().get("levelStart") == "false", f"levelStart {r.prefs().get('levelStart')}")
    r.pin(1320, PINS["contract0"])
    # The same again on a fresh folder: the same frames and state.
    r.folder = r.tmp / "again"
    again = r.play(22, input_name="arena/contract0")
    check((again["frames"], again["hash"]) == (first["frames"], first["hash"]), f"a second run differs: {again}")


def room1_quit(r):
    r.empty_rooms = True
    r.play(16, input_name="arena/room1-quit")
    events = r.events()
    contract0_start(events)
    expect_in_order(events, [("shooter_finish", {"level_name": "desert_1", "result": "win"}),
                             ("shooter_start", {"level_name": "desert_2"})])
    check(len(named(events, "shooter_finish")) == 1, "room 1 finished before the game was closed")
    prefs = r.prefs()
    for key, value in (("levelStart", "skarrow"), ("progress", "50"), ("hp_for_close", "100")):
        check(prefs.get(key) == value, f"prefs {key} {prefs.get(key)}, expected {value}")
    r.pin(960, PINS["room1-quit"])
    # The next start on that folder, nobody touching anything: the campaign reports the closed room.
    (r.folder / "analytics.log").write_text("")
    r.play(8, no_input=True)
    finish = named(r.events(), "shooter_finish")
    check(len(finish) == 1, f"{len(finish)} shooter_finish events in the next run")
    want = {"level_number": "2", "level_name": "desert_2", "result": "game_closed", "progress": "0",
            "hero_health": "100", "level_count": "2", "level_type": "shooter"}
    check(all(finish[0].get(k) == v for k, v in want.items()), f"shooter_finish {finish[0]}, expected {want}")
    check(r.prefs().get("levelStart") == "false", "the report stays pending after it was sent")


def contract0_window(r):
    r.empty_rooms = True
    # Room 0 from above while the finger holds the stick: the sand, the hero, the stick under the
    # finger (270, 250 from the bottom left), "MISSION 1" and the two room markers.
    shot = r.tmp / "room0.png"
    r.folder = r.tmp / "window"
    r.play(10.5, input_name="arena/contract0", window=shot, extra=("--consent-region", "other"))
    expect_pixels(r, shot, "the desert floor", (0, 150, 540, 900), (236, 202, 137), 12, 150000)
    expect_pixels(r, shot, "the hero's coat", (200, 250, 340, 500), (60, 110, 158), 40, 900)
    expect_pixels(r, shot, "the stick's handle under the finger", (230, 600, 310, 700), (250, 247, 240), 12, 1500)
    expect_pixels(r, shot, "MISSION 1", (180, 30, 360, 70), (255, 255, 255), 40, 300)
    expect_pixels(r, shot, "the two room markers", (225, 80, 315, 112), (255, 255, 255), 40, 150)


# Frames are pinned in each run; the state hashes here, re-pinned with the commit that moves them.
PINS = {
    "contract0": "d471bd816a9d61e6",
    "room1-quit": "77ec30a8283da02e",
}

RUNS = {
    "contract0": contract0,
    "room1-quit": room1_quit,
    "contract0-window": contract0_window,
}


if __name__ == "__main__":
    sys.exit(campaign_runs.main(RUNS, "arena_runs.py", run_class=ArenaRun))
