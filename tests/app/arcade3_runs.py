#!/usr/bin/env python3
"""End-to-end runs of the arcade's quest chain and HUD through the real program: a player at level 16
(0 money, no daily reward due, the arena's popup seen on the way, no arcade file yet) starts the game,
takes the curve bullet popup's try-now and the lobby's "Button_arcade" into "level_arcade_1", and plays
the first quests there (tests/data/arcade/*.input). `sell` plays on in the folder `first-quests` left.

    arcade3_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN [--png-check PNG_CHECK]

A pinned hash that moves means some behaviour changed: look at what changed, then re-pin with the
new value and say in the commit which behaviour moved it.
"""
import json
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import campaign_runs  # noqa: E402
from campaign_runs import Run, check, expect_in_order, expect_pixels, named  # noqa: E402

# The run's clock starts at --now's day; a claim that day leaves no daily reward due.
CLAIMED_TODAY = {"LastClaimDate": {"string": "2026-01-01T00:00:00.0000000"}}
LEVEL16 = {"currLevel": 16, "money": 0}
# Resource kinds as the arcade file stores them.
WOOD, ARCADE_MONEY, MAIN_MONEY = 1, 4, 5


class ArcadeRun(Run):
    """A run on the level-16 folder; the first play seeds the campaign save and the preferences (the
    arcade file is the game's own from its first visit on)."""

    def play(self, seconds, input_name=None, extra=(), window=None, no_input=False):
        if not (self.folder / "sniper_relase").exists():
            self.seed_save(LEVEL16)
            (self.folder / "prefs.json").write_text(json.dumps(CLAIMED_TODAY))
        return super().play(seconds, input_name=input_name or "arcade/" + self.name.replace("-window", ""),
                            extra=extra, window=window, no_input=no_input)


def entry(events):
    """From the level-16 start through the curve popup's try-now to the arcade."""
    expect_in_order(events, campaign_runs.TECHNICAL + [
        ("main_window", {"level_number": "16", "level_name": "level_16", "level_type": "sniper"}),
        ("challenges_window_close", {"click": "curve_bullet", "type": "mini"}),
        ("main_window", {"level_number": "1", "level_name": "level_curve_1", "level_type": "slowbullet"}),
    ])


def quest(arcade, code):
    return next(q for q in arcade["Quests"] if q["Code"] == code)


def first_quests_checks(r):
    events = r.events()
    entry(events)
    steps = named(events, "arcade_step")
    texts = ["Build the sheriff's office", "Buy an axe from the trader", "Chop 10 wood"]
    check([(s.get("step"), s.get("step_name"), s.get("level")) for s in steps]
          == [(i + 1, t, 16) for i, t in enumerate(texts)], f"arcade_step events {steps}")
    for s in steps:
        check(set(s) == {"step", "step_name", "level"}, f"arcade_step carries more than its own: {s}")
    for e in named(events, "video_ads_available") + named(events, "video_ads_watch"):
        check(e.get("placement") == "arcade_interstitial", f"an interstitial elsewhere: {e}")

    check(named(events, "main_window")[-1].get("level_name") == "level_16", "CONTRACT 16 did not leave for level 16")
    save, arcade = r.save(), r.arcade_save()
    check(save["money"] == 60, f"money {save['money']}, expected 510 - 500 + 50 - 10 + 20 - 10 = 60")
    check(save["openSkinFace"][0] and save["FaceOpenData"][0]["Open"], "face 0 not owned in the campaign save")
    check(save["currFace"] == 0, f"currFace {save['currFace']}")
    builds = {b["Name"]: b for b in arcade["Builds"]}
    check(any(n.startswith("Build_seriff") and b["IsBuilded"] for n, b in builds.items()),
          f"no standing Build_seriff in {list(builds)}")
    check(not any(n.startswith("Stroika_seriff") and not b["IsBuilded"] for n, b in builds.items()),
          "the sheriff's site is still open")
    check(arcade["TempSeller"] is None, f"TempSeller {arcade['TempSeller']}")
    check(arcade["ToolsOpen"] == [1], f"ToolsOpen {arcade['ToolsOpen']}, expected [AXE]")
    check(arcade["ArcadeMoney"] == 5, f"ArcadeMoney {arcade['ArcadeMoney']}")
    check(arcade["Wood"] >= 10, f"Wood {arcade['Wood']}: the wood taken stays in the backpack")
    for code in ("Build_seriff", "Buy_axe", "Chop_wood"):
        q = quest(arcade, code)
        check(q["IsComplited"] and q["isRewardTaked"], f"quest {code} {q}")
    sell = quest(arcade, "Sell_wood")
    check(sell["IsStarting"] and not sell["IsComplited"], f"quest 4 {sell}")
    return events, save, arcade


