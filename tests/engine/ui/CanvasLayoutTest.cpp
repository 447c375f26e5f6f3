/*
 * Checks where UI rectangles end up on a 540 by 960 screen and that reading them back gives the
 * numbers set. Tests build elements with MakeRect, which takes a name, an anchored position, a
 * size and an optional parent, then compare anchored, local and screen coordinates. Unless a test
 * changes them, anchors and pivots are centred and one unit is one pixel, so an element at (0, 0)
 * has its centre at (270, 480). Layout groups need a forced rebuild or a stepped frame before
 * their children's positions are read. The last two tests compare state hashes to keep drawing out
 * of the simulation's state.
 */
#include "engine/core/StateHash.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using uitest::UiTest;

namespace {
using CanvasLayoutTest = UiTest;
}

TEST_F(CanvasLayoutTest, ValuesSetByCodeReadBackExactly) {
    auto* bar = MakeRect("Bullets", {402, -137}, {0, 0})->gameObject()->AddComponent<Image>();
    auto* rt = bar->rectTransform();
    for (int n : {1, 3, 7}) {
        // The width is the size delta itself because the anchors coincide; with stretched anchors
        // the parent's size would be added. The comparisons are exact, so no value may pass
        // through a lossy conversion.
        rt->setSizeDelta({static_cast<float>(n) * 60, 85});
        EXPECT_EQ(rt->sizeDelta(), (Vector2{static_cast<float>(n) * 60, 85})) << n;
        EXPECT_EQ(rt->rect().width, static_cast<float>(n) * 60) << n;
    }
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{402, -137}));
    for (float f : {0.0f, 0.1f, 0.37f, 0.999f, 1.0f}) {
        bar->setFillAmount(f);
        EXPECT_EQ(bar->fillAmount(), f);
    }
    // Out-of-range amounts are clamped to 0 and 1, not stored as given.
    bar->setFillAmount(1.5f);
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    bar->setFillAmount(-2);
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    // Moving the Transform directly moves the anchored position with it.
    rt->setLocalPosition({10, 20, 0});
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{10, 20}));
}

TEST_F(CanvasLayoutTest, ScalerMatchesWidthOrHeight) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    auto* root = dynamic_cast<RectTransform*>(canvasObject->transform());
    // A screen size and a match of 0 (width) or 1 (height), with the scale and canvas size they
    // should give.
    struct Case {
        int w, h;
        float match;
        float scale;
        Vector2 size;
    };
    // The scale is screen size over reference size on the matched axis, and the canvas is the
    // screen divided by it. For 1080x1080 matched by height: 1080 / 1920 = 0.5625, and 1080 /
    // 0.5625 = 1920 on both sides.
    for (auto c : {Case{540, 960, 0, 0.5f, {1080, 1920}}, Case{1080, 1920, 1, 1, {1080, 1920}},
                   Case{1080, 1080, 0, 1, {1080, 1080}}, Case{1080, 1080, 1, 0.5625f, {1920, 1920}}}) {
        Screen::SetResolution(c.w, c.h);
        // No frame is stepped before the reads, so the scale and the root's size must follow the
        // new settings on demand.
        scaler->matchWidthOrHeight = c.match;
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.w << "x" << c.h << " match " << c.match;
        EXPECT_EQ(root->rect().size(), c.size) << c.w << "x" << c.h << " match " << c.match;
    }

    // Stretched to the parent: a full-screen panel, then a fixed width keeping its anchors.
    Screen::SetResolution(540, 960);
    scaler->matchWidthOrHeight = 0;
    RectTransform* panel = MakeRect("Panel", {0, 0}, {0, 0});
    // Anchors at opposite corners with a size delta of 0 make the panel exactly as large as its
    // parent, 1080x1920 units or 540x960 pixels.
    panel->setAnchorMin({0, 0});
    panel->setAnchorMax({1, 1});
    EXPECT_EQ(panel->rect().size(), (Vector2{1080, 1920}));
    EXPECT_EQ(panel->rectInCanvas(), Rect(0, 0, 1080, 1920));
    EXPECT_EQ(panel->screenRect(), Rect(0, 0, 540, 960));
    // The anchors stay stretched, so the width is stored as a difference from the parent: 500 -
    // 1080 = -580. The panel stays centred on pixel 270, with 125 pixels to each side.
    panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_EQ(panel->rect().width, 500);
    EXPECT_EQ(panel->sizeDelta().x, -580);
    const auto corners = panel->GetWorldCorners();
    EXPECT_EQ(corners[0], (Vector3{145, 0, 0}));    // bottom-left in screen pixels: 500 units are 250 pixels
    EXPECT_EQ(corners[2], (Vector3{395, 960, 0}));  // top-right
}

