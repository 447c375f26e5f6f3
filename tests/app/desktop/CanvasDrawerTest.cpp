// How sliced and tiled images cut into quads: which part of the rectangle each quad covers and
// which part of the sprite it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/CanvasDrawer.h"

using sniper::ImageQuad;
using sniper::SpriteCells;

namespace {

// A quad as text, "x0,y0-x1,y1 u0,v0-u1,v1", rounded to 1/1000, so a table reads at a glance.
std::string Text(const ImageQuad& q) {
    // std::to_string always writes six decimals, so stripping zeros stops at the point at the
    // latest: 0.625 gives "0.625000", then "0.625", while 100 gives "100.", then "100". A tiny
    // negative such as -0.0001 rounds to minus zero and would otherwise print as "-0".
    auto n = [](float v) {
        std::string s = std::to_string(std::round(v * 1000) / 1000);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s == "-0" ? std::string("0") : s;
    };
    return n(q.a.x) + "," + n(q.a.y) + "-" + n(q.b.x) + "," + n(q.b.y) + " " + n(q.uvA.x) + "," + n(q.uvA.y) + "-" +
           n(q.uvB.x) + "," + n(q.uvB.y);
}

// Comparing whole lists of texts checks the number and the order of the quads as well as their
// contents.
std::vector<std::string> Texts(const std::vector<ImageQuad>& quads) {
    std::vector<std::string> out;
    for (const ImageQuad& q : quads) out.push_back(Text(q));
    return out;
}

// A 40 x 20 sprite over the whole texture with a border of 10 left and right, 5 bottom and top.
const SpriteCells kFramed{{0, 0}, {1, 1}, {40, 20}, {10, 5, 10, 5}};

}  // namespace

TEST(SlicedQuads, CornersKeepTheirSizeAndTheRestStretches) {
    struct Case {
        const char* what;
        glm::vec2 rect;
        SpriteCells sprite;
        bool fillCenter;
        std::vector<std::string> quads;
    };
    // In kFramed each border is a quarter of the sprite (10 of 40, 5 of 20), hence the cuts at
    // 0.25 and 0.75. At width 10 the two borders want 20, so each shrinks to 5 but still shows its
    // full quarter of the sprite. In the atlas case the border is 5 of 20 over a u range of 0.5,
    // which puts the cut at 0.5 + 0.125 = 0.625; borders of zero add no quads.
    const Case cases[] = {
        {"nine cells, bottom row first",
         {100, 50},
         kFramed,
         true,
         {"0,0-10,5 0,0-0.25,0.25", "10,0-90,5 0.25,0-0.75,0.25", "90,0-100,5 0.75,0-1,0.25",
          "0,5-10,45 0,0.25-0.25,0.75", "10,5-90,45 0.25,0.25-0.75,0.75", "90,5-100,45 0.75,0.25-1,0.75",
          "0,45-10,50 0,0.75-0.25,1", "10,45-90,50 0.25,0.75-0.75,1", "90,45-100,50 0.75,0.75-1,1"}},
        {"no middle when the centre is not filled",
         {100, 50},
         kFramed,
         false,
         {"0,0-10,5 0,0-0.25,0.25", "10,0-90,5 0.25,0-0.75,0.25", "90,0-100,5 0.75,0-1,0.25",
          "0,5-10,45 0,0.25-0.25,0.75", "90,5-100,45 0.75,0.25-1,0.75", "0,45-10,50 0,0.75-0.25,1",
          "10,45-90,50 0.25,0.75-0.75,1", "90,45-100,50 0.75,0.75-1,1"}},
        {"a rectangle narrower than both borders shrinks them in proportion and has no middle column",
         {10, 50},
         kFramed,
         true,
         {"0,0-5,5 0,0-0.25,0.25", "5,0-10,5 0.75,0-1,0.25", "0,5-5,45 0,0.25-0.25,0.75", "5,5-10,45 0.75,0.25-1,0.75",
          "0,45-5,50 0,0.75-0.25,1", "5,45-10,50 0.75,0.75-1,1"}},
        {"a border on one side only: two columns, and the sprite's part of a texture atlas",
         {30, 10},
         {{0.5f, 0}, {1, 0.5f}, {20, 10}, {5, 0, 0, 0}},
         true,
         {"0,0-5,10 0.5,0-0.625,0.5", "5,0-30,10 0.625,0-1,0.5"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(sniper::SlicedQuads(c.rect, c.sprite, c.fillCenter)), c.quads) << c.what;
}

TEST(TiledQuads, PiecesRepeatFromTheBottomLeftAndTheLastIsCut) {
    struct Case {
        const char* what;
        glm::vec2 rect;
        SpriteCells sprite;
        std::vector<std::string> quads;
    };
    // With the border, 70 - 10 - 10 leaves 50 for the middle: two pieces of 20 and one of 10. That
    // last piece ends at u 0.5, halfway through the middle's 0.25 to 0.75, and the right border
    // follows uncut.
    const Case cases[] = {
        {"no border: the whole sprite repeats, the last column cut to a quarter",
         {50, 20},
         {{0, 0}, {1, 1}, {20, 20}, {0, 0, 0, 0}},
         {"0,0-20,20 0,0-1,1", "20,0-40,20 0,0-1,1", "40,0-50,20 0,0-0.5,1"}},
        {"a rectangle smaller than the sprite shows its bottom-left part",
         {10, 5},
         {{0, 0}, {1, 1}, {20, 20}, {0, 0, 0, 0}},
         {"0,0-10,5 0,0-0.5,0.25"}},
        {"with a border: corners once, the middle piece (20 wide) repeats, the last cut to half",
         {70, 20},
         {{0, 0}, {1, 1}, {40, 20}, {10, 0, 10, 0}},
         {"0,0-10,20 0,0-0.25,1", "10,0-30,20 0.25,0-0.75,1", "30,0-50,20 0.25,0-0.75,1", "50,0-60,20 0.25,0-0.5,1",
          "60,0-70,20 0.75,0-1,1"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Texts(sniper::TiledQuads(c.rect, c.sprite, true)), c.quads) << c.what;
}

TEST(TiledQuads, ATinySpriteOverAHugeRectangleStaysWithinTheTileLimit) {
    // At its own size this sprite would need about 100,000 pieces a side, some ten billion quads.
    const SpriteCells dot{{0, 0}, {1, 1}, {0.01f, 0.01f}, {0, 0, 0, 0}};
    const std::vector<ImageQuad> quads = sniper::TiledQuads({1000, 1000}, dot, true);
    EXPECT_EQ(quads.size(), static_cast<std::size_t>(sniper::kMaxTilesPerSide * sniper::kMaxTilesPerSide));
    // The last quad has to end at the top-right corner, which shows that the limit makes the
    // pieces larger and does not leave part of the rectangle bare.
    EXPECT_FLOAT_EQ(quads.back().b.x, 1000);
    EXPECT_FLOAT_EQ(quads.back().b.y, 1000);
}