def first_quests(r):
    first = dict(r.play(FIRST_QUESTS_SECONDS))
    first_quests_checks(r)
    r.pin(FIRST_QUESTS_FRAMES, PINS["first-quests"])
    # The same again on a fresh folder: the same frames and state.
    r.folder = r.tmp / "again"
    again = r.play(FIRST_QUESTS_SECONDS)
    check((again["frames"], again["hash"]) == (first["frames"], first["hash"]), f"a second run differs: {again}")


def sell(r):
    r.play(FIRST_QUESTS_SECONDS, input_name="arcade/first-quests")
    before = len(r.events())
    arcade0, money = r.arcade_save(), r.save()["money"]
    r.play(SELL_SECONDS)
    events = r.events()[before:]
    expect_in_order(events, [
        ("main_window", {"level_number": "16", "level_name": "level_16"}),
        ("challenges_window_close", {"click": "curve_bullet", "type": "full"}),
        ("main_window", {"level_number": "1", "level_name": "level_curve_1", "level_type": "slowbullet"}),
    ])
    save, arcade = r.save(), r.arcade_save()
    # The same base as the first visit left it, but for the one wood sold.
    for member in ("ToolsOpen", "TempSeller", "ArcadeMoney", "HeroUpgrade"):
        check(arcade[member] == arcade0[member], f"{member} {arcade[member]}, was {arcade0[member]}")
    check([b["Name"] for b in arcade["Builds"]] == [b["Name"] for b in arcade0["Builds"]], "the buildings changed")
    check(arcade["Wood"] == arcade0["Wood"] - 1, f"Wood {arcade['Wood']}, expected one sold of {arcade0['Wood']}")
    check(save["money"] == money + 2, f"money {save['money']}, expected {money} + 2")
    q = quest(arcade, "Sell_wood")
    check(q["ValueResursInner"]["Val"] == 1 and not q["IsComplited"], f"quest 4 {q}")
    r.pin(SELL_FRAMES, PINS["sell"])


def first_quests_window(r):
    # The first reward: the sheriff's building, the counters, "+50" on the quest panel, the contract
    # button while the hero stands in its zone.
    # No interstitial fills here: the desktop's ad overlay would cover the base until it is closed.
    shot = r.tmp / "reward.png"
    r.folder = r.tmp / "reward"
    r.play(REWARD_SECONDS, input_name="arcade/first-quests", window=shot,
           extra=("--consent-region", "other", "--ads-fill", "never"))
    expect_pixels(r, shot, "the reward panel", (150, 70, 390, 130), (54, 142, 66), 20, 3000)
    expect_pixels(r, shot, "its \"+50\"", (260, 80, 340, 120), (255, 255, 255), 30, 150)
    expect_pixels(r, shot, "the sheriff's roof", (180, 230, 360, 360), (197, 70, 56), 20, 15000)
    expect_pixels(r, shot, "the money counter's icon", (10, 20, 50, 55), (255, 209, 51), 20, 300)
    expect_pixels(r, shot, "the contract button", (140, 730, 400, 800), (230, 64, 51), 30, 5000)


FIRST_QUESTS_SECONDS, FIRST_QUESTS_FRAMES = 432, 25920
SELL_SECONDS, SELL_FRAMES = 30, 1800
REWARD_SECONDS = 32

# Frames are pinned in each run; the state hashes here, re-pinned with the commit that moves them.
PINS = {
    "first-quests": "e7c8d30a6126d5f7",
    "sell": "323334032a14dd94",
}

RUNS = {
    "first-quests": first_quests,
    "sell": sell,
    "first-quests-window": first_quests_window,
}


if __name__ == "__main__":
    sys.exit(campaign_runs.main(RUNS, "arcade3_runs.py", run_class=ArcadeRun))
