#!/usr/bin/env python3
"""End-to-end runs of the deathmatch through the real program: a player at level 15 (the daily
reward claimed today, no challenge popup due, the deathmatch's record open from 15, ads filled)
starts the game with remote configuration turning the mode on, opens the lobby's challenge window
and starts the deathmatch slot (tests/data/deathmatch/*.input, opening like
tests/data/first-start.input).

    deathmatch_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN [--png-check PNG_CHECK]

Other runner files build on this one: `DeathmatchRun` seeds the folder and passes the options,
`ENTRY_INPUT` is the input's opening and `entered(r)` checks the way in.

A pinned hash that moves means some behaviour changed: look at what changed, then re-pin with the
new value and say in the commit which behaviour moved it.
"""
import json
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import campaign_runs  # noqa: E402
from campaign_runs import Run, agree, check, expect_in_order, expect_pixels, named  # noqa: E402

NOW = "2026-03-02T09:00:00Z"
CLAIMED_TODAY = {"LastClaimDate": {"string": "2026-03-02T00:00:00.0000000+00:00"}}
# The level-15 player: the arena's and the deathmatch's popups already shown, the curve bullet's
# due at 16, the deathmatch's first record open from 15; some money to see it stay put.
LEVEL15 = {"currLevel": 15, "money": 250, "ShowPopanChalengeData": [
    {"_showPopanInLevel": 16, "_typeChalenge": 1, "ShowedFirst": False, "OlderPopap": False},
    {"_showPopanInLevel": 11, "_typeChalenge": 2, "ShowedFirst": True, "OlderPopap": False},
    {"_showPopanInLevel": 20, "_typeChalenge": 3, "ShowedFirst": True, "OlderPopap": True}],
    "DeathMatchDataChalange": [{"LevelChalange": 0, "OpenLevel": 15, "TypeChalage": 3, "NameScreen": "empty"}]}

# The opening every deathmatch input starts with (copy it, times included): the first start's
# consent, the lobby's challenge button, the deathmatch slot's start; the match's scene from 7.47 s.
ENTRY_INPUT = """\
1.00  click  GDPRWindow(Clone)/Panel/AcceptButton
6.00  click  Canvas/RightButtons/Chalange_Button
7.00  click  Canvas/CHALANGE(Clone)/Body/Scroll/Viewport/Content/DeathMatch/Button_Start
"""

# The save members a match may change; the exit leaves all of them as they were.
MATCH_MEMBERS = ("money", "moneyGold", "currentIOLevel", "currentIOLevelGlobal", "currentIOLoop", "difficultyIO",
                 "DeathMatchDataChalange")


class DeathmatchRun(Run):
    """A run on the level-15 folder at a fixed clock with ads filled; the first play seeds the save
    and the preferences. `option` False plays without the remote option (the mode stays hidden)."""

    option = True

    def play(self, seconds, input_name=None, extra=(), window=None, no_input=False):
        if not (self.folder / "sniper_relase").exists():
            self.seed_save(LEVEL15)
            (self.folder / "prefs.json").write_text(json.dumps(CLAIMED_TODAY))
        extra = ("--now", NOW, "--utc-offset", "+00:00", "--ads-fill", "always",
                 *(("--remote-config", "death_match_on=true") if self.option else ()), *extra)
        return super().play(seconds, input_name=input_name, extra=extra, window=window, no_input=no_input)

    def missed_clicks(self):
        """The paths of the scripted clicks that found no active element (the program logs them
        and goes on), in input order."""
        return [line.rsplit(" at ", 1)[1].strip("'") for line in (self.tmp / "stderr.txt").read_text().splitlines()
                if "scripted click:" in line]

    def match_state(self):
        save = self.save()
        return {m: save.get(m) for m in MATCH_MEMBERS}


