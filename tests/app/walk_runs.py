#!/usr/bin/env python3
"""The campaign walk end to end: tests/data/campaign/walk-1-<N>.input, recorded by the autopilot
(scripts/record-walk), played by `sniper --headless --platform tests/data/local-hosts.json
--remote-config death_match_on=true --input ... --seconds S` (no other option; S the input's last
time plus 30) from a fresh data folder: the first-start steps, then every level from 1 won in order.

    walk_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN
"""
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from campaign_runs import TECHNICAL, check, expect_in_order, named  # noqa: E402
from campaign_runs import main as run_main  # noqa: E402


def last_time(path):
    times = [float(line.split()[0]) for line in path.read_text().splitlines() if line.strip() and line[0] != "#"]
    return max(times)


def walk(r, last, next_lobby):
    """Levels 1 to `last` won in order, each followed by its result window and, where the next level
    has a lobby (`next_lobby` for the last), the next level's; the save at the end."""
    name = f"campaign/walk-1-{last}"
    if not (r.data / f"{name}.input").exists():
        print(f"SKIPPED: {name}.input is not recorded yet (scripts/record-walk 1 {last} ...)")
        sys.exit(77)
    seconds = round(last_time(r.data / f"{name}.input") + 30)
    args = [r.sniper, "--headless", "--platform", str(r.data / "local-hosts.json"), "--remote-config",
            "death_match_on=true", "--input", str(r.data / f"{name}.input"), "--seconds", str(seconds)]
    r.folder.mkdir(parents=True, exist_ok=True)
    out = subprocess.run(args + ["--data-dir", str(r.folder)], capture_output=True, text=True)
    check(out.returncode == 0, f"sniper exited {out.returncode}:\n{out.stderr[-3000:]}")
    events = r.events()
    wanted = list(TECHNICAL)
    for level in range(1, last + 1):
        wanted += [("main_window", {"level_number": str(level)}),
                   ("level_finish", {"level_number": str(level), "result": "win"}),
                   ("result_window", {})]
    if next_lobby:
        wanted.append(("main_window", {"level_number": str(last + 1)}))
    expect_in_order(events, wanted)
    wins = [p["level_number"] for p in named(events, "level_finish") if p.get("result") == "win"]
    check(wins == [str(n) for n in range(1, last + 1)], f"the wins came in another order: {wins}")
    save = r.save()
    check(save["currLevel"] == last + 1, f"currLevel {save['currLevel']}, expected {last + 1}")
    popups = {p["_typeChalenge"]: p for p in save.get("ShowPopanChalengeData") or []}
    # The challenge popups met on the way were shown (and closed): the arena's from 11, the curve
    # bullet's from 16, the deathmatch's from 20.
    for kind, opens in ((2, 11), (1, 16), (3, 20)):
        if last >= opens:
            check(popups.get(kind, {}).get("ShowedFirst"), f"the popup opening at {opens} was not met: {popups}")


RUNS = {
    # Level 46 is a placeholder scene for now: the walk ends on 45's claim.
    "walk-1-45": lambda r: walk(r, 45, next_lobby=False),
}

if __name__ == "__main__":
    sys.exit(run_main(RUNS, program="walk_runs.py"))
