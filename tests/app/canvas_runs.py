#!/usr/bin/env python3
"""How the desktop program draws canvas images, on the fixture content of tests/data/canvas.

    canvas_runs.py SNIPER SNIPER_SAVE TESTS_DATA RUN [--png-check PNG_CHECK]

The fixture's 48 x 48 frame sprite has a 16-pixel border; each corner is its own colour with a
darker 8 x 8 block at the outer corner, the edges are grey and the middle white. The canvas has no
scaler, so one unit is one pixel of the 540 x 960 window (rectangles below from the bottom left).
"""
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import campaign_runs  # noqa: E402
from campaign_runs import check, expect_pixels, pixels  # noqa: E402

HEIGHT = 960
SMALL, LARGE = (40, 700, 80, 60), (160, 600, 320, 200)  # x, y, width, height
TILED, OPEN = (40, 300, 200, 96), (300, 300, 200, 120)
WHITE, GREY, BACK = (245, 245, 245), (90, 90, 100), (26, 26, 76)


def at(r, shot, x, y):
    """The colour at (x, y) from the bottom left."""
    out = subprocess.run([r.png_check, str(shot), "at", str(x), str(HEIGHT - 1 - y)], capture_output=True,
                         text=True, check=True)
    return tuple(int(v) for v in out.stdout.split())


def box(rect, x0, y0, x1, y1):
    """A png_check box (top-left origin) of the part x0..x1, y0..y1 of `rect` (from its bottom left)."""
    x, y, _, _ = rect
    return (x + x0, HEIGHT - (y + y1), x + x1, HEIGHT - (y + y0))


def shot(r):
    r.folder = r.tmp / "window"
    r.folder.mkdir(parents=True, exist_ok=True)
    png = r.tmp / "images.png"
    content = r.data / "canvas" / "content"
    r.play(0.5, no_input=True, window=png, extra=("--content", str(content)))
    return png


def sliced_images_window(r):
    png = shot(r)
    # Every pixel of each 16 x 16 corner (its centre-line texels aside, where filtering blends
    # the dark block into the rest) is the same in the small and the large button.
    for cx, cy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        for dx, dy in ((2, 2), (5, 6), (11, 3), (13, 13), (3, 12)):
            seen = []
            for x, y, w, h in (SMALL, LARGE):
                px = x + (dx if cx == 0 else w - 1 - dx)
                py = y + (dy if cy == 0 else h - 1 - dy)
                seen.append(at(r, png, px, py))
            check(seen[0] == seen[1], f"corner {(cx, cy)} pixel {(dx, dy)}: small {seen[0]}, large {seen[1]}")
    # The corners kept their dark blocks (not stretched over the whole corner, nor lost).
    check(max(at(r, png, LARGE[0] + 3, LARGE[1] + 3)) < 120, "the large button's dark corner block")
    check(at(r, png, LARGE[0] + 12, LARGE[1] + 12)[0] > 180, "the large button's corner around its block")
    # The middle stretched: white over the inner 288 x 168 of the large button (but a stretched
    # texel's blend with the grey along its sides), grey edges 16 pixels deep along every side.
    _, _, w, h = LARGE
    expect_pixels(r, png, "the large button's middle", box(LARGE, 30, 30, w - 30, h - 30), WHITE, 6,
                  (w - 60) * (h - 60) * 98 // 100)
    for side in (box(LARGE, 30, 1, w - 30, 15), box(LARGE, 1, 30, 15, h - 30)):
        expect_pixels(r, png, "the large button's edge", side, GREY, 6, (side[2] - side[0]) * (side[3] - side[1]) * 9 // 10)
    # The open frame draws its border only: the background shows through its middle.
    _, _, w, h = OPEN
    expect_pixels(r, png, "the open frame's empty middle", box(OPEN, 17, 17, w - 17, h - 17), BACK, 4,
                  (w - 34) * (h - 34) * 98 // 100)
    expect_pixels(r, png, "the open frame's edge", box(OPEN, 30, 1, w - 30, 15), GREY, 6, 1800)
    # The tiled image repeats the whole 48 x 48 sprite from its bottom-left corner: the same
    # pixel one tile to the right and one up, and the cut last column shows the sprite's left part.
    x, y, w, h = TILED
    for dx, dy in ((3, 3), (20, 20), (40, 9)):
        base = at(r, png, x + dx, y + dy)
        for tx, ty in ((48, 0), (96, 0), (0, 48), (144, 48)):
            got = at(r, png, x + dx + tx, y + dy + ty)
            check(got == base, f"tile ({tx}, {ty}) at {(dx, dy)} is {got}, the first tile {base}")
    check(at(r, png, x + 192 + 3, y + 3) == at(r, png, x + 3, y + 3), "the cut last column starts as the first")
    check(at(r, png, x + w + 2, y + 3) == BACK, "nothing drawn past the tiled image")
    expect_pixels(r, png, "the tiled middles", box(TILED, 0, 0, w, h), WHITE, 6, 16 * 16 * 8)


RUNS = {
    "sliced-images-window": sliced_images_window,
}

if __name__ == "__main__":
    sys.exit(campaign_runs.main(RUNS, program="canvas_runs.py"))
