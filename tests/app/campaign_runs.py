#!/usr/bin/env python3
"""End-to-end runs of the campaign levels through the real program: each run starts `sniper
--headless` on a fresh data folder (a save seeded with `sniper-save load` where the run needs one)
with tests/data/<run>.input, whose first lines are the first-start steps, then checks the
analytics log, the save and the preferences, and pins the frame count and the state hash.

    campaign_runs.py SNIPER SNIPER_SAVE DATA RUN [--png-check PNG_CHECK]

A pinned hash that moves means some behaviour changed: look at what changed, then re-pin with
the new value and say in the commit which behaviour moved it. The "-window" runs play the same
input in the desktop program under Xvfb (exit 77 without xvfb-run) and check its screenshot.
"""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile


class Failure(Exception):
    pass


def check(cond, what):
    if not cond:
        raise Failure(what)


def popups_seen_at(level):
    """The challenge popups' records of a player who came up the campaign to `level`: the arena's
    popup (open from 11) was shown on the way; the curve bullet's (16) is left for the runs to show."""
    return [{"_showPopanInLevel": 16, "_typeChalenge": 1, "ShowedFirst": False, "OlderPopap": False},
            {"_showPopanInLevel": 11, "_typeChalenge": 2, "ShowedFirst": level >= 11, "OlderPopap": False},
            {"_showPopanInLevel": 20, "_typeChalenge": 3, "ShowedFirst": False, "OlderPopap": True}]


class Run:
    def __init__(self, sniper, save_tool, data, name, tmp):
        self.sniper, self.save_tool, self.data, self.name = sniper, save_tool, pathlib.Path(data), name
        self.tmp = pathlib.Path(tmp)
        self.folder = self.tmp / "data"
        self.summary = {}
        self.seed = None

    # ----- before the run -----
    def seed_save(self, members):
        """The save a player at that point has: the new-player record with `members` changed."""
        members = dict(members)
        if members.get("currLevel", 1) >= 11 and "ShowPopanChalengeData" not in members:
            members["ShowPopanChalengeData"] = popups_seen_at(members["currLevel"])
        self.folder.mkdir(parents=True, exist_ok=True)
        patch = self.tmp / "save.json"
        patch.write_text(json.dumps(members))
        subprocess.run([self.save_tool, "load", str(patch), str(self.folder / "sniper_relase")], check=True)

    # ----- the run -----
    def play(self, seconds, input_name=None, extra=(), window=None, no_input=False):
        name = input_name or self.name.replace("-window", "")
        if self.seed and not (self.folder / "sniper_relase").exists():
            self.seed_save(self.seed)
        # The services' hosts answer at once (a refused local port): a name lookup's time would
        # decide the frame the consent's region answer lands on, and so the whole run.
        args = [self.sniper, "--data-dir", str(self.folder), "--seconds", str(seconds),
                "--platform", str(self.data / "local-hosts.json"), *extra]
        if not no_input:
            args += ["--input", str(self.data / f"{name}.input")]
        env = dict(os.environ)
        if window:
            env["LIBGL_ALWAYS_SOFTWARE"] = "1"
            env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")
            args = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", *args, "--mute", "--screenshot", window]
        else:
            args.insert(1, "--headless")
        out = subprocess.run(args, capture_output=True, text=True, env=env)
        (self.tmp / "stderr.txt").write_text(out.stderr)
        check(out.returncode == 0, f"sniper exited {out.returncode}:\n{out.stderr[-3000:]}")
        line = out.stdout.strip().splitlines()[-1]
        self.summary = dict(part.split("=", 1) for part in line.split())
        return self.summary

    # ----- after the run -----
    def events(self):
        log = self.folder / "analytics.log"
        check(log.exists(), "no analytics.log")
        out = []
        self.times = []  # game time of each event
        for line in log.read_text().splitlines():
            e = json.loads(line)
            out.append((e["event"], {p["name"]: p["value"] for p in e["params"]}))
            self.times.append(e["time"])
        return out

    def save(self, file="sniper_relase"):
        out = subprocess.run([self.save_tool, "dump", str(self.folder / file)], capture_output=True,
                             text=True, check=True)
        return json.loads(out.stdout)

    def arcade_save(self):
        return self.save("arcede_relase")

    def prefs(self):
        """Key -> value; the file keeps each value under its kind ({"levelStart": {"string": "standart"}})."""
        typed = json.loads((self.folder / "prefs.json").read_text())
        return {k: next(iter(v.values())) if isinstance(v, dict) and len(v) == 1 else v for k, v in typed.items()}

    def pin(self, frames, state_hash):
        got = (int(self.summary["frames"]), self.summary["hash"])
        check(got == (frames, state_hash), f"pinned frames and hash moved: got {got}, pinned {(frames, state_hash)}")


