/*
 * Checks which object receives a touch when graphics overlap, and what a click then sets off.
 * Buttons made by the fixture append their name to clicks, so that list shows who was really
 * clicked. Click takes a path but presses at that object's place on the screen, so another object
 * lying on top, or below a graphic that lets the press through, may get the click. Tests therefore
 * aim at one button and look for the name of another.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using uitest::UiTest;

namespace {
using EventRoutingTest = UiTest;
using Strings = std::vector<std::string>;
}  // namespace

TEST_F(EventRoutingTest, ClickReachesTheTopmostRaycastTargetOnly) {
    // Below spans x from -100 to 100 and Above from -50 to 150, so Above's centre at 50 lies on
    // both. The later sibling is on top.
    Button* below = MakeButton("Below", {0, 0}, {200, 100});
    Button* above = MakeButton("Above", {50, 0}, {200, 100});
    (void)below;
    ASSERT_TRUE(h.Click("Canvas/Above"));
    EXPECT_EQ(clicks, (Strings{"Above"}));

    // The event system's order: topmost first.
    const auto hits =
        EventSystem::current()->RaycastAll(RectTransformUtility::ScreenCenter(*above->GetComponent<RectTransform>()));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "Above");
    EXPECT_EQ(hits[1].gameObject->name(), "Below");

    // A graphic that is no raycast target lets the press through to the one below.
    clicks.clear();
    // The click still aims at Above's centre, but now lands on Below.
    above->GetComponent<Image>()->raycastTarget = false;
    ASSERT_TRUE(h.Click("Canvas/Above"));
    EXPECT_EQ(clicks, (Strings{"Below"}));
}

TEST_F(EventRoutingTest, HigherCanvasSortOrderWinsOverSiblingOrder) {
    GameObject* popup = MakeRect("Popup", {0, 0}, {540, 960})->gameObject();
    auto* nested = popup->AddComponent<Canvas>();
    // The nested canvas leaves its parent's order only with this flag; the sorting order then puts
    // the popup over later siblings.
    nested->overrideSorting = true;
    nested->sortingOrder = 120;
    // Gives the nested canvas a raycaster of its own, so that its graphics can be hit.
    popup->AddComponent<GraphicRaycaster>();
    MakeButton("Close", {0, 0}, {100, 100}, popup);
    MakeButton("Behind", {0, 0}, {100, 100});  // later sibling, but on the lower canvas
    // Both buttons share one centre, so aiming at Behind tests whether Close covers it.
    ASSERT_TRUE(h.Click("Canvas/Behind"));
    EXPECT_EQ(clicks, (Strings{"Close"}));
}

TEST_F(EventRoutingTest, CanvasGroupsBlockOrPassPointers) {
    // Lies under Ok and is larger, so a press that passes through Ok's centre has somewhere to
    // land.
    MakeButton("Below", {0, 0}, {200, 200});
    GameObject* window = MakeRect("Window", {0, 0}, {300, 300})->gameObject();
    auto* group = window->AddComponent<CanvasGroup>();
    MakeButton("Ok", {0, 0}, {100, 100}, window);

    ASSERT_TRUE(h.Click("Canvas/Window/Ok"));
    EXPECT_EQ(clicks, (Strings{"Ok"}));

    // Not interactable: the window still takes the press, but nothing is clicked.
    clicks.clear();
    group->interactable = false;
    ASSERT_TRUE(h.Click("Canvas/Window/Ok"));
    EXPECT_TRUE(clicks.empty());

    // Not blocking raycasts: the press goes through the window to the button below.
    group->interactable = true;
    group->blocksRaycasts = false;
    ASSERT_TRUE(h.Click("Canvas/Window/Ok"));
    EXPECT_EQ(clicks, (Strings{"Below"}));

    // A nested group that ignores its parents takes pointers again.
    auto* inner = h.Find("Canvas/Window/Ok")->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    clicks.clear();
    ASSERT_TRUE(h.Click("Canvas/Window/Ok"));
    EXPECT_EQ(clicks, (Strings{"Ok"}));
}

// The frame's routing order is worked out once for all fingers: a later finger in the same frame
// still sees what an earlier finger's handlers changed (hidden, destroyed or no longer a target).
TEST_F(EventRoutingTest, ALaterFingerInTheFrameSeesWhatAnEarlierOneChanged) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; the object
        // to change is passed in.
        void (*change)(GameObject& top);
    };
    const Case cases[] = {
        {"hidden", [](GameObject& top) { top.SetActive(false); }},
        {"destroyed at once", [](GameObject& top) { Object::DestroyImmediate(&top); }},
        {"no target", [](GameObject& top) { top.GetComponent<Image>()->raycastTarget = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        Button* hide = MakeButton("Hide", {0, 300}, {100, 100});
        MakeButton("Below", {0, -200}, {200, 200});
        // Made after Below at the same place, so it covers Below until the change.
        GameObject* top = MakeButton("Top", {0, -200}, {200, 200})->gameObject();
        hide->onClick.AddListener([&] { c.change(*top); });
        // Both points are worked out beforehand, since one case destroys Top and leaves its
        // pointer unusable.
        const Vector2 hidePoint = RectTransformUtility::ScreenCenter(*hide->GetComponent<RectTransform>());
        const Vector2 topPoint = RectTransformUtility::ScreenCenter(*top->GetComponent<RectTransform>());
        Input::FeedTouch(0, Input::FingerEvent::Down, hidePoint);
        h.StepFrames(1);
        // Finger 0 lifts (its click changes Top) in the frame finger 1 presses on Top's place.
        Input::FeedTouch(0, Input::FingerEvent::Up, hidePoint);
        // Fed after finger 0's release, so within the frame the Hide click runs first and finger 1
        // is routed after it.
        Input::FeedTouch(1, Input::FingerEvent::Down, topPoint);
        h.StepFrames(1);
        Input::FeedTouch(1, Input::FingerEvent::Up, topPoint);
        h.StepFrames(1);
        // Finger 1 pressed where Top was, so a name of Top here would mean that routing used the
        // order from before the change.
        EXPECT_EQ(clicks, (Strings{"Hide", "Below"}));
        std::vector<GameObject*> made;
        // The children are collected first so that the list is not walked while its objects are
        // being destroyed.
        for (Transform* t : canvasObject->transform()->children()) made.push_back(t->gameObject());
        for (GameObject* go : made) Object::Destroy(go);
        // A frame for the destruction to take effect, so the next case's buttons of the same names
        // stand alone.
        h.StepFrames(1);
    }
}

TEST_F(EventRoutingTest, ReplacingTheClickEventDropsItsListeners) {
    Button* b = MakeButton("Play", {0, 0}, {100, 100});
    int old = 0, fresh = 0;
    b->onClick.AddListener([&] { ++old; });
    b->onClick = UIEvent<>();  // replaces the fixture's listener too
    b->onClick.AddListener([&] { ++fresh; });
    ASSERT_TRUE(h.Click("Canvas/Play"));
    EXPECT_EQ(old, 0);
    EXPECT_EQ(fresh, 1);
    EXPECT_TRUE(clicks.empty());

    const auto token = b->onClick.AddListener([&] { ++old; });
    // A token works once: the second removal finds no listener and returns false.
    EXPECT_TRUE(b->onClick.RemoveListener(token));
    EXPECT_FALSE(b->onClick.RemoveListener(token));
    b->onClick.RemoveAllListeners();
    ASSERT_TRUE(h.Click("Canvas/Play"));
    EXPECT_EQ(old, 0);
    EXPECT_EQ(fresh, 1);

    // Not interactable: no click, and the disabled tint shows.
    b->onClick.AddListener([&] { ++fresh; });
    // The block is only data; the tint is chosen from it when the interactable state changes, with
    // no frame needed.
    b->colors.disabledColor = Color(0.2f, 0.2f, 0.2f, 1);
    b->setInteractable(false);
    ASSERT_TRUE(h.Click("Canvas/Play"));
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(b->GetComponent<Image>()->tint, Color(0.2f, 0.2f, 0.2f, 1));
    // Changed while the button is disabled, so the red must come from reading the block again and
    // not from a remembered tint.
    b->colors.normalColor = Color(1, 0, 0, 1);  // a colour block changed at run time
    b->setInteractable(true);
    EXPECT_EQ(b->GetComponent<Image>()->tint, Color(1, 0, 0, 1));
}

TEST_F(EventRoutingTest, EditorCallsFromContentRunOnClick) {
    // The button's call is stored in the scene as a target path, a method name and an argument, so
    // no listener is added in code.
    ASSERT_TRUE(h.LoadSceneText(R"({ "objects": [
        { "name": "EventSystem", "components": [ { "type": "EventSystem" } ] },
        { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "GraphicRaycaster" } ], "children": [
            { "name": "Panel", "components": [ { "type": "RectTransform" } ] },
            { "name": "Close", "components": [
                { "type": "RectTransform", "fields": { "anchoredPosition": [10, -20], "sizeDelta": [120, 60] } },
                { "type": "Image" },
                { "type": "Button", "fields": { "onClick": { "calls": [
                    { "target": { "ref": "Canvas/Panel" }, "method": "SetActive", "arg": false } ] } } } ] } ] } ] })"));
    auto* close = dynamic_cast<RectTransform*>(h.Find("Canvas/Close")->transform());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->anchoredPosition(), (Vector2{10, -20}));
    // The centre is at (280, 460); half of 120x60 off each side puts the lower left corner at
    // (220, 430).
    EXPECT_EQ(close->screenRect(), Rect(270 + 10 - 60, 480 - 20 - 30, 120, 60));
    ASSERT_TRUE(h.Click("Canvas/Close"));
    EXPECT_FALSE(h.Find("Canvas/Panel")->activeSelf());
}

TEST_F(EventRoutingTest, EventTriggerEntriesAddedAtRunTime) {
    RectTransform* area = MakeRect("Area", {0, 0}, {300, 300});
    area->gameObject()->AddComponent<Image>();
    auto* trigger = area->gameObject()->AddComponent<EventTrigger>();
    Strings log;
    for (auto [type, name] : {std::pair{EventTriggerType::PointerEnter, "enter"},
                              {EventTriggerType::PointerDown, "down"},
                              {EventTriggerType::BeginDrag, "begin"},
                              {EventTriggerType::Drag, "drag"},
                              {EventTriggerType::PointerUp, "up"},
                              {EventTriggerType::EndDrag, "end"},
                              {EventTriggerType::PointerClick, "click"},
                              {EventTriggerType::PointerExit, "exit"}}) {
        // The name is copied into the listener, which outlives the loop variable; the log is a
        // reference and must outlive the trigger's events.
        trigger->AddListener(type, [&log, name = std::string(name)](BaseEventData&) {
            // Repeats in a row are logged once, since a drag reports many moves and their number
            // is not what is tested.
            if (log.empty() || log.back() != name) log.push_back(name);
        });
    }
    ASSERT_TRUE(h.Click("Canvas/Area"));
    EXPECT_EQ(log, (Strings{"enter", "down", "up", "click", "exit"}));

    log.clear();
    ScriptedInput script;
    // Runs from the area's centre 100 pixels to the right; the area reaches 150, so the release is
    // still over it.
    const engine::Result<void> parsed = script.Parse("0 drag 270 480 370 480 0.2");
    ASSERT_TRUE(parsed) << parsed.message();
    h.Feed(script);
    h.StepSeconds(0.5f);
    // The trigger takes the drag itself, so a release over it still clicks.
    EXPECT_EQ(log, (Strings{"enter", "down", "begin", "drag", "up", "click", "end", "exit"}));
}

TEST_F(EventRoutingTest, SelectionAndTheEnabledEventSystem) {
    EXPECT_TRUE(EventSystem::Exists());
    Button* b = MakeButton("Ok", {0, 0}, {100, 100});
    // Has no graphic, so there is nothing on it for a press to hit.
    MakeRect("Empty", {200, 300}, {10, 10});
    ASSERT_TRUE(h.Click("Canvas/Ok"));
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), b->gameObject());
    // A press on nothing clears the selection.
    h.Touch(0, Input::FingerEvent::Down, {5, 5});
    h.StepFrames(1);
    h.Touch(0, Input::FingerEvent::Up, {5, 5});
    h.StepFrames(1);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);

    // Deactivating its object is enough for Exists to report false; it need not be destroyed.
    h.Find("EventSystem")->SetActive(false);
    EXPECT_FALSE(EventSystem::Exists());
    EXPECT_FALSE(h.Click("Canvas/Missing"));
}

TEST_F(EventRoutingTest, ScriptedClickByPath) {
    MakeButton("Shop", {100, 300}, {120, 80});
    ScriptedInput script;
    // The second path names no object. That is no parse error, and when played it adds no click.
    const engine::Result<void> parsed = script.Parse("0.1 click Canvas/Shop\n0.5 click Canvas/Nowhere\n");
    ASSERT_TRUE(parsed) << parsed.message();
    h.Feed(script);
    h.StepSeconds(1.0f);
    EXPECT_EQ(clicks, (Strings{"Shop"}));
}

TEST_F(EventRoutingTest, ClonedButtonsCallIntoTheirOwnClone) {
    GameObject* window = MakeRect("Window", {0, 0}, {400, 400})->gameObject();
    GameObject* badge = MakeRect("Badge", {150, 150}, {20, 20}, window)->gameObject();
    Button* close = MakeButton("Close", {0, 0}, {100, 100}, window);
    PersistentCall hide;
    hide.target = badge;
    hide.method = "SetActive";
    // The argument is held as a number, where 0 means false for SetActive.
    hide.argument.value = 0;
    close->onClick.persistentCalls.push_back(hide);
    // Hides the original, whose button would share the clone's place. The clone is made inactive
    // as well and has to be switched on.
    window->SetActive(false);
    GameObject* copy = Object::Instantiate(window, canvasObject->transform());
    copy->setName("Copy");
    copy->SetActive(true);
    ASSERT_TRUE(h.Click("Canvas/Copy/Close"));
    // The call's target was inside the cloned window, so in the copy it points to the copy's own
    // badge and the original stays visible.
    EXPECT_FALSE(copy->transform()->Find("Badge")->gameObject()->activeSelf());
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(clicks.empty());  // run-time listeners stay with the original
}

TEST_F(EventRoutingTest, AGraphicOnAPlainObjectGetsARectangle) {
    GameObject* go = h.Create("Icon", canvasObject);
    go->AddComponent<Image>();
    auto* b = go->AddComponent<Button>();
    b->onClick.AddListener([this] { clicks.push_back("Icon"); });
    // The object is created with no rectangle; adding the Image or Button supplies one. The
    // transform is asked for only afterwards, as its type differs by then.
    ASSERT_NE(dynamic_cast<RectTransform*>(go->transform()), nullptr);
    ASSERT_TRUE(h.Click("Canvas/Icon"));
    EXPECT_EQ(clicks, (Strings{"Icon"}));
}
