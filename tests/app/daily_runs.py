#!/usr/bin/env python3
"""End-to-end runs of the daily reward and the league through the real program: one data folder
with a save at level 7 (seeded with `sniper-save load`), played on 2026-03-02, 03-03 and 03-06 at
09:00 UTC with the device at +00:00 (tests/data/daily/daily-day1.input, daily-day2.input,
daily-day4.input). Each run plays the days before it, checks its own day and pins frames and
state hash of every day. The "-window" runs play the same days in the desktop program under Xvfb
and check the screenshot.

    daily_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN [--png-check PNG_CHECK]

The runs' platform file (tests/data/daily/local-hosts.json) gives the league a key of their own,
so the league file can be opened here with openssl, and the device no network: a refused request
still answers from its thread, and on a day after the first the frame it landed on moved the run.
"""
import json
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import campaign_runs  # noqa: E402
from campaign_runs import check, expect_pixels, pixels  # noqa: E402

LEAGUE_KEY = "DailyRunsLeagueKey2026"  # tests/data/daily/local-hosts.json
LEAGUE_IV = b"SnipLeagueFileIV"  # the league file format's fixed IV

DAYS = {  # run -> (--now, seconds)
    "daily-day1": ("2026-03-02T09:00:00Z", 12),
    "daily-day2": ("2026-03-03T09:00:00Z", 12),
    "daily-day4": ("2026-03-06T09:00:00Z", 15),
}
ORDER = ["daily-day1", "daily-day2", "daily-day4"]

PINS = {  # day -> (frames, state hash)
    "daily-day1": (720, "22f307fbc74986d5"),
    "daily-day2": (720, "7596637841989010"),
    "daily-day4": (900, "a462ec6e1102b939"),
}

START = {"currLevel": 7}


def play_day(r, day, window=None, seconds=None):
    now, length = DAYS[day]
    r.play(seconds or length, input_name=day, window=window,
           extra=("--now", now, "--utc-offset", "+00:00") + (("--consent-region", "other") if window else ()))
    # Every click of the day's windows found its element: each window was open when its turn came.
    log = (r.tmp / "stderr.txt").read_text()
    for window_name in ("DAYLY_REW_Canvas", "LeaderboardCanvasPrefab"):
        check(f"no active element of a screen-space canvas at '{window_name}" not in log
              and f"at 'Canvas/{window_name}" not in log, f"{day}: a click on {window_name} found nothing")
    return r.summary


def league_file(r):
    key = LEAGUE_KEY.ljust(32).encode().hex()
    out = subprocess.run(["openssl", "enc", "-d", "-aes-256-cbc", "-a", "-A", "-K", key, "-iv", LEAGUE_IV.hex(),
                          "-in", str(r.folder / "leaderboard")], capture_output=True, check=True)
    return json.loads(out.stdout)


def claimed(save):
    return [d["IsClaimed"] for d in save["DailyRewardsDate"]["Days"]]


def cards(save):
    c = save["Cards"]
    return c["_blue"], c["_yellow"], c["_pink"]


def no_key_in_logs(r):
    for f in list(r.folder.glob("*.log")) + [r.tmp / "stderr.txt"]:
        check(LEAGUE_KEY not in f.read_text(errors="replace"), f"{f.name} shows the league key")


def check_day1(r):
    save = r.save()
    check(claimed(save) == [True] + [False] * 6, f"claimed {claimed(save)}")
    check((save["money"], save["moneyGold"], cards(save)) == (500, 0, (0, 0, 0)),
          f"money {save['money']}, gold {save['moneyGold']}, cards {cards(save)}")
    check(r.prefs().get("LastClaimDate") == "2026-03-02T00:00:00.0000000+00:00", f"prefs {r.prefs()}")
    league = league_file(r)
    check(league["league"] == 0 and len(league["playersList"]) == 20, f"league {league['league']}")
    check(league["seasonStartDate"].startswith("2026-03-02T09:00"), f"start {league['seasonStartDate']}")
    check(league["seasonEndDate"] == "2026-03-05T00:00:00.0000000+00:00", f"end {league['seasonEndDate']}")
    check(league["playerName"].startswith("Player") and len(league["playerName"]) == 13, league["playerName"])
    no_key_in_logs(r)
    return league