def expect_in_order(events, wanted):
    """Each (name, {param: value}) of `wanted` appears after the one before it."""
    i = 0
    for name, params in wanted:
        while i < len(events) and not (events[i][0] == name and
                                       all(events[i][1].get(k) == v for k, v in params.items())):
            i += 1
        check(i < len(events), f"no '{name}' with {params} after the events before it;\nlog: "
              + "\n".join(f"  {n} {p}" for n, p in events))
        i += 1


def named(events, name):
    return [p for n, p in events if n == name]


TECHNICAL = [("technical", {"step_name": s}) for s in
             ("01_startgame", "02_startquillon", "03_startloadlevel", "04_endloadlevel")]


# ----- the runs -----

def common_level1_start(events):
    expect_in_order(events, TECHNICAL + [
        ("main_window", {"level_number": "1", "level_name": "level_1", "level_loop": "1", "level_type": "sniper"}),
        ("level_start", {"level_type": "normal", "level_count": "1"}),
    ])


def level1_win(r):
    r.play(26)
    events = r.events()
    common_level1_start(events)
    expect_in_order(events, [
        ("level_start", {}),
        ("level_finish", {"result": "win", "progress": "100", "continue": "0"}),
        ("result_window", {"result": "normal"}),
        ("soft_currency", {"category": "win", "item_id": "level", "value": "140"}),
        ("main_window", {"level_number": "2", "level_name": "level_2"}),
    ])
    reward = named(events, "result_window")[0]
    check(int(reward["level_reward"]) + int(reward["headshot_bonus"]) == 140, f"result_window {reward}")
    save = r.save()
    for member, value in (("currLevel", 2), ("money", 140), ("multiMoney", 5.5)):
        check(save[member] == value, f"{member} {save[member]}, expected {value}")
    waiting = {w["Type"]: w["Val"] for w in r.arcade_save()["SaveResursToWin"]}
    check(waiting == {4: 3, 5: 50, 6: 1}, f"the arcade's waiting win {waiting}")  # arcadeMoney, mainMoney, MoneyCoin
    r.pin(1560, PINS["level1-win"])


def agree(r, seconds, input_name=None, prepare=None, window_extra=()):
    """The same input headless and in the window, each on a fresh folder (`prepare(r)` seeds one where
    the run's own play does not), end on the same frame and state hash; both in a region without a
    consent form, as every window run."""
    got = {}
    for mode in ("headless", "window"):
        r.folder = r.tmp / mode
        r.folder.mkdir(parents=True, exist_ok=True)
        if prepare:
            prepare(r)
        shot = r.tmp / "window.png" if mode == "window" else None
        summary = r.play(seconds, input_name=input_name, window=shot,
                         extra=("--consent-region", "other", *(window_extra if shot else ())))
        got[mode] = (int(summary["frames"]), summary["hash"])
    check(got["window"] == got["headless"],
          f"the window ended on {got['window']}, the headless run on {got['headless']} (frames, state hash)")


def level1_win_window(r):
    agree(r, 26)


def level15_agree_window(r):
    # Past the alarm: the drags that aim at the boss's bandits land where the headless ones do.
    r.seed = {"currLevel": 15}
    agree(r, 8, input_name="level15-boss")


def window(r, name, seconds, input_name=None, no_input=False):
    """The desktop program under Xvfb on a folder of its own, ending at `seconds`; its screenshot's path."""
    shot = r.tmp / f"{name}.png"
    r.folder = r.tmp / name
    r.folder.mkdir(parents=True, exist_ok=True)
    if r.seed:
        r.seed_save(r.seed)
    r.play(seconds, input_name=input_name, no_input=no_input, window=shot, extra=("--consent-region", "other"))
    return shot