def entered(r, missed=()):
    """From the first start to the deathmatch slot's start: the lobby of level 15 with no popup,
    the full challenge window; every click of the input landed but the paths of `missed` (in
    input order). The events, for further checks."""
    events = r.events()
    expect_in_order(events, campaign_runs.TECHNICAL + [
        ("main_window", {"level_number": "15", "level_name": "level_15(boss)", "level_type": "sniper"}),
        ("challenges_window_open", {"level_number": "15", "type": "full"}),
    ])
    check(not [p for p in named(events, "challenges_window_open") if p.get("type") == "mini"],
          "a challenge popup was due at level 15")
    check(not named(events, "daily_reward_window"), "the daily reward window opened")
    check(r.missed_clicks() == list(missed), f"clicks that found nothing: {r.missed_clicks()}, expected {list(missed)}")
    return events


def deathmatch_ad_events(events):
    return [(n, p) for n, p in events if n.startswith("video_ads_") and p.get("placement") == "death_match"]


def exit_run(r):
    r.seed_save(LEVEL15)
    (r.folder / "prefs.json").write_text(json.dumps(CLAIMED_TODAY))
    before = r.match_state()
    first = dict(r.play(20, input_name="deathmatch/exit"))
    # The fade layer gone by 9 s and the start count by 10.5 s (the input's probes).
    events = entered(r, missed=["Canvas/Fade", "Canvas/Header/Start/Count"])
    # The confirm's fold back: the campaign's lobby again, no level started on the way.
    expect_in_order(events, [("challenges_window_open", {"type": "full"}),
                             ("main_window", {"level_number": "15", "level_name": "level_15(boss)"})])
    check(len(named(events, "main_window")) == 2, f"main_window {named(events, 'main_window')}")
    # The window stood the clock still from 13 s to the leave at 14 s: the lobby's game time is a
    # second behind the input's 14.47 s.
    back = r.times[len(events) - 1 - [n for n, _ in events][::-1].index("main_window")]
    check(13.3 < back < 13.7, f"back in the lobby at {back} s of game time, expected about 13.47 s")
    check(not named(events, "level_start"), "a campaign level started")
    check(not deathmatch_ad_events(events), f"deathmatch ad events {deathmatch_ad_events(events)}")
    after = r.match_state()
    check(after == before, f"the exit changed the save: {before} -> {after}")
    r.pin(1200, PINS["exit"])
    r.folder = r.tmp / "again"
    again = r.play(20, input_name="deathmatch/exit")
    check((again["frames"], again["hash"]) == (first["frames"], first["hash"]), f"a second run differs: {again}")


def timeout(r):
    r.seed_save(LEVEL15)
    (r.folder / "prefs.json").write_text(json.dumps(CLAIMED_TODAY))
    before = r.match_state()
    first = dict(r.play(75, input_name="deathmatch/timeout"))
    # The timer answered a click at 30 s; at 72 s the header is gone and the results layer is up.
    events = entered(r, missed=["Canvas/Header/Timer"])
    check(len(named(events, "main_window")) == 1, "the match left the scene before its claim")
    check(not deathmatch_ad_events(events), f"deathmatch ad events {deathmatch_ad_events(events)}")
    check(r.match_state() == before, f"the time-out paid before the claim: {before} -> {r.match_state()}")
    r.pin(4500, PINS["timeout"])
    r.folder = r.tmp / "again"
    again = r.play(75, input_name="deathmatch/timeout")
    check((again["frames"], again["hash"]) == (first["frames"], first["hash"]), f"a second run differs: {again}")


