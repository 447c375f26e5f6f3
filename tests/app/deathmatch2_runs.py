#!/usr/bin/env python3
"""End-to-end runs of a whole deathmatch through the real program, on the level-15 player of
tests/app/deathmatch_runs.py (ads filled, the mode on): the stick walks the hero into the fight,
the five bots fight to the time-out, and the results window pays the match, plainly with the
interstitial after it or three times after a rewarded ad (tests/data/deathmatch/match-*.input).

    deathmatch2_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN [--png-check PNG_CHECK]

A pinned hash that moves means some behaviour changed: look at what changed, then re-pin with the
new value and say in the commit which behaviour moved it.
"""
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import campaign_runs  # noqa: E402
from campaign_runs import check, expect_in_order, expect_pixels, named  # noqa: E402
from deathmatch_runs import LEVEL15, DeathmatchRun, entered  # noqa: E402

START_MONEY = LEVEL15["money"]
MATCH_REWARD = 70  # multiMoney 5: 10 x ceil(140 x 0.5 / 10)
KILL_COINS = 10
CLAIM_AT = 73  # the input's press, three seconds after the time-out (one at 69 s finds nothing)
RESULTS = "Canvas/Win/Results"
SECONDS = 85
# The mode's own sender: its events carry the values as given and none of the common parameters.
COMMON = ("soft_balance", "playtime")
MATCH_KEYS = {"level_name": "deathmatch", "level_count": "0", "level_loop": "0", "level_type": "normal"}


def direct(events, name):
    """`name`'s events that came through the mode's sender (no common parameters)."""
    return [p for p in named(events, name) if not any(k in p for k in COMMON)]


def paid(r):
    """The save after the match: money and the counters; the money the claim added."""
    state = r.match_state()
    check(state["currentIOLevel"] == 1 and state["currentIOLevelGlobal"] == 1, f"the match counters {state}")
    check(state["DeathMatchDataChalange"] == [{"LevelChalange": 1, "OpenLevel": 20, "NameScreen": "empty",
                                               "TypeChalage": 3}], f"the next match {state['DeathMatchDataChalange']}")
    return state["money"] - START_MONEY


def back_in_lobby(r, events):
    """The campaign's level 15 again after the claim, with the claimed money."""
    lobbies = named(events, "main_window")
    check(len(lobbies) == 2 and lobbies[1]["level_name"] == "level_15(boss)", f"main_window {lobbies}")
    return r.times[len(events) - 1 - [n for n, _ in events][::-1].index("main_window")]


def match_claim(r):
    first = dict(r.play(SECONDS, input_name="deathmatch/match-claim"))
    events = entered(r, missed=[f"{RESULTS}/Claim"])
    gained = paid(r)
    loot = gained - MATCH_REWARD
    check(loot >= 0 and loot % KILL_COINS == 0, f"the claim paid {gained}: {MATCH_REWARD} and whole kills' coins")
    expect_in_order(events, [
        ("video_ads_available", {"ad_type": "interstitial", "placement": "death_match", "result": "success"}),
        ("video_ads_started", {"ad_type": "interstitial", "placement": "death_match", "result": "start"}),
        ("video_ads_watch", {"ad_type": "interstitial", "placement": "death_match", "result": "canceled",
                             "level_number": "1", **MATCH_KEYS}),
        ("main_window", {"level_number": "15", "level_name": "level_15(boss)"}),
    ])
    for name in ("video_ads_available", "video_ads_started", "video_ads_watch"):
        check(len(direct(events, name)) == 1, f"{name}: {named(events, name)}")
    check(not [p for n, p in events if n.startswith("video_ads_") and p.get("ad_type") == "rewarded"],
          "a rewarded ad after a plain claim")
    # The coins count up for 2 s after the press; the interstitial comes then.
    shown = r.times[[n for n, _ in events].index("video_ads_available")]
    check(CLAIM_AT + 1.9 < shown < CLAIM_AT + 2.2, f"the interstitial at {shown} s, expected 2 s after the claim")
    back_in_lobby(r, events)
    r.pin(SECONDS * 60, PINS["match-claim"])
    r.folder = r.tmp / "again"
    again = r.play(SECONDS, input_name="deathmatch/match-claim")
    check((again["frames"], again["hash"]) == (first["frames"], first["hash"]), f"a second run differs: {again}")
    return gained


def match_x3(r):
    # The same match to the press: the plain claim's pay, tripled.
    plain = match_claim(r)
    r.folder = r.tmp / "x3"
    r.play(SECONDS, input_name="deathmatch/match-x3")
    events = entered(r, missed=[f"{RESULTS}/ClaimX3"])
    check(paid(r) == 3 * plain, f"the x3 claim paid {paid(r)}, expected 3 x {plain}")
    expect_in_order(events, [
        ("video_ads_available", {"ad_type": "rewarded", "placement": "bonus_x3", "result": "success",
                                 "connection": "1"}),
        ("video_ads_started", {"ad_type": "rewarded", "placement": "bonus_x3", "result": "start", "connection": "1"}),
        # Read before the claim advances the counters: the match just played is number 0.
        ("video_ads_watch", {"ad_type": "rewarded", "placement": "bonus_x3", "result": "watched",
                             "connection": "1", "level_number": "0", **MATCH_KEYS}),
        ("main_window", {"level_number": "15", "level_name": "level_15(boss)"}),
    ])
    for name in ("video_ads_available", "video_ads_started", "video_ads_watch"):
        check(len(direct(events, name)) == 1, f"{name}: {named(events, name)}")
    check(not [p for n, p in events if n.startswith("video_ads_") and p.get("ad_type") == "interstitial"],
          "an interstitial after the watched ad")
    r.pin(SECONDS * 60, PINS["match-x3"])


def match_claim_window(r):
    # Two seconds after the time-out: the scoreboard of six rows by kills, the hero's row in
    # yellow, the two rewards, the claim and x3 buttons.
    shot = r.tmp / "results.png"
    r.folder = r.tmp / "window"
    r.play(72, input_name="deathmatch/match-claim", window=shot, extra=("--consent-region", "other"))
    expect_pixels(r, shot, "the results panel", (60, 160, 480, 880), (20, 26, 46), 12, 150000)
    expect_pixels(r, shot, "the six rows' white texts", (60, 200, 480, 490), (255, 255, 255), 60, 1500)
    check(campaign_runs.pixels(r, shot, (60, 500, 480, 640), (255, 255, 255), 60) == 0,
          "a seventh row shows")
    expect_pixels(r, shot, "the hero's yellow name", (100, 200, 300, 490), (255, 239, 0), 40, 150)
    expect_pixels(r, shot, "the two rewards", (100, 700, 440, 740), (255, 217, 51), 40, 150)
    expect_pixels(r, shot, "the claim button", (80, 780, 257, 853), (51, 153, 77), 8, 8000)
    expect_pixels(r, shot, "the x3 button", (283, 780, 460, 853), (230, 140, 26), 8, 8000)


# Frames are pinned in each run; the state hashes here, re-pinned with the commit that moves them.
PINS = {
    "match-claim": "7d9870ece590426e",
    "match-x3": "6fa04eb04b610574",
}

RUNS = {
    "match-claim": match_claim,
    "match-x3": match_x3,
    "match-claim-window": match_claim_window,
}


if __name__ == "__main__":
    sys.exit(campaign_runs.main(RUNS, "deathmatch2_runs.py", run_class=DeathmatchRun))