def pixels(r, shot, box, colour, tol):
    """How many pixels of `box` (x0, y0, x1, y1, top-left origin) are within `tol` of `colour`."""
    out = subprocess.run([r.png_check, str(shot), "count", *map(str, box), *map(str, colour), str(tol)],
                         capture_output=True, text=True, check=True)
    return int(out.stdout)


def expect_pixels(r, shot, what, box, colour, tol, at_least):
    n = pixels(r, shot, box, colour, tol)
    check(n >= at_least, f"{shot.name}: {what}: {n} pixels of {colour} in {box}, expected {at_least} or more")


def level1_screens_window(r):
    # The lobby: the wanted strip's poster, "CONTRACT 1" and the money counter.
    lobby = window(r, "lobby", 6, input_name="first-start")
    expect_pixels(r, lobby, "the wanted poster", (45, 150, 495, 370), (232, 217, 181), 6, 60000)
    # The poster's camera picture of the level's target (its body and hat) in the portrait.
    expect_pixels(r, lobby, "the target's body on the poster", (60, 195, 145, 315), (90, 110, 160), 12, 1500)
    expect_pixels(r, lobby, "the target's hat on the poster", (60, 195, 145, 315), (78, 52, 46), 12, 900)
    expect_pixels(r, lobby, "the contract line", (100, 225, 440, 265), (160, 140, 110), 40, 500)
    expect_pixels(r, lobby, "the money counter's coin", (30, 22, 65, 57), (255, 204, 0), 10, 800)
    # The win window: the world picture, the "+" rewards, "HEADSHOT" and the claim button.
    win = window(r, "win", 16.5, input_name="level1-win")
    expect_pixels(r, win, "the world picture", (45, 145, 495, 285), (143, 191, 90), 10, 40000)
    expect_pixels(r, win, "the rewards' texts", (55, 410, 335, 450), (255, 255, 255), 20, 200)
    expect_pixels(r, win, "the HEADSHOT label", (220, 330, 320, 348), (240, 240, 240), 60, 100)
    expect_pixels(r, win, "CLAIM_Button", (160, 733, 380, 807), (52, 199, 89), 10, 10000)


def level1_aim_window(r):
    # Through the scope while the finger is still down: the bandit's head in the cross, "0/2".
    scope = window(r, "scope", 5.7, input_name="level1-aim")
    expect_pixels(r, scope, "the bandit's head in the cross", (180, 420, 360, 580), (25, 33, 36), 12, 4000)
    expect_pixels(r, scope, "the counter's text", (135, 73, 255, 128), (255, 255, 255), 30, 80)
    expect_pixels(r, scope, "the hero's health bar", (140, 860, 400, 900), (217, 38, 31), 20, 3000)
    expect_pixels(r, scope, "the exit button's X", (20, 20, 70, 70), (255, 255, 255), 30, 25)


def level1_recoil_window(r):
    # A recoil frame of the first shot: the shake has pushed the scope graphic (its tint and the
    # muzzle flash) off its place, so a screen edge shows a strip of the world it no longer covers.
    shot = window(r, "recoil", 5.8, input_name="level1-aim")
    check(scope_edge_rows(r, shot) > 0, f"{shot.name}: the scope graphic did not shake")


def scope_edge_rows(r, shot):
    """Rows of the plain ground where the outermost column on the left or right differs from the
    column 4 pixels in: the edge the shaken scope graphic left uncovered."""
    def at(x, y):
        out = subprocess.run([r.png_check, str(shot), "at", str(x), str(y)], capture_output=True, text=True, check=True)
        return [int(v) for v in out.stdout.split()]
    rows = 0
    for y in (600, 700, 800):
        for edge, inner in ((0, 4), (539, 535)):
            if max(abs(a - b) for a, b in zip(at(edge, y), at(inner, y))) > 12:
                rows += 1
    return rows


def level1_alarm_scope_window(r):
    # After the alarm the second aim is held while the exposure ring fills: the ring is drawn round
    # the aim point, never over it.
    shot = window(r, "alarm-scope", 10.0, input_name="level1-alarm-aim")
    centre = pixels(r, shot, (255, 465, 285, 495), (255, 77, 51), 70)
    check(centre <= 20, f"{shot.name}: {centre} red-orange pixels over the aim point")
    expect_pixels(r, shot, "the exposure ring", (200, 400, 340, 560), (255, 77, 51), 70, 300)