def check_day2(r):
    save = r.save()
    check(claimed(save) == [True, True] + [False] * 5, f"claimed {claimed(save)}")
    check((save["money"], save["moneyGold"], cards(save)) == (500, 5, (0, 0, 0)),
          f"money {save['money']}, gold {save['moneyGold']}, cards {cards(save)}")
    check(r.prefs().get("LastClaimDate") == "2026-03-03T00:00:00.0000000+00:00", f"prefs {r.prefs()}")


def check_day4(r, first_season):
    save = r.save()
    check(claimed(save) == [True, True, True] + [False] * 4, f"claimed {claimed(save)}")
    # Day 1 500, day 2 5 gold, day 3 two cards of each colour; the season's eleventh place or
    # lower pays 1 x xValue (140) and no gold.
    check((save["money"], save["moneyGold"], cards(save)) == (640, 5, (2, 2, 2)),
          f"money {save['money']}, gold {save['moneyGold']}, cards {cards(save)}")
    check(r.prefs().get("LastClaimDate") == "2026-03-06T00:00:00.0000000+00:00", f"prefs {r.prefs()}")
    league = league_file(r)
    check(league["league"] == 0 and league["xValue"] == 140 and len(league["playersList"]) == 20,
          f"league {league['league']}, xValue {league['xValue']}, {len(league['playersList'])} players")
    check(league["seasonStartDate"].startswith("2026-03-06T"), f"start {league['seasonStartDate']}")
    check(league["seasonEndDate"] == "2026-03-09T00:00:00.0000000+00:00", f"end {league['seasonEndDate']}")
    check(league["playerName"] == first_season["playerName"], "the player's league name changed")
    check(not (r.folder / "leaderboard.bad").exists(), "a sound league file was set aside")
    mine = [p for p in league["playersList"] if p["isMainPlayer"]]
    check(len(mine) == 1 and mine[0]["score"] == 0, f"the player's new-season row {mine}")
    no_key_in_logs(r)


def days(r, upto):
    """Plays the days up to `upto` on one folder; each day's checks, then its pin."""
    r.seed = START
    first = None
    for day in ORDER[:ORDER.index(upto) + 1]:
        play_day(r, day)
        if day == "daily-day1":
            first = check_day1(r)
        elif day == "daily-day2":
            check_day2(r)
        else:
            check_day4(r, first)
        got = (int(r.summary["frames"]), r.summary["hash"])
        check(got == PINS[day], f"{day}: pinned frames and hash moved: got {got}, pinned {PINS[day]}")


def daily_day1(r):
    days(r, "daily-day1")


def daily_day2(r):
    days(r, "daily-day2")


def daily_day4(r):
    days(r, "daily-day4")


def daily_window(r):
    # Day 1 claimed the day before: the window that opens by itself on 03-03 shows slot 1 claimed
    # (dark), slot 2 current (its green button and the highlight) and the green claim button.
    r.seed = START
    play_day(r, "daily-day1")
    shot = r.tmp / "daily.png"
    r.folder.mkdir(parents=True, exist_ok=True)
    play_day(r, "daily-day2", window=shot, seconds=4.8)
    expect_pixels(r, shot, "slot 1 claimed, its button dark", (45, 240, 175, 360), (37, 48, 50), 6, 5000)
    expect_pixels(r, shot, "slot 2 current, its button shown", (205, 240, 335, 360), (71, 137, 94), 6, 5000)
    expect_pixels(r, shot, "slot 2's header in the current colour", (205, 205, 335, 230), (175, 186, 74), 8, 1500)
    expect_pixels(r, shot, "slot 3 still to come", (365, 240, 495, 360), (56, 61, 76), 4, 5000)
    expect_pixels(r, shot, "CLAIM_Button", (150, 770, 390, 830), (51, 199, 89), 8, 8000)


