#!/usr/bin/env python3
"""End-to-end runs of the arcade through the real program: a player at level 16 with no money (the
arena's popup shown on the way up, no daily reward due) and a new arcade record that owns the axe
starts the game, takes the curve popup's try-now and the curve lobby's arcade button into
"level_arcade_1", walks the hero to a tree with the stick, chops and picks the logs up
(tests/data/arcade/chop.input, opening like tests/data/first-start.input).

    arcade_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN [--png-check PNG_CHECK]

A pinned hash that moves means some behaviour changed: look at what changed, then re-pin with the
new value and say in the commit which behaviour moved it.
"""
import json
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import campaign_runs  # noqa: E402
from campaign_runs import Run, agree, check, expect_in_order, expect_pixels, named  # noqa: E402

# The run's clock starts at --now's day; a claim that day leaves no daily reward due.
CLAIMED_TODAY = {"LastClaimDate": {"string": "2026-01-01T00:00:00.0000000"}}
LEVEL16 = {"currLevel": 16, "money": 0}
NEW_ARCADE_WITH_AXE = {"ToolsOpen": [1]}  # BlackSmitDataSave.ToolsTypeEnum.AXE
SECONDS = 40
# Besides the interstitial's three events, what the ad service itself reports for an impression.
AD_SERVICE = ("purchase",)


class ArcadeRun(Run):
    """A run on the level-16 folder; the first play seeds both saves and the preferences."""

    def play(self, seconds, input_name=None, extra=(), window=None, no_input=False):
        if not (self.folder / "sniper_relase").exists():
            self.seed_save(LEVEL16)
            (self.folder / "prefs.json").write_text(json.dumps(CLAIMED_TODAY))
            self.seed_arcade(NEW_ARCADE_WITH_AXE)
        return super().play(seconds, input_name=input_name, extra=extra, window=window, no_input=no_input)

    def seed_arcade(self, members):
        patch = self.tmp / "arcade.json"
        patch.write_text(json.dumps(members))
        subprocess.run([self.save_tool, "load", str(patch), str(self.folder / "arcede_relase")], check=True)


def no_errors(r):
    """Nothing logged an error: a scripted click that found no element logs one too."""
    errors = [line for line in (r.tmp / "stderr.txt").read_text().splitlines() if "[error]" in line]
    check(not errors, "errors:\n" + "\n".join(errors))


def chop(r):
    first = dict(r.play(SECONDS, input_name="arcade/chop"))
    no_errors(r)
    events = r.events()
    expect_in_order(events, [
        ("main_window", {"level_number": "16", "level_name": "level_16"}),
        ("challenges_window_close", {"click": "curve_bullet", "type": "mini"}),
        ("main_window", {"level_number": "1", "level_name": "level_curve_1"}),
        ("video_ads_available", {"ad_type": "interstitial", "placement": "arcade_interstitial", "result": "success"}),
        ("video_ads_started", {"ad_type": "interstitial", "placement": "arcade_interstitial", "result": "start"}),
        ("video_ads_watch", {"ad_type": "interstitial", "placement": "arcade_interstitial", "result": "canceled",
                             "connection": "1", "level_number": "15", "level_name": "level_arcade",
                             "level_type": "acrade"}),
    ])
    entry = next(i for i, (n, p) in enumerate(events) if n == "main_window" and p["level_name"] == "level_curve_1")
    later = events[entry + 1:]
    interstitial = ["video_ads_available", "video_ads_started", "video_ads_watch"]
    check([n for n, _ in later if n not in AD_SERVICE] == interstitial,
          f"in the arcade, events besides the one interstitial's: {[n for n, _ in later]}")
    for name, params in (e for e in later if e[0] not in AD_SERVICE):
        check("soft_balance" in params and "level_count" in params, f"{name} without the common keys: {params}")
    started = r.times[[n for n, _ in events].index("video_ads_started")]

    arcade = r.arcade_save()
    check(arcade["FirstLoad"] is False, "the first visit was not recorded")
    check(arcade["NewResursPicked"] is True, "no resource counted as picked")
    check(arcade["Wood"] == WOOD_TAKEN, f"Wood {arcade['Wood']}, {WOOD_TAKEN} logs were taken")
    levels = {u["Type"]: u["Level"] for u in arcade["HeroUpgrade"]}
    check(levels == {2: 1, 3: 1, 1: 1, 0: 1}, f"HeroUpgrade {levels}")  # Weapon, BackPack, Speed, Tools
    save = r.save()
    check(save["money"] == 510, f"money {save['money']}: the first visit tops 0 up to 510")
    check(save["currLevel"] == 16, f"currLevel {save['currLevel']}")
    r.pin(SECONDS * 60, PINS["chop"])

    # The same again on a fresh folder: the same frames and state.
    r.folder = r.tmp / "again"
    again = r.play(SECONDS, input_name="arcade/chop")
    check((again["frames"], again["hash"]) == (first["frames"], first["hash"]), f"a second run differs: {again}")
    check(started > 23, f"the interstitial started at {started} s, before the first log was picked up")


def chop_window(r):
    # Mid-swing after the walk to the left: the hero with the axe out beside the near tree, a log
    # jumping off it, another lying on the grass, and the stick under the finger.
    shot = r.tmp / "chop.png"
    r.folder = r.tmp / "window"
    r.play(23.2, input_name="arcade/chop", window=shot, extra=("--consent-region", "other"))
    expect_pixels(r, shot, "the hero's body", (235, 380, 300, 480), (63, 89, 152), 35, 900)
    expect_pixels(r, shot, "the axe out at his side", (280, 400, 320, 440), (106, 106, 115), 15, 80)
    expect_pixels(r, shot, "the log in the air", (180, 150, 260, 300), (174, 118, 56), 30, 150)
    expect_pixels(r, shot, "the log on the grass", (100, 360, 180, 440), (174, 118, 56), 30, 150)
    expect_pixels(r, shot, "the stick's handle", (160, 715, 230, 785), (237, 244, 232), 12, 2000)
    expect_pixels(r, shot, "the near tree", (240, 180, 360, 300), (60, 150, 60), 50, 3000)


WOOD_TAKEN = 1

# Frames are pinned in each run; the state hashes here, re-pinned with the commit that moves them.
PINS = {
    "chop": "4dbf7e7f6479acd8",
}
def chop_agree_window(r):
    # Into the arcade past its interstitial, and the stick's first walk.
    agree(r, 15, input_name="arcade/chop")


RUNS = {
    "chop": chop,
    "chop-window": chop_window,
    "chop-agree-window": chop_agree_window,
}


if __name__ == "__main__":
    sys.exit(campaign_runs.main(RUNS, "arcade_runs.py", run_class=ArcadeRun))