def level15_boss_window(r):
    # A player at level 15 starting the game: level_15(boss)'s lobby, the boss and his bandits in view
    # (the daily reward window that opened with it closed by the back key at 4.6 s).
    r.seed = {"currLevel": 15}
    lobby = window(r, "lobby", 5.2, input_name="level15-boss")
    expect_pixels(r, lobby, "the wanted poster", (45, 150, 495, 370), (232, 217, 181), 6, 60000)
    # The poster shows this level's target, the boss: his red body and round head.
    expect_pixels(r, lobby, "the boss's body on the poster", (60, 195, 145, 315), (150, 30, 30), 12, 1500)
    expect_pixels(r, lobby, "the boss's head on the poster", (60, 195, 145, 315), (78, 52, 46), 12, 700)
    expect_pixels(r, lobby, "the poster's BOSS", (230, 205, 310, 235), (255, 60, 49), 30, 150)
    expect_pixels(r, lobby, "the boss", (240, 440, 300, 500), (212, 214, 215), 12, 100)
    expect_pixels(r, lobby, "his bandits", (100, 440, 440, 560), (38, 50, 56), 12, 1500)
    # The sun's shadows: under each of them the ground is in shade (the ambient light alone), a
    # little to the side of each it is lit.
    shade, people = (28, 31, 18), (("the boss", (220, 490, 280, 510), 150),
                                   ("the left bandit", (160, 480, 220, 490), 50),
                                   ("the middle bandit", (160, 530, 220, 550), 250),
                                   ("the right bandit", (340, 510, 370, 530), 120))
    for who, (x0, y0, x1, y1), at_least in people:
        expect_pixels(r, lobby, f"the shadow under {who}", (x0, y0, x1, y1), shade, 6, at_least)
        beside = pixels(r, lobby, (x1 + 30, y0, x1 + 30 + x1 - x0, y1), shade, 6)
        check(beside < at_least // 5, f"lobby.png: the ground beside {who} is in shade too ({beside} pixels)")
    # After the alarm, on the boss at his first point: his skin, a bandit at his crate.
    alarm = window(r, "alarm", 7.2, input_name="level15-boss")
    expect_pixels(r, alarm, "the boss's skin", (300, 480, 420, 580), (102, 26, 25), 30, 300)
    expect_pixels(r, alarm, "a crate with its bandit", (200, 550, 300, 620), (73, 50, 26), 20, 1000)


def level10_defence_window(r):
    # After the alarm, through the scope on the first pack: a civilian by its shelter, the friends' bar.
    r.seed = {"currLevel": 10}
    shot = window(r, "alarm", 8.5, input_name="level10-defence")
    expect_pixels(r, shot, "a civilian by the shelter", (300, 500, 540, 760), (60, 81, 163), 25, 2000)
    expect_pixels(r, shot, "the shelter", (420, 570, 540, 690), (92, 72, 64), 20, 1000)
    expect_pixels(r, shot, "the friends' bar", (355, 55, 390, 90), (52, 199, 89), 10, 200)


def level1_aim(r):
    r.play(7)
    events = r.events()
    common_level1_start(events)
    check(len(named(events, "level_start")) == 1, "level_start sent more than once")
    # At the press (5.2917 s of the input, the frame ending at 5.30 s), not at the release.
    at = r.times[[n for n, _ in events].index("level_start")]
    check(abs(at - 5.30) < 0.02, f"level_start at {at} s, the press was at 5.29 s")
    check(r.prefs().get("levelStart") == "standart", f"levelStart {r.prefs().get('levelStart')}")


def level1_lose(r):
    r.play(46)
    events = r.events()
    common_level1_start(events)
    expect_in_order(events, [
        ("level_start", {}),
        ("level_finish", {"result": "lose_kill", "hero_health": "0"}),
        ("main_window", {"level_number": "1", "level_name": "level_1", "level_loop": "2"}),
    ])
    finish = named(events, "level_finish")
    check(len(finish) == 1, f"{len(finish)} level_finish events")
    r.pin(2760, PINS["level1-lose"])


def level1_quit(r):
    r.play(7)
    check(not named(r.events(), "level_finish"), "a level_finish before the game was closed")
    (r.folder / "analytics.log").write_text("")
    r.play(7, input_name=None, no_input=True)
    events = r.events()
    finish = named(events, "level_finish")
    check(len(finish) == 1, f"{len(finish)} level_finish events in the next run")
    want = {"result": "game_closed", "progress": "50", "hero_health": "100", "time": "0", "level_count": "1"}
    check(all(finish[0].get(k) == v for k, v in want.items()), f"level_finish {finish[0]}, expected {want}")


def skins(levels):
    """Save.HeroSkinsData with skin id at `levels[id]` (owned) and the rest at 1, unowned but skin 1;
    each skin's perks as its asset lists them, open from their opening level."""
    assets = pathlib.Path(__file__).resolve().parents[2] / "content" / "resources" / "ScriptableObjects" / "HeroSkin"
    out = []
    for id in range(1, 13):
        fields = json.loads((assets / f"HeroSkin_{id}.asset.json").read_text())["fields"]
        level = levels.get(id, 1)
        perks = [{"Level": 1, "Open": p["OnLevelOpening"] <= level and id in levels, "StartValue": float(p["StartValue"]),
                  "OnLevelOpening": p["OnLevelOpening"], "NeedGoldToUpgradeStart": 2,
                  "NeedGoldToUpgradePerLevel": 2, "PerkType": p["PerkType"]} for p in fields.get("Perks", [])]
        out.append({"Id": id, "Level": level, "Open": id == 1 or id in levels, "Perks": perks})
    return out


# A player at level 5 who has levelled skin 1 to 2, as the shop tutorial leaves him: the tutorial
# does not come again and the sniper camera is free.
SHOP_TUTORIAL_DONE = {"HeroSkinsData": skins({1: 2})}


def level5_wave(r):
    r.seed_save({"currLevel": 5, "multiMoney": 5, **SHOP_TUTORIAL_DONE})
    first = dict(r.play(32))
    events = r.events()
    expect_in_order(events, TECHNICAL + [
        ("main_window", {"level_number": "5", "level_name": "level_5"}),
        ("level_start", {}),
        ("level_finish", {"result": "win", "progress": "100"}),
    ])
    save = r.save()
    check(save["currLevel"] == 6, f"currLevel {save['currLevel']}")
    check(save["money"] == 0, f"money {save['money']}: the reward waits for the claim")
    r.pin(1920, PINS["level5-wave"])
    # The same again on a fresh folder: the same frames and state.
    r.folder = r.tmp / "again"
    r.seed_save({"currLevel": 5, "multiMoney": 5, **SHOP_TUTORIAL_DONE})
    again = r.play(32)
    check((again["frames"], again["hash"]) == (first["frames"], first["hash"]), f"a second run differs: {again}")


def level15_boss(r):
    r.seed_save({"currLevel": 15})
    before = r.save()
    r.play(20)
    events = r.events()
    expect_in_order(events, TECHNICAL + [
        ("main_window", {"level_number": "15", "level_name": "level_15(boss)"}),
        ("level_start", {"level_type": "boss"}),
        ("level_finish", {"result": "win", "level_type": "boss"}),
    ])
    save = r.save()
    check(save["currLevel"] == 16, f"currLevel {save['currLevel']}")
    grown = save["LevelHpSystem"]["AllTypes"]
    check(before.get("LevelHpSystem") is None and all(t["CurrLevel"] > 0 for t in grown),
          f"the hit-point records did not grow: {grown}")
    r.pin(1200, PINS["level15-boss"])


def level2_civil(r):
    r.seed_save({"currLevel": 2})
    r.play(20)
    events = r.events()
    expect_in_order(events, TECHNICAL + [
        ("main_window", {"level_number": "2", "level_loop": "1"}),
        ("level_start", {}),
        ("level_finish", {"result": "lose_civil"}),
        ("main_window", {"level_number": "2", "level_loop": "2"}),
    ])
    r.pin(1200, PINS["level2-civil"])


def level10_defence(r):
    r.seed_save({"currLevel": 10})
    r.play(19)
    events = r.events()
    expect_in_order(events, TECHNICAL + [
        ("main_window", {"level_number": "10"}),
        ("level_start", {}),
        ("level_finish", {"result": "win", "progress": "100"}),
    ])
    check(r.save()["currLevel"] == 11, "currLevel")
    r.pin(1140, PINS["level10-defence"])


def level1_shell(r):
    r.play(10)
    check(r.save()["musucEnable"] is False, "the sound switch was not saved off")
    check(not named(r.events(), "level_start"), "the lobby's buttons started the level")


def level5_cards_window(r):
    # Level 5's win window: its three cards are pink, on the card reward and on the card counter
    # at the top; the touch hint stays hidden behind the window.
    r.seed = {"currLevel": 5, "multiMoney": 5, **SHOP_TUTORIAL_DONE}
    win = window(r, "win", 30, input_name="level5-wave")
    pink = (235, 100, 170)
    expect_pixels(r, win, "the pink card of the reward", (240, 485, 300, 550), pink, 20, 1500)
    expect_pixels(r, win, "the pink card of the counter", (200, 15, 245, 65), pink, 20, 1000)
    # The dimmed ground where the hint's words would darken it.
    expect_pixels(r, win, "no touch hint behind the window", (80, 700, 460, 730), (38, 40, 36), 5, 10000)


# Frames are pinned in each run; the state hashes here, re-pinned with the commit that moves them.
PINS = {
    "level1-win": "4f23b422ceea6f2a",
    "level1-lose": "6f951af29a66aba4",
    "level5-wave": "3b19b23f58d681cf",
    "level15-boss": "4847a3b76a03c689",
    "level2-civil": "5c39659f6847a022",
    "level10-defence": "03e09d89c7f90808",
}

RUNS = {
    "level1-screens-window": level1_screens_window,
    "level1-aim-window": level1_aim_window,
    "level1-recoil-window": level1_recoil_window,
    "level1-alarm-scope-window": level1_alarm_scope_window,
    "level15-boss-window": level15_boss_window,
    "level10-defence-window": level10_defence_window,
    "level5-cards-window": level5_cards_window,
    "level5-wave": level5_wave,
    "level15-boss": level15_boss,
    "level2-civil": level2_civil,
    "level10-defence": level10_defence,
    "level1-shell": level1_shell,
    "level1-win": level1_win,
    "level1-win-window": level1_win_window,
    "level15-agree-window": level15_agree_window,
    "level1-aim": level1_aim,
    "level1-lose": level1_lose,
    "level1-quit": level1_quit,
}


def main(runs=None, program="campaign_runs.py", data_folder=None, argv=None, run_class=None):
    """Plays the run named on the command line (SNIPER SNIPER_SAVE DATA RUN [--png-check PNG_CHECK])
    from `runs` (this file's by default; the other runner files call it with theirs), with the data
    folder's `data_folder` as the run's data; exit status 0, 1 (failed), 2 (no such run) or 77 (no Xvfb).
    `--list` names the runs, one a line (CMake registers a test for each); `run_class` is the runner
    file's own Run."""
    runs = RUNS if runs is None else runs
    args = list(sys.argv[1:] if argv is None else argv)
    if args == ["--list"]:
        print("\n".join(runs))
        return 0
    png_check = None
    if "--png-check" in args:
        i = args.index("--png-check")
        png_check = args[i + 1]
        del args[i:i + 2]
    sniper, save_tool, data, name = args
    if name not in runs:
        print(f"{program}: no run named {name}", file=sys.stderr)
        return 2
    if name.endswith("-window") and not shutil.which("xvfb-run"):
        print("SKIPPED: xvfb-run is not installed (scripts/deps installs xvfb and xauth)")
        return 77
    tmp = tempfile.mkdtemp(prefix=name + "-")
    try:
        run = (run_class or Run)(sniper, save_tool, pathlib.Path(data) / data_folder if data_folder else data,
                                 name, tmp)
        run.png_check = png_check
        runs[name](run)
    except Failure as e:
        print(f"FAIL {name}: {e}\n(kept {tmp})")
        return 1
    if os.environ.get("SNIPER_KEEP_RUNS"):
        print(f"(kept {tmp})")  # to open its screenshots and logs
    else:
        shutil.rmtree(tmp)
    print(f"{name} ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
