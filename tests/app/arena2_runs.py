#!/usr/bin/env python3
"""End-to-end runs of the arena's fighting through the real program, on the level-11 player of
tests/app/arena_runs.py (ads filled): contract 0 fought through, won and claimed, and lost with
a revive after a rewarded ad and a retry, and lost and left through "NO, THANKS"
(tests/data/arena/contract0-*.input).

    arena2_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN [--png-check PNG_CHECK]

A pinned hash that moves means some behaviour changed: look at what changed, then re-pin with the
new value and say in the commit which behaviour moved it.
"""
import json
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import campaign_runs  # noqa: E402
from arena_runs import CLAIMED_TODAY, LEVEL11, ArenaRun, contract0_start  # noqa: E402
from campaign_runs import agree, check, expect_in_order, expect_pixels, named  # noqa: E402

LEVEL_KEYS = {"level_number": "0", "level_name": "shooter_desert", "level_count": "1", "level_loop": "1",
              "level_type": "shooter"}


def contract0_win(r):
    first = dict(r.play(WIN_SECONDS, input_name="arena/contract0-win"))
    events = r.events()
    contract0_start(events)
    expect_in_order(events, [
        ("shooter_finish", {"level_number": "1", "level_name": "desert_1", "result": "win", "progress": "100"}),
        ("shooter_start", {"level_number": "2", "level_name": "desert_2", "level_count": "2"}),
        ("shooter_finish", {"level_number": "2", "level_name": "desert_2", "result": "win", "progress": "100"}),
        ("result_window", {"level": "1", "level_name": "shooter_desert", "level_type": "shooter", "result": "normal",
                           "level_loop": "1"}),
        ("video_ads_available", {"ad_type": "interstitial", "placement": "skarrow", "result": "success"}),
        ("video_ads_started", {"placement": "skarrow", "result": "start"}),
        ("video_ads_watch", {"placement": "win_all_level", "result": "canceled", "connection": "1",
                             "level_number": "1", "level_name": "shooter_desert", "level_count": "2",
                             "level_loop": "1", "level_type": "shooter"}),
        ("main_window", {"level_number": "11", "level_name": "level_11"}),
    ])
    reward = int(named(events, "result_window")[0]["level_reward"])
    check(reward > 100 and (reward - 100) % 10 == 0, f"level_reward {reward}: 100 and the loot of whole coins")
    save = r.save()
    check(save["money"] == reward, f"money {save['money']}, expected the claimed {reward}")
    arena = [p for p in save["ShowPopanChalengeData"] if p["_typeChalenge"] == 2]
    check(arena and arena[0]["_showPopanInLevel"] == 21, f"the arena popup's next level {arena}")
    r.pin(WIN_SECONDS * 60, PINS["contract0-win"])
    r.folder = r.tmp / "again"
    again = r.play(WIN_SECONDS, input_name="arena/contract0-win")
    check((again["frames"], again["hash"]) == (first["frames"], first["hash"]), f"a second run differs: {again}")


WIN_SECONDS = 60


def contract0_win_window(r):
    # Room 1 (desert_2) while the bomber fights: the bomb's landing circle filling around the hero,
    # the hit bomber's health bar, the axe man's coins on the floor, the chest.
    shot = r.tmp / "room1.png"
    r.folder = r.tmp / "window"
    r.play(35.6, input_name="arena/contract0-win", window=shot, extra=("--consent-region", "other"))
    expect_pixels(r, shot, "the desert floor", (0, 150, 540, 900), (236, 202, 137), 12, 150000)
    expect_pixels(r, shot, "the bomb's circle around the hero", (150, 380, 390, 590), (255, 40, 20), 60, 3000)
    expect_pixels(r, shot, "the bomber's health bar", (240, 122, 300, 140), (255, 40, 40), 80, 60)
    expect_pixels(r, shot, "the coins on the floor", (160, 660, 340, 740), (255, 193, 7), 40, 200)


