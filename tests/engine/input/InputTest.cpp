#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/harness/TempFolder.h"

using namespace engine;

namespace {
struct InputTest : ::testing::Test {};  // the harness resets input around each test
}  // namespace

TEST_F(InputTest, TouchPhasesOverFrames) {
    Input::FeedTouch(0, Input::FingerEvent::Down, {100, 200});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    Input::FeedTouch(0, Input::FingerEvent::Move, {110, 190});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, -10}));
    EXPECT_EQ(Input::mousePosition(), (Vector3{110, 190, 0}));

    Input::FeedTouch(0, Input::FingerEvent::Up, {110, 190});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range reads as a default touch
}

TEST_F(InputTest, TapInsideOneFrameIsBothPressAndRelease) {
    Input::FeedTouch(0, Input::FingerEvent::Down, {5, 5});
    Input::FeedTouch(0, Input::FingerEvent::Up, {5, 5});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, KeysDownHeldUp) {
    Input::FeedKey(KeyCode::Escape, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::FeedKey(KeyCode::Escape, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, ScriptFeedsEventsInTimeOrder) {
    ScriptedInput script;
    const engine::Result<void> parsed = script.Parse(
        "# a tap and the back key\n"
        "0.10 touch 0 down 10 20\n"
        "0.05 key back down\n"
        "0.30 touch 0 up 10 20\n");
    ASSERT_TRUE(parsed) << parsed.message();
    ASSERT_EQ(script.events().size(), 3u);
    EXPECT_TRUE(script.events()[0].isKey);  // sorted by time

    script.FeedUntil(0.1);  // the touch at exactly 0.1 waits for a later frame
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::touchCount(), 0);
    script.FeedUntil(0.2);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(script.finished());
    script.FeedUntil(1.0);
    EXPECT_TRUE(script.finished());
}

TEST_F(InputTest, ScriptErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (auto [text, expected] :
         {Case{"x touch 0 down 1 2", "line 1: bad time 'x'"}, Case{"\n0.1 swipe", "line 2: unknown event kind 'swipe'"},
          Case{"0.1 touch 0 press 1 2", "line 1: unknown touch action 'press'"},
          Case{"0.1 touch 0 down 1", "line 1: expected touch position <x> <y>"},
          Case{"0.1 key menu down", "line 1: unknown key 'menu'"},
          Case{"0.1 key escape down now", "line 1: unexpected 'now'"}}) {
        ScriptedInput script;
        const engine::Result<void> parsed = script.Parse(text);
        EXPECT_EQ(parsed.code(), engine::ErrorCode::Damaged) << text;
        EXPECT_EQ(parsed.message(), expected) << text;
    }
}

TEST_F(InputTest, ScriptFileErrorsNameThePath) {
    harness::TempFolder dir;
    const std::string bad = (dir.path() / "bad.input").string();
    std::ofstream(bad) << "0.1 touch 0 down 1 2\n0.2 swipe\n";
    ScriptedInput script;
    const Result<void> parsed = script.LoadFile(bad);
    EXPECT_EQ(parsed.code(), ErrorCode::Damaged);
    EXPECT_EQ(parsed.message(), bad + ": line 2: unknown event kind 'swipe'");
    const std::string absent = (dir.path() / "absent.input").string();
    const Result<void> missing = script.LoadFile(absent);
    EXPECT_EQ(missing.code(), ErrorCode::NotFound);
    EXPECT_EQ(missing.message(), "cannot open " + absent);
}

TEST_F(InputTest, BackKeyIsSeenOncePerPress) {
    ScriptedInput script;
    const engine::Result<void> parsed = script.Parse(
        "0.00 key back down\n"
        "0.10 key back up\n"       // held over several frames
        "0.20 key escape press\n"  // down and up inside one frame
        "0.30 key back press\n");
    ASSERT_TRUE(parsed) << parsed.message();
    int seen = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        script.FeedUntil(frame / 60.0);
        Input::BeginFrame();
        if (Input::GetBackKeyDown()) ++seen;
    }
    EXPECT_EQ(seen, 3);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, ScriptedTapsDragsAndTheMouse) {
    ScriptedInput script;
    const engine::Result<void> parsed = script.Parse(
        "0 tap 10 20\n"
        "1 drag 0 0 60 30 0.05 2\n"
        "2 mouse down 7 8\n"
        "2.5 mouse up 7 8\n"
        "3 text hi\n");
    ASSERT_TRUE(parsed) << parsed.message();
    // tap: down + up; drag: down + 3 moves + up; mouse: 2; text: 1.
    ASSERT_EQ(script.events().size(), 2u + 5u + 2u + 1u);
    script.FeedUntil(0.01);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    script.FeedUntil(0.03);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 20, 0}));

    script.FeedUntil(1.01);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    script.FeedUntil(1.06);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{60, 30}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    script.FeedUntil(1.2);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_FALSE(Input::anyPointerHeld());

    script.FeedUntil(2.1);
    Input::BeginFrame();
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::anyPointerHeld());
    EXPECT_EQ(Input::touchCount(), 0);  // the mouse is no touch
    script.FeedUntil(3.1);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::inputString(), "hi");
    Input::BeginFrame();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, NewScriptErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (auto [text, expected] :
         {Case{"0 tap 1", "line 1: expected: tap <x> <y> [finger]"},
          Case{"0 drag 0 0 1 1", "line 1: expected: drag <x0> <y0> <x1> <y1> <seconds> [finger]"},
          Case{"0 drag 0 0 1 1 -2", "line 1: expected: drag <x0> <y0> <x1> <y1> <seconds> [finger]"},
          Case{"0 mouse press 1 2", "line 1: unknown mouse action 'press'"},
          Case{"0 click", "line 1: expected: click <object path>"},
          Case{"0 click \"Shop/Scroll View", "line 1: expected: click <object path>"},
          Case{"0 click \"a b\" c", "line 1: unexpected 'c'"},
          Case{"0 key back hold", "line 1: unknown key action 'hold'"},
          Case{"0 tap 1 2 x", "line 1: expected a finger number after the tap position"}}) {
        ScriptedInput script;
        const engine::Result<void> parsed = script.Parse(text);
        EXPECT_EQ(parsed.code(), engine::ErrorCode::Damaged) << text;
        EXPECT_EQ(parsed.message(), expected) << text;
    }
}

TEST_F(InputTest, ClickPathsMayBeQuotedToHoldBlanks) {
    ScriptedInput script;
    ASSERT_TRUE(script.Parse("1 click Canvas/Shop/Buy\n2 click \"Canvas/Scroll View/SELL_btn\"  # sell\n"));
    ASSERT_EQ(script.events().size(), 2u);
    EXPECT_EQ(script.events()[0].text, "Canvas/Shop/Buy");
    EXPECT_EQ(script.events()[1].text, "Canvas/Scroll View/SELL_btn");
}

TEST_F(InputTest, ScreenSizeAndViewport) {
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
    Screen::SetResolution(1080, 1920);
    EXPECT_EQ(Screen::ScreenToViewport({540, 480}), (Vector2{0.5f, 0.25f}));
    EXPECT_EQ(Screen::ViewportToScreen({0.5f, 0.25f}), (Vector2{540, 480}));
    Screen::SetResolution(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
}
