/*
 * Plays scripted touches and keys into UI controls and checks the values, positions and callbacks
 * that result. Script turns text into timed input, the harness feeds it, and stepping time lets
 * the events reach the controls. Each control gets an Image on its object, which gives the pointer
 * something to hit. Positions in scripts are screen pixels, with the canvas centre at (270, 480).
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using uitest::UiTest;

namespace {
using ControlsTest = UiTest;

// Uses EXPECT because ASSERT returns without a value and cannot stand in a function that returns
// one. A script that fails to parse marks the test as failed, but is still handed back.
ScriptedInput Script(const char* text) {
    ScriptedInput s;
    const Result<void> parsed = s.Parse(text);
    EXPECT_TRUE(parsed) << parsed.message();
    return s;
}
}  // namespace

TEST_F(ControlsTest, ScriptedDragMovesTheJoystick) {
    RectTransform* area = MakeRect("Stick", {0, -200}, {400, 400});
    area->gameObject()->AddComponent<Image>();
    RectTransform* bg = MakeRect("Background", {0, 0}, {200, 200}, area->gameObject());
    RectTransform* handle = MakeRect("Handle", {0, 0}, {80, 80}, bg->gameObject());
    auto* stick = area->gameObject()->AddComponent<Joystick>();
    stick->background = bg;
    stick->handle = handle;
    stick->deadZone = 0.1f;
    h.StepFrames(1);
    // The background's centre is at (270, 280); its radius is 100 pixels.
    h.Feed(
        Script("0 touch 0 down 270 280\n"
               "0.1 touch 0 move 320 280\n"  // half right
               "0.2 touch 0 move 270 480\n"  // far up: clamped to length 1
               "0.3 touch 0 move 275 280\n"  // inside the dead zone
               "0.4 touch 0 move 470 280\n"
               "0.5 touch 0 up 470 280\n"));
    // Each check falls 0.05 s after an event, so exactly one new event separates it from the check
    // before. Here the finger is 50 of 100 pixels out, hence 0.5.
    h.StepSeconds(0.15f);
    EXPECT_EQ(stick->Direction(), (Vector2{0.5f, 0}));
    EXPECT_EQ(handle->anchoredPosition(), (Vector2{50, 0}));
    h.StepSeconds(0.1f);
    // 200 pixels up is twice the radius; the direction keeps its angle and is cut to length 1.
    EXPECT_EQ(stick->Direction(), (Vector2{0, 1}));
    h.StepSeconds(0.1f);
    // 5 of 100 pixels is 0.05, below the dead zone of 0.1, so it counts as no input.
    EXPECT_EQ(stick->Direction(), (Vector2{}));
    h.StepSeconds(0.1f);
    EXPECT_EQ(stick->Horizontal(), 1);
    EXPECT_EQ(stick->magnitude(), 1);
    h.StepSeconds(0.1f);
    EXPECT_LT(stick->Direction().sqrMagnitude(), 1e-10f);  // released
    EXPECT_EQ(handle->anchoredPosition(), (Vector2{}));
}

TEST_F(ControlsTest, ScrollViewDragsAndStops) {
    RectTransform* view = MakeRect("Scroll", {0, 0}, {300, 300});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("Content", {0, 0}, {300, 900}, view->gameObject());
    content->setAnchorMin({0, 1});
    content->setAnchorMax({1, 1});
    // With pivot and anchors at the top edge, an anchored y of 0 shows the top and larger values
    // scroll down.
    content->setPivot({0.5f, 1});
    content->setSizeDelta({0, 900});
    content->setAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // top shown

    int changes = 0;
    scroll->onValueChanged.AddListener([&](Vector2) { ++changes; });
    h.Feed(Script("0 drag 270 400 270 600 0.2"));
    // Half way through the 0.2 s drag; the next step goes 0.1 s beyond its end.
    h.StepSeconds(0.1f);
    EXPECT_TRUE(scroll->isDragging());
    h.StepSeconds(0.2f);
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_GT(content->anchoredPosition().y, 150);
    EXPECT_GT(scroll->velocity.y, 0);  // still gliding
    EXPECT_GT(changes, 0);
    scroll->StopMovement();
    EXPECT_EQ(scroll->velocity, (Vector2{}));

    scroll->setVerticalNormalizedPosition(0);  // bottom
    // The bottom is reached when 900 - 300 = 600 units are scrolled out at the top.
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5);
}

TEST_F(ControlsTest, SliderToggleAndInputField) {
    auto* slider = MakeRect("Slider", {0, 0}, {200, 20})->gameObject()->AddComponent<Slider>();
    slider->wholeNumbers = true;
    slider->setMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider->setValue(3.6f);
    slider->setValue(12);
    EXPECT_EQ(slider->value(), 10);
    // Listeners get the value as stored: 3.6 is rounded to 4 and 12 is clamped to the maximum of
    // 10.
    EXPECT_EQ(values, (std::vector<float>{4, 10}));
    slider->gameObject()->AddComponent<Image>();
    ASSERT_TRUE(h.Press("Canvas/Slider"));  // the middle
    h.Release();
    // The middle of a range from 0 to 10.
    EXPECT_EQ(slider->value(), 5);

    auto* toggle = MakeRect("Toggle", {0, 200}, {50, 50})->gameObject()->AddComponent<Toggle>();
    toggle->gameObject()->AddComponent<Image>();
    ASSERT_TRUE(h.Click("Canvas/Toggle"));
    // One click turns it off, so a new toggle starts on.
    EXPECT_FALSE(toggle->isOn());

    RectTransform* field = MakeRect("Name", {0, -200}, {300, 60});
    field->gameObject()->AddComponent<Image>();
    auto* input = field->gameObject()->AddComponent<InputField>();
    input->characterLimit = 8;
    std::string ended;
    input->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    // Typed text goes to the focused field, so this comes before the script.
    input->ActivateInputField();
    EXPECT_TRUE(input->isFocused());
    h.Feed(Script("0 text Sniper Joe\n0.1 key return press"));
    h.StepSeconds(0.2f);
    // Ten characters were typed, the blank included; the limit keeps the first eight. Return then
    // ends the edit, reports the text and drops the focus.
    EXPECT_EQ(input->text(), "Sniper J");
    EXPECT_EQ(ended, "Sniper J");
    EXPECT_FALSE(input->isFocused());
}

TEST_F(ControlsTest, TextThatIsNotUtf8KeepsTheStateHashWorking) {
    // A typed or fetched text may hold any bytes; the hash writes fields as JSON.
    auto* label = MakeRect("Label", {0, 0}, {200, 40})->gameObject()->AddComponent<Text>();
    // A lone 0xE9 is é in Latin-1, but in UTF-8 it starts a sequence that never follows.
    label->text = "caf\xe9";
    const std::uint64_t latin1 = h.StateHash();
    label->text = "cafe";
    // The odd byte must still count: hashing may neither fail on it nor treat it like a plain e.
    EXPECT_NE(h.StateHash(), latin1);
}
