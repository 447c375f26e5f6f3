#!/usr/bin/env python3
"""End-to-end runs of the arena's fighting through the real program, on the level-11 player of
tests/app/arena_runs.py (ads filled): contract 0 fought through, won and claimed, and lost with
a revive after a rewarded ad and a retry (tests/data/arena/contract0-*.input).

    arena2_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN [--png-check PNG_CHECK]

A pinned hash that moves means some behaviour changed: look at what changed, then re-pin with the
new value and say in the commit which behaviour moved it.
"""
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import campaign_runs  # noqa: E402
from arena_runs import ArenaRun, contract0_start  # noqa: E402
from campaign_runs import check, expect_in_order, named  # noqa: E402

LEVEL_KEYS = {"level_number": "0", "level_name": "shooter_desert", "level_count": "1", "level_loop": "1",
              "level_type": "shooter"}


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


# Frames are pinned in each run; the state hashes here, re-pinned with the commit that moves them.
PINS = {
    "contract0-lose": "16d406789f9fdd80",
}

RUNS = {
    "contract0-lose": contract0_lose,
}


if __name__ == "__main__":
    sys.exit(campaign_runs.main(RUNS, "arena2_runs.py", run_class=ArenaRun))