TEST_F(CanvasLayoutTest, PointsConvertBetweenScreenAndRects) {
    RectTransform* a = MakeRect("A", {-100, 200}, {200, 100});
    RectTransform* b = MakeRect("B", {100, -200}, {50, 50});
    Vector2 local;
    // A's centre is at pixel (170, 680), so a point 30 right and 10 down of it must come back as
    // (30, -10).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*a, {270 - 100 + 30, 480 + 200 - 10}, local));
    EXPECT_EQ(local, (Vector2{30, -10}));
    // A reaches from x 70 to 270: 200 lies inside, 400 outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*a, {200, 680}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*a, {400, 680}));
    // A's centre seen from B's: -100 - 100 = -200 and 200 + 200 = 400.
    EXPECT_EQ(a->TransformPointTo({0, 0}, *b), (Vector2{-200, 400}));
    // A scaled parent: local units shrink on screen.
    a->setLocalScale({2, 2, 1});
    // At scale 2, 40 pixels right and 20 down are 20 and 10 local units.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*a, {170 + 40, 680 - 20}, local));
    EXPECT_EQ(local, (Vector2{20, -10}));
}

TEST_F(CanvasLayoutTest, VerticalGroupPlacesRowsAtOnce) {
    RectTransform* list = MakeRect("List", {0, 0}, {400, 1000});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 8;
    group->padding.top = 10;
    // With both expansions off, rows keep their own size and the list's spare height is not shared
    // out among them.
    group->childForceExpandHeight = false;
    group->childForceExpandWidth = false;
    for (int i = 0; i < 3; ++i) MakeRect("Row" + std::to_string(i), {0, 0}, {300, 150}, list->gameObject());
    // Places the rows without waiting for a frame. Changes to the group's fields further down show
    // only after another such call.
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    for (int i = 0; i < 3; ++i) {
        auto* row = dynamic_cast<RectTransform*>(list->GetChild(i));
        // Top-left anchors; the pivot's offset from the top: padding + i * (height + spacing) + half.
        EXPECT_EQ(row->anchoredPosition(), (Vector2{150, -(10 + i * 158.0f + 75)})) << i;
        EXPECT_EQ(row->sizeDelta(), (Vector2{300, 150})) << i;
    }
    // Axis 1 is the vertical one: 10 + 450 + 16 = 476.
    EXPECT_EQ(group->totalPreferredSize(1), 10 + 3 * 150 + 2 * 8);

    // Controlled sizes share the width.
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_EQ(dynamic_cast<RectTransform*>(list->GetChild(0))->rect().width, 400);

    // An inactive row takes no place.
    list->GetChild(0)->gameObject()->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // The second row moves up into the first place, 10 + 75 below the top, with no spacing left
    // for the hidden one.
    EXPECT_EQ(dynamic_cast<RectTransform*>(list->GetChild(1))->anchoredPosition().y, -(10 + 75.0f));
}