def league_window(r):
    # On 03-06, back after the season's end: the season popup over the lobby with the eleventh
    # place's chest and the money block alone, before the plain claim.
    r.seed = START
    play_day(r, "daily-day1")
    play_day(r, "daily-day2")
    shot = r.tmp / "popup.png"
    play_day(r, "daily-day4", window=shot, seconds=4.8)
    expect_pixels(r, shot, "this league's logo (bronze)", (85, 262, 205, 300), (205, 127, 50), 10, 3000)
    expect_pixels(r, shot, "the promotion line", (70, 395, 470, 425), (255, 255, 255), 40, 600)
    expect_pixels(r, shot, "the third chest", (215, 470, 325, 565), (170, 110, 60), 8, 5000)
    expect_pixels(r, shot, "the money block's +140, moved to the middle", (255, 600, 330, 632), (255, 255, 255), 40,
                  120)
    expect_pixels(r, shot, "the plain claim", (65, 695, 255, 765), (51, 199, 89), 8, 9000)


def league_table_window(r):
    # The day after the first: the footer's league tab opens the table with its rows, the player's
    # row highlighted, and the season's time left (to 03-05 00:00: 38 h and some minutes).
    r.seed = START
    play_day(r, "daily-day1")
    shot = r.tmp / "table.png"
    now = DAYS["daily-day2"][0]
    r.play(10.5, input_name="league-table", window=shot,
           extra=("--now", now, "--utc-offset", "+00:00", "--consent-region", "other"))
    check("FOOTER_BTN(Clone)/Bar/View/Button_4" not in (r.tmp / "stderr.txt").read_text(), "no league tab to tap")
    expect_pixels(r, shot, "the league's logo (bronze)", (40, 90, 120, 165), (205, 127, 50), 10, 3000)
    expect_pixels(r, shot, "BRONZE LEAGUE", (150, 105, 410, 135), (255, 255, 255), 40, 800)
    expect_pixels(r, shot, "the season's timer", (140, 182, 420, 208), (255, 204, 77), 40, 500)
    expect_pixels(r, shot, "the promotion divider under the top ten", (35, 317, 505, 338), (76, 204, 102), 12, 8000)
    expect_pixels(r, shot, "the player's row highlighted, scrolled to", (35, 350, 85, 412), (255, 255, 255), 4, 2500)
    expect_pixels(r, shot, "the rows below it", (35, 430, 505, 495), (219, 201, 163), 8, 15000)


def daily_back_window(r):
    # The back key closes the idle window: the lobby with its daily button again, the day unclaimed.
    r.seed = START
    play_day(r, "daily-day1")
    shot = r.tmp / "back.png"
    r.play(6.5, input_name="daily-back", window=shot,
           extra=("--now", DAYS["daily-day2"][0], "--utc-offset", "+00:00", "--consent-region", "other"))
    expect_pixels(r, shot, "the lobby's daily button", (15, 380, 95, 460), (52, 199, 89), 10, 4000)
    check(pixels(r, shot, (150, 770, 390, 830), (51, 199, 89), 8) < 500, "the daily window is still up")
    check(claimed(r.save()) == [True] + [False] * 6, f"claimed {claimed(r.save())}")


RUNS = {
    "daily-day1": daily_day1,
    "daily-day2": daily_day2,
    "daily-day4": daily_day4,
    "daily-window": daily_window,
    "league-window": league_window,
    "daily-back-window": daily_back_window,
    "league-table-window": league_table_window,
}


if __name__ == "__main__":
    sys.exit(campaign_runs.main(RUNS, "daily_runs.py", "daily"))
