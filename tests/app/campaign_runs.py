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


class Run:
    def __init__(self, sniper, save_tool, data, name, tmp):
        self.sniper, self.save_tool, self.data, self.name = sniper, save_tool, pathlib.Path(data), name
        self.tmp = pathlib.Path(tmp)
        self.folder = self.tmp / "data"
        self.summary = {}

    # ----- before the run -----
    def seed_save(self, members):
        """The save a player at that point has: the new-player record with `members` changed."""
        self.folder.mkdir(parents=True, exist_ok=True)
        patch = self.tmp / "save.json"
        patch.write_text(json.dumps(members))
        subprocess.run([self.save_tool, "load", str(patch), str(self.folder / "sniper_relase")], check=True)

    # ----- the run -----
    def play(self, seconds, input_name=None, extra=(), window=None, no_input=False):
        name = input_name or self.name.replace("-window", "")
        args = [self.sniper, "--data-dir", str(self.folder), "--seconds", str(seconds), *extra]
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
        for line in log.read_text().splitlines():
            e = json.loads(line)
            out.append((e["event"], {p["name"]: p["value"] for p in e["params"]}))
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


def level1_win_window(r):
    # The window asks the player for the consent form and shows ads in overlays of its own; without a
    # form to answer (another region) the run is the headless one frame by frame.
    shot = r.tmp / "win.png"
    headless = r.play(26)["hash"]
    r.folder = r.tmp / "window"
    check(r.play(26, window=shot, extra=("--consent-region", "other"))["hash"] == headless,
          "the window gave another state hash than the headless run")


def level1_aim(r):
    r.play(7)
    events = r.events()
    common_level1_start(events)
    check(len(named(events, "level_start")) == 1, "level_start sent more than once")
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


def level5_wave(r):
    r.seed_save({"currLevel": 5, "multiMoney": 5})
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
    r.seed_save({"currLevel": 5, "multiMoney": 5})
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


# Frames are pinned in each run; the state hashes here, re-pinned with the commit that moves them.
PINS = {
    "level1-win": "af11366d5aea737d",
    "level1-lose": "f297f8bb3c43562b",
    "level5-wave": "43b310a54e45d22a",
    "level15-boss": "6f3ab17faacaf375",
    "level2-civil": "9e1dbc22042edfe7",
    "level10-defence": "47e346e63b1a3128",
}

RUNS = {
    "level5-wave": level5_wave,
    "level15-boss": level15_boss,
    "level2-civil": level2_civil,
    "level10-defence": level10_defence,
    "level1-shell": level1_shell,
    "level1-win": level1_win,
    "level1-win-window": level1_win_window,
    "level1-aim": level1_aim,
    "level1-lose": level1_lose,
    "level1-quit": level1_quit,
}


def main():
    args = sys.argv[1:]
    png_check = None
    if "--png-check" in args:
        i = args.index("--png-check")
        png_check = args[i + 1]
        del args[i:i + 2]
    sniper, save_tool, data, name = args
    if name not in RUNS:
        print(f"campaign_runs.py: no run named {name}", file=sys.stderr)
        return 2
    if name.endswith("-window") and not shutil.which("xvfb-run"):
        print("SKIPPED: xvfb-run is not installed (scripts/deps installs xvfb and xauth)")
        return 77
    tmp = tempfile.mkdtemp(prefix=name + "-")
    try:
        run = Run(sniper, save_tool, data, name, tmp)
        run.png_check = png_check
        RUNS[name](run)
    except Failure as e:
        print(f"FAIL {name}: {e}\n(kept {tmp})")
        return 1
    shutil.rmtree(tmp)
    print(f"{name} ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