TEST_F(CanvasLayoutTest, GridFillsRowsFromTheCorner) {
    RectTransform* grid = MakeRect("Grid", {0, 0}, {330, 500});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    // Three cells and two gaps take 320 of the 330 units and a fourth would need 430, so the
    // fourth child opens a second row.
    g->spacing = {10, 5};
    for (int i = 0; i < 5; ++i) MakeRect("Cell" + std::to_string(i), {0, 0}, {1, 1}, grid->gameObject());
    h.StepFrames(1);  // layout also runs every frame
    auto pos = [&](int i) { return dynamic_cast<RectTransform*>(grid->GetChild(i))->anchoredPosition(); };
    EXPECT_EQ(pos(0), (Vector2{50, -25}));
    // The third cell is two pitches of 110 along; the second row is one pitch of 55 down.
    EXPECT_EQ(pos(2), (Vector2{50 + 220, -25}));
    EXPECT_EQ(pos(3), (Vector2{50, -25 - 55}));
    // The grid sets the size too: the children were made 1x1.
    EXPECT_EQ(dynamic_cast<RectTransform*>(grid->GetChild(4))->sizeDelta(), (Vector2{100, 50}));
}

TEST_F(CanvasLayoutTest, TextsKeepTagsAndFitTheirRectangle) {
    auto* label = MakeRect("Label", {0, 0}, {200, 60})->gameObject()->AddComponent<Text>();
    label->text = "LVL\n<color=#FFD800>12</color>";
    EXPECT_EQ(label->text, "LVL\n<color=#FFD800>12</color>");
    // Lines are split and stripped of tags for display, while the text field keeps the markup as
    // written.
    EXPECT_EQ(label->lines(), (std::vector<std::string>{"LVL", "12"}));
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 10;
    label->resizeTextMaxSize = 40;
    // Two lines of 1.2 em in 60 units: 25 fits, 26 does not.
    EXPECT_EQ(label->fontSizeUsed(), 25);
    label->horizontalOverflow = Text::HorizontalWrap::Wrap;
    // Best fit has to go off, or the font size set next would not decide the wrapping.
    label->resizeTextForBestFit = false;
    label->fontSize = 20;
    label->verticalOverflow = Text::VerticalWrap::Overflow;
    label->text = "one two three four five";  // 10 units a letter: 20 letters a line
    // The first four words take 18 letters with their blanks; the fifth would make 23, over the 20
    // that fit.
    EXPECT_EQ(label->lines(), (std::vector<std::string>{"one two three four", "five"}));

    auto* rich = MakeRect("Rich", {0, 0}, {400, 100})->gameObject()->AddComponent<RichText>();
    rich->text = "<size=70%>50</size><voffset=0.16em>%</voffset> a < b";
    // The lone < before b opens no tag, so it stays in the text.
    EXPECT_EQ(rich->parsedText(), "50% a < b");
    EXPECT_EQ(TextLayout::StripTags("\r\n<b>x</b>"), "\r\nx");
}

TEST_F(CanvasLayoutTest, ClonesKeepTheirRectangles) {
    RectTransform* panel = MakeRect("Panel", {30, -40}, {250, 120});
    panel->setAnchorMin({0, 1});
    panel->setAnchorMax({0, 1});
    auto* fill = panel->gameObject()->AddComponent<Image>();
    fill->setFillAmount(0.25f);
    GameObject* clone = Object::Instantiate(panel->gameObject(), canvasObject->transform());
    auto* rt = dynamic_cast<RectTransform*>(clone->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{30, -40}));
    EXPECT_EQ(rt->sizeDelta(), (Vector2{250, 120}));
    EXPECT_EQ(rt->anchorMin(), (Vector2{0, 1}));
    // Both hang under the same canvas with equal anchors, so equal fields must also give the same
    // place on screen.
    EXPECT_EQ(rt->screenRect(), panel->screenRect());
    EXPECT_EQ(clone->GetComponent<Image>()->fillAmount(), 0.25f);
}