def contract0_lose(r):
    first = dict(r.play(150, input_name="arena/contract0-lose"))
    events = r.events()
    contract0_start(events)
    expect_in_order(events, [
        ("shooter_start", {"level_name": "desert_1"}),
        ("video_ads_available", {"ad_type": "rewarded", "placement": "skarrow_continue_play", "result": "success"}),
        ("video_ads_started", {"ad_type": "rewarded", "placement": "skarrow_continue_play", "result": "start"}),
        ("video_ads_watch", {"ad_type": "rewarded", "placement": "skarrow_continue_play", "result": "watched",
                             "connection": "1", **LEVEL_KEYS}),
        ("shooter_finish", {"level_number": "1", "level_name": "desert_1", "result": "lose_kill", "continue": "1",
                            "hero_health": "0", "progress": "0", "level_type": "shooter"}),
        ("main_window", {"level_number": "0", "level_name": "shooter_desert", "level_type": "shooter"}),
        ("shooter_start", {"level_number": "1", "level_name": "desert_1", "level_count": "2"}),
    ])
    check(len(named(events, "video_ads_watch")) == 1, "not one watch event for the one revive")
    check(len(named(events, "shooter_finish")) == 1, "a finish before the retry")
    r.pin(9000, PINS["contract0-lose"])
    r.folder = r.tmp / "again"
    again = r.play(150, input_name="arena/contract0-lose")
    check((again["frames"], again["hash"]) == (first["frames"], first["hash"]), f"a second run differs: {again}")


def contract0_quit(r):
    # Dead in room 0, the player declines the revive and the retry: an interstitial, then the
    # lobby of the saved level 11. No finish event on the way out, and the contract is where it was.
    r.seed_save(LEVEL11)
    (r.folder / "prefs.json").write_text(json.dumps(CLAIMED_TODAY))
    counters = ("currentContract", "currentContractGlobal", "currentLevelGlobal", "currentContractLoop")
    before = {m: r.save()[m] for m in counters}
    r.play(QUIT_SECONDS, input_name="arena/contract0-quit")
    events = r.events()
    contract0_start(events)
    expect_in_order(events, [
        ("shooter_start", {"level_name": "desert_1"}),
        ("video_ads_available", {"ad_type": "interstitial", "placement": "skarrow"}),
        ("main_window", {"level_number": "11", "level_name": "level_11", "level_type": "sniper"}),
    ])
    arena = [i for i, (n, p) in enumerate(events) if n == "main_window" and p.get("level_type") == "shooter"]
    lobby = [i for i, (n, p) in enumerate(events) if n == "main_window" and p.get("level_name") == "level_11"]
    check(len(arena) == 1 and lobby[-1] > arena[0], "not back in the lobby after the arena")
    left = events[arena[0]:lobby[-1]]
    check(not named(left, "shooter_finish"), "a finish event on the way out")
    check(not named(left, "video_ads_watch") or named(left, "video_ads_watch")[0]["placement"] == "defeatquit",
          f"the interstitial's closing placement {named(left, 'video_ads_watch')}")
    check(len(named(events, "shooter_start")) == 1, "the contract was started again")
    after = r.save()
    check({m: after[m] for m in counters} == before, f"contract counters {after}, before {before}")
    r.pin(QUIT_SECONDS * 60, PINS["contract0-quit"])


QUIT_SECONDS = 80


# Frames are pinned in each run; the state hashes here, re-pinned with the commit that moves them.
PINS = {
    "contract0-win": "273ddf815e440d63",
    "contract0-lose": "ca32b6afd473e5a5",
    "contract0-quit": "4c9326f10e57e983",
}
def contract0_agree_window(r):
    # The stick's first walk through room 0.
    agree(r, 12, input_name="arena/contract0-win")


def contract0_dev_tools_agree_window(r):
    # The developer window open from the start and never touched: the stick's presses under it
    # are the game's, as headless (the second walk's press is where it took the first one's drag).
    agree(r, 17, input_name="arena/contract0-win", window_extra=("--dev-tools",))


RUNS = {
    "contract0-win": contract0_win,
    "contract0-lose": contract0_lose,
    "contract0-quit": contract0_quit,
    "contract0-win-window": contract0_win_window,
    "contract0-agree-window": contract0_agree_window,
    "contract0-dev-tools-agree-window": contract0_dev_tools_agree_window,
}


if __name__ == "__main__":
    sys.exit(campaign_runs.main(RUNS, "arena2_runs.py", run_class=ArenaRun))
