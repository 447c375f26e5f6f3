#!/usr/bin/env python3
"""End-to-end runs of the between-levels upgrades through the real program (headless).

    upgrades_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN
"""
import shutil
import sys
import tempfile

from campaign_runs import Failure, Run, check, common_level1_start, expect_in_order, named


def level1_upgrade(r):
    r.play(30)
    events = r.events()
    common_level1_start(events)
    expect_in_order(events, [
        ("soft_currency", {"category": "win", "item_id": "level", "value": "140"}),
        ("soft_currency", {"category": "buy", "item_id": "updatedamage", "value": "-100"}),
        ("upgrade_window", {"level_number": "1", "level_name": "level_1", "level_type": "normal",
                            "upgrade_1": "health_1", "upgrade_2": "reload_speed_1", "upgrade_3": "aim_speed_1",
                            "upgrade_4": "damage_2", "more_bullets": "0", "upgrade_1_value": "0",
                            "upgrade_2_value": "0", "upgrade_3_value": "0", "upgrade_4_value": "100"}),
        ("main_window", {"level_number": "2"}),
    ])
    save = r.save()
    for member, value in (("money", 40), ("heroDamageLevel", 2), ("heroDamage", 85), ("damageLevelExp", 2),
                          ("damageLevelExpMax", 2), ("currCostUpdata", "850"), ("lastCostUpdata", "700")):
        check(save.get(member) == value, f"{member} {save.get(member)}, expected {value}")


def level1_win_unbought(r):
    r.play(26, input_name="level1-win")
    events = r.events()
    expect_in_order(events, [
        ("soft_currency", {"category": "win", "item_id": "level", "value": "140"}),
        ("upgrade_window", {"upgrade_4": "damage_1", "more_bullets": "0", "upgrade_1_value": "0",
                            "upgrade_2_value": "0", "upgrade_3_value": "0", "upgrade_4_value": "0"}),
        ("main_window", {"level_number": "2"}),
    ])
    check(not [p for p in named(events, "soft_currency") if p.get("category") == "buy"], "something was bought")


RUNS = {
    "level1-upgrade": level1_upgrade,
    "level1-win-unbought": level1_win_unbought,
}


def main():
    sniper, save_tool, data, name = sys.argv[1:]
    if name not in RUNS:
        print(f"upgrades_runs.py: no run named {name}", file=sys.stderr)
        return 2
    tmp = tempfile.mkdtemp(prefix=name + "-")
    try:
        RUNS[name](Run(sniper, save_tool, data, name, tmp))
    except Failure as e:
        print(f"FAIL {name}: {e}\n(kept {tmp})")
        return 1
    shutil.rmtree(tmp, ignore_errors=True)
    print(f"ok {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
