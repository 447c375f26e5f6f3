#!/usr/bin/env python3
"""End-to-end runs of the between-levels upgrades through the real program: headless, and the
"-window" runs in the desktop program under Xvfb with their screenshot checked.

    upgrades_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN [--png-check PNG_CHECK]
"""
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from campaign_runs import (check, common_level1_start, expect_in_order, expect_pixels, named,  # noqa: E402
                           main, window)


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


# The equipment queue a player reaching level 3 has: built at the first start, nothing claimed yet.
LEVEL3_QUEUE = [(1, 2, 0)] + [(0, 2, 4), (1, 3, 0), (0, 3, 12), (1, 4, 0), (0, 4, 20), (0, 5, 23), (1, 6, 0),
                              (0, 6, 27), (1, 7, 0), (0, 7, 35), (1, 8, 0), (0, 8, 40), (1, 9, 0), (0, 9, 46),
                              (1, 10, 0), (0, 10, 58), (1, 11, 0), (0, 11, 63), (1, 12, 0), (0, 12, 70)]


def level3_bundle(r):
    # The level-3 win fills the bundle bar from 66 to 100; it bursts into the bundle window, whose
    # ad-gated claim grants the queue's head (skin 2), then the win window's plain claim.
    queue = [{"EquipType": t, "Id": i, "Level": lv, "IdCurcle": 0} for t, i, lv in LEVEL3_QUEUE]
    r.seed_save({"currLevel": 3, "QueueEquips": {"Queue": queue, "LastRiffleID": 12, "IdForCircleRiffle": 12}})
    r.play(42)
    events = r.events()
    expect_in_order(events, [
        ("level_finish", {"level_number": "3", "result": "win"}),
        ("video_ads_available", {"placement": "bundle", "result": "success"}),
        ("video_ads_started", {"placement": "bundle"}),
        ("video_ads_watch", {"placement": "bundle", "result": "watched"}),
        ("free_bundle_window", {"level_number": "3", "skin_type": "skin", "skin_name": "2", "result": "claim"}),
        ("skin_unlock", {"skin_type": "skin", "skin_name": "2", "unlock_type": "bundle"}),
        ("skin_use", {"skin_type": "skin", "skin_name": "2"}),
        ("result_window", {"result": "normal"}),
    ])
    bundle = named(events, "free_bundle_window")
    check(len(bundle) == 1, f"one bundle window event: {bundle}")
    check(len(named(events, "skin_unlock")) == 1, "the window granted more than one item")
    save = r.save()
    skin = [x for x in save["HeroSkinsData"] if x["Id"] == 2]
    check(skin and skin[0]["Open"], "the queue's old head, skin 2, is not owned")
    check(save["currSkinPers"] == 2, f"skin 2 is not equipped ({save['currSkinPers']})")
    left = [(q["EquipType"], q["Id"], q["Level"]) for q in save["QueueEquips"]["Queue"]]
    check(left == LEVEL3_QUEUE[1:], f"the queue is not the old one without its head: {left}")


def level1_upgrade_window(r):
    # The upgrade window after the guided purchase: damage at "850", the reload and aim ad buttons,
    # the stats and the hero in his skin and rifle above the title.
    shot = window(r, "upgrade", 21.5, input_name="level1-upgrade")
    expect_pixels(r, shot, "the damage button", (350, 328, 490, 382), (255, 159, 10), 12, 6000)
    expect_pixels(r, shot, "the damage price", (390, 345, 450, 366), (255, 255, 255), 40, 80)
    for what, box in (("the reload ad button", (350, 443, 490, 497)), ("the aim ad button", (350, 558, 490, 612))):
        expect_pixels(r, shot, what, box, (10, 132, 255), 12, 6000)
    expect_pixels(r, shot, "the stats' figures", (20, 238, 520, 292), (255, 255, 255), 40, 300)
    expect_pixels(r, shot, "the preview's backdrop", (198, 6, 342, 150), (38, 42, 49), 4, 8000)
    expect_pixels(r, shot, "the preview's hero", (198, 6, 342, 150), (70, 90, 120), 45, 400)


def shifted_input(r, name, seconds):
    """`name`'s input with its level part `seconds` earlier, for a start-up that reaches the level sooner."""
    out = []
    for line in (r.data / f"{name}.input").read_text().splitlines():
        parts = line.split()
        if parts and not line.startswith("#") and float(parts[0]) > 4:
            parts[0] = f"{float(parts[0]) - seconds:.4f}"
            line = " ".join(parts)
        out.append(line)
    path = r.tmp / f"{name}-shifted.input"
    path.write_text("\n".join(out) + "\n")
    return path


def level3_bundle_window(r):
    # Without the consent form the window's start-up reaches the level 2.3 s sooner: the same play
    # shifted by as much opens the bundle window on skin 2's page with its claim button.
    r.seed = {"currLevel": 3}
    shot = r.tmp / "bundle.png"
    r.folder = r.tmp / "bundle"
    r.seed_save(r.seed)
    r.play(26.5, no_input=True, window=shot,
           extra=("--consent-region", "other", "--input", str(shifted_input(r, "level3-bundle", 2.3))))
    expect_pixels(r, shot, "the claim button", (90, 705, 450, 775), (52, 199, 89), 12, 8000)
    expect_pixels(r, shot, "the hero", (170, 225, 370, 425), (70, 90, 120), 45, 600)


RUNS = {
    "level1-upgrade-window": level1_upgrade_window,
    "level3-bundle-window": level3_bundle_window,
    "level3-bundle": level3_bundle,
    "level1-upgrade": level1_upgrade,
    "level1-win-unbought": level1_win_unbought,
}


if __name__ == "__main__":
    sys.exit(main(RUNS, "upgrades_runs.py"))