TEST_F(CanvasLayoutTest, ReparentedElementsKeepTheirPlace) {
    RectTransform* row = MakeRect("Row", {0, -300}, {400, 100});
    RectTransform* field = MakeRect("Field", {50, 100}, {200, 60});
    const Rect before = field->screenRect();
    field->SetParent(row, true);  // the world place stays; the anchored position follows
    EXPECT_EQ(field->screenRect(), before);
    // The row's centre is 300 below the canvas's, so the same place is 100 + 300 = 400 above the
    // row.
    EXPECT_EQ(field->anchoredPosition(), (Vector2{50, 400}));
    field->SetParent(row, false);
    // Passing false keeps the anchored numbers, so here the field does move on screen, to 400
    // above the canvas centre.
    field->SetParent(canvasObject->transform(), false);  // the local place stays
    EXPECT_EQ(field->anchoredPosition(), (Vector2{50, 400}));
    // A resize may only reach current children; a stale link to the old parent would show here.
    row->setSizeDelta({500, 200});  // no longer its parent: unmoved
    EXPECT_EQ(field->anchoredPosition(), (Vector2{50, 400}));
}

// The window draws after each step; what it reads must leave the state hash as headless has it.
TEST_F(CanvasLayoutTest, DrawnCornersChangeNothing) {
    RectTransform* panel = MakeRect("Panel", {30, -40}, {250, 120});
    MakeRect("Label", {10, 5}, {80, 20}, panel->gameObject());
    // A clone's anchored positions wait for their first reader; a Transform moved directly leaves
    // the anchored position to be worked out.
    GameObject* clone = Object::Instantiate(panel->gameObject(), canvasObject->transform());
    auto* cloned = dynamic_cast<RectTransform*>(clone->transform());
    auto* label = dynamic_cast<RectTransform*>(cloned->GetChild(0));
    ASSERT_NE(label, nullptr);
    // Comes after the clone is made, so the panel and its copy each have a different kind of value
    // still waiting.
    panel->setLocalPosition({70, 90, 0});
    std::vector<std::array<Vector3, 4>> drawn;
    // Taken once the setup is done and before the first drawing read, so a difference can only
    // come from those reads.
    const std::uint64_t before = StateHash();
    for (const RectTransform* rt : {panel, cloned, label}) drawn.push_back(rt->DrawnWorldCorners());
    // Corner 0 is the bottom left and corner 2 the top right, which is enough to span the
    // rectangle.
    EXPECT_EQ(label->drawnScreenRect(), Rect::MinMaxRect(drawn[2][0].x, drawn[2][0].y, drawn[2][2].x, drawn[2][2].y));
    EXPECT_EQ(StateHash(), before);
    // The corners are those the layout gives once applied.
    const std::vector<RectTransform*> all{panel, cloned, label};
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Stays behind the second hash: unlike the drawing reads, this call may apply the waiting
        // positions.
        const auto applied = all[i]->GetWorldCorners();
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(drawn[i][k].x, applied[k].x, 1e-3f) << i << " " << k;
            EXPECT_NEAR(drawn[i][k].y, applied[k].y, 1e-3f) << i << " " << k;
        }
    }
}

// Whether a sliced image fills its middle is read from content but only the window sees it: the
// state hash stays as headless runs pinned it, while the image's type still moves it.
TEST_F(CanvasLayoutTest, AnImagesFillCentreIsLeftOutOfTheStateHash) {
    auto* frame = MakeRect("Frame", {0, 0}, {200, 100})->gameObject()->AddComponent<Image>();
    // The field must remain known to the class info so that content can set it, even though the
    // hash skips it.
    ASSERT_NE(frame->classInfo()->FindField("fillCenter"), nullptr) << "templates set it";
    const std::uint64_t filled = StateHash();
    frame->fillCenter = false;
    EXPECT_EQ(StateHash(), filled);
    // Counter-check: if images were not hashed at all, the equality above would hold for the wrong
    // reason.
    frame->type = Image::Type::Sliced;
    EXPECT_NE(StateHash(), filled);
}