def timeout_window(r):
    # About 30 s into the match with the finger on the stick: the square from above with a cover
    # block at the left edge (the closing walls are still out of view), the hero with his name and
    # bar, the stick under the finger, "00:30" and the coin counter. The hero is looked for in a
    # band round the middle: the camera trails him by up to a metre as he runs.
    shot = r.tmp / "match.png"
    r.folder = r.tmp / "window"
    r.play(40, input_name="deathmatch/timeout", window=shot, extra=("--consent-region", "other"))
    expect_pixels(r, shot, "the square's floor", (0, 0, 540, 960), (140, 185, 95), 8, 300000)
    expect_pixels(r, shot, "the cover block's top", (0, 100, 100, 290), (118, 81, 47), 10, 6000)
    expect_pixels(r, shot, "the hero's coat (his cloth over its lower part)", (150, 420, 330, 520), (59, 108, 155), 30,
                  250)
    expect_pixels(r, shot, "the hero's health bar", (150, 395, 330, 430), (255, 48, 39), 20, 400)
    expect_pixels(r, shot, "the hero's name over his bar", (120, 378, 360, 405), (255, 255, 255), 40, 150)
    expect_pixels(r, shot, "the stick's handle under the finger", (165, 675, 235, 745), (246, 250, 243), 10, 2500)
    expect_pixels(r, shot, "the timer", (220, 35, 320, 75), (255, 255, 255), 30, 400)
    expect_pixels(r, shot, "the coin counter's coin", (10, 15, 50, 60), (255, 204, 0), 10, 1200)
    expect_pixels(r, shot, "the coin counter's count", (85, 25, 125, 52), (255, 255, 255), 30, 50)
    # Before the match, at the count's "1": the hero inside his shield's disc, the hint, "01:00".
    count = r.tmp / "count.png"
    r.folder = r.tmp / "count"
    r.play(9.6, input_name="deathmatch/timeout", window=count, extra=("--consent-region", "other"))
    # The shield's disc is seen through: its yellow over the floor, blended, nowhere solid.
    expect_pixels(r, count, "the floor through the shield", (200, 430, 340, 550), (200, 193, 46), 14, 4000)
    solid = campaign_runs.pixels(r, count, (200, 430, 340, 550), (255, 199, 0), 20)
    check(solid < 200, f"count.png: the shield is solid yellow over {solid} pixels")
    # The hero's cloth (his body's second material slot) over his coat: the skin's chequer.
    expect_pixels(r, count, "the hero's cloth", (240, 455, 300, 500), (204, 153, 102), 10, 150)
    expect_pixels(r, count, "the cloth's dark squares", (240, 455, 300, 500), (40, 40, 40), 10, 100)
    expect_pixels(r, count, "the count's 1", (240, 250, 300, 330), (255, 255, 255), 30, 300)
    expect_pixels(r, count, "the touch hint", (90, 625, 450, 660), (255, 255, 255), 30, 500)
    expect_pixels(r, count, "the timer", (220, 35, 320, 75), (255, 255, 255), 30, 400)


def walls_window(r):
    # At "00:01", 61.5 s into the match's scene (it loads at 7.47 s): the walls, drawn, have closed
    # from the floor's edge to about 10 m from the centre, the square halved. The hero, back at a
    # spawn point north-east of the centre, has the north wall's face ahead and the east wall's top
    # beside him, with open floor between.
    shot = r.tmp / "walls.png"
    r.folder = r.tmp / "window"
    r.play(69, input_name="deathmatch/timeout", window=shot, extra=("--consent-region", "other"))
    expect_pixels(r, shot, "the square's floor", (0, 270, 540, 960), (140, 185, 95), 8, 150000)
    expect_pixels(r, shot, "the north wall's face", (0, 120, 420, 270), (68, 52, 37), 10, 30000)
    expect_pixels(r, shot, "the east wall's top", (400, 300, 540, 960), (100, 77, 55), 10, 20000)


def coming_soon(r):
    # Without the remote option the challenge window shows the slot's "coming soon" in its
    # place: the start is not there to press and the player stays in the lobby.
    r.option = False
    r.play(7.5, input_name="deathmatch/exit")  # up to the exit input's first probe
    events = entered(r, missed=["Canvas/CHALANGE(Clone)/Body/Scroll/Viewport/Content/DeathMatch/Button_Start"])
    check(len(named(events, "main_window")) == 1, f"main_window {named(events, 'main_window')}")


# Frames are pinned in each run; the state hashes here, re-pinned with the commit that moves them.
PINS = {
    "exit": "ace422c691072c7b",
    "timeout": "5cefb1710b8d62eb",
}


def timeout_agree_window(r):
    # The match to the walls' closing: the stick and the fighters as headless.
    agree(r, 40, input_name="deathmatch/timeout")


RUNS = {
    "exit": exit_run,
    "timeout": timeout,
    "timeout-window": timeout_window,
    "timeout-agree-window": timeout_agree_window,
    "walls-window": walls_window,
    "coming-soon": coming_soon,
}


if __name__ == "__main__":
    sys.exit(campaign_runs.main(RUNS, "deathmatch_runs.py", run_class=DeathmatchRun))
