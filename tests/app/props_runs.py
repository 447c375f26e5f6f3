#!/usr/bin/env python3
"""End-to-end runs of the props fixture scene (tests/data/props/props_test.scene.json, loaded with
`sniper --scene`) through the real program, with tests/data/props/<run>.input. The "-window" runs
play the same input in the desktop program under Xvfb and check its screenshot (exit 77 without
xvfb-run). A pinned hash that moves means some behaviour changed: find which, then re-pin and say
so in the commit.

    props_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN [--png-check PNG_CHECK]
"""
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from campaign_runs import check, expect_in_order, expect_pixels, main, named, pixels  # noqa: E402


def scene(r):
    return ("--scene", str(r.data / "props" / "props_test.scene.json"))


def window(r, name, seconds, input_name, seed=None):
    """The desktop program under Xvfb on a folder of its own (seeded by `seed`), ending at `seconds`;
    its screenshot's path."""
    shot = r.tmp / f"{name}.png"
    r.folder = r.tmp / name
    r.folder.mkdir(parents=True, exist_ok=True)
    if seed:
        seed(r)
    r.play(seconds, input_name=f"props/{input_name}", window=shot, extra=("--consent-region", "other", *scene(r)))
    return shot


def seed_level5(r):
    """A player at level 5 who has levelled his agent once, so the shop's tutorial is behind him: the
    skin records as the game writes them (a tenth of a second on a folder of their own), the first at
    level 2 with its perk open."""
    folder = r.folder
    r.folder = r.tmp / "records"
    r.seed_save({"currLevel": 5})
    r.play(0.1, no_input=True, extra=scene(r))
    skins = r.save()["HeroSkinsData"]
    skins[0]["Level"] = 2
    skins[0]["Perks"][0]["Open"] = True
    r.folder = folder
    r.seed_save({"currLevel": 5, "HeroSkinsData": skins})


def chicken_and_win(r):
    # The golden chicken, the target's head, the first barrel (its chain and the trap take the four
    # bandits), the win window's plain claim.
    seed_level5(r)
    before = r.save()
    r.play(16, input_name="props/chicken-and-win", extra=scene(r))
    events = r.events()
    expect_in_order(events, [
        ("main_window", {"level_number": "5", "level_name": "props_test"}),
        ("level_start", {"level_number": "5", "level_name": "props_test"}),
        ("level_finish", {"result": "win"}),
        ("result_window", {"result": "normal"}),
        ("soft_currency", {"category": "win", "item_id": "level"}),
    ])
    check(not named(events, "level_fail"), "a level_fail in a won level")
    save = r.save()
    check(save["currLevel"] == 6, f"currLevel {save['currLevel']}")
    # The level's gold: one a person (five), the golden chicken's 5, and 1 from the wandering
    # chicken that the second barrel's blast reaches.
    gold = save["moneyGold"] - before["moneyGold"]
    check(gold == 5 + 5 + 1, f"moneyGold up by {gold}, expected 11 (5 people, the golden chicken's 5, the hen's 1)")
    errors = [line for line in (r.tmp / "stderr.txt").read_text().splitlines() if "[error]" in line]
    check(not errors, "errors: " + "\n".join(errors))
    r.pin(960, PINS["chicken-and-win"])


def chain_and_escape_window(r):
    # One second after the second barrel went off (the shot's release at 1.45 s, 0.5 s to the
    # second): the sight has come back from the scope onto the barrels' place.
    shot = window(r, "chain", 2.95, "chain-and-escape")
    check(pixels(r, shot, (190, 440, 330, 520), (135, 26, 26), 30) == 0, "a barrel is still there")
    # The trap's crates: none left hanging by the rope, the three down on the ground by the beam.
    check(pixels(r, shot, (130, 370, 215, 432), (121, 62, 34), 20) == 0, "a crate still hangs")
    expect_pixels(r, shot, "the fallen crates", (130, 440, 215, 515), (121, 62, 34), 20, 1000)
    expect_pixels(r, shot, "the fan", (200, 385, 290, 410), (108, 124, 139), 12, 25)
    expect_pixels(r, shot, "the golden chicken", (350, 520, 410, 565), (253, 213, 0), 20, 25)
    expect_pixels(r, shot, "the wandering chicken", (40, 510, 90, 545), (250, 245, 234), 12, 10)
    expect_pixels(r, shot, "the medal", (470, 485, 500, 515), (213, 167, 46), 20, 8)
    expect_pixels(r, shot, "the bird", (0, 300, 540, 470), (76, 59, 42), 12, 100)
    # The chain's kill label, still up.
    expect_pixels(r, shot, "the BLOWN UP! label", (160, 330, 380, 372), (255, 149, 0), 20, 600)


def chicken_and_win_window(r):
    # Before the first shot: the press has brought the scope in on the target, his mark (level 5)
    # floating in front of his head; nowhere else a mark.
    shot = window(r, "mark", 1.35, "chicken-and-win", seed=seed_level5)
    expect_pixels(r, shot, "the mark by the target's head", (340, 420, 420, 490), (25, 140, 160), 40, 40)
    check(pixels(r, shot, (0, 130, 540, 420), (25, 140, 160), 40) == 0, "a mark above the target's head")
    expect_pixels(r, shot, "the target's head", (320, 395, 410, 460), (51, 35, 32), 12, 2000)


PINS = {
    "chicken-and-win": "39e907c32475499a",
}

RUNS = {
    "chicken-and-win": chicken_and_win,
    "chain-and-escape-window": chain_and_escape_window,
    "chicken-and-win-window": chicken_and_win_window,
}


if __name__ == "__main__":
    sys.exit(main(RUNS, "props_runs.py"))
