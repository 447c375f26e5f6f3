/*
 * Queues touch, mouse, key and text events as they arrive and turns them into input state that
 * stays fixed for a whole frame. The feed calls only append to queues; BeginFrame drains the
 * queues into one shared state, which the getters read. Scripted input parses lines of text into a
 * time-sorted event list and pushes due events into the same queues, so game code sees them as it
 * would live input. FeedUntil therefore has to run before BeginFrame for its events to show in
 * that frame. The shared state has no lock, so feeding and reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// A finger stays listed through the frame in which it lifts, so its Ended phase can be read once;
// the next BeginFrame removes it.
struct FingerState {
    Touch touch;
    bool pendingUp = false;
};

// Mouse events use this type too, with finger -1, which BeginFrame does not read.
struct PendingTouch {
    int finger;
    Input::FingerEvent event;
    Vector2 position;
};

// The key arrays are indexed by the raw key value without a range check, so RightArrow has to keep
// the largest value; a key placed after it needs this count changed.
constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::RightArrow) + 1;

struct InputState {
    std::vector<FingerState> fingers;  // in finger-down order
    std::vector<PendingTouch> pendingTouches;
    std::vector<std::pair<KeyCode, bool>> pendingKeys;
    std::vector<PendingTouch> pendingMouse;
    // held lasts across frames, while down and up mark changes of the current frame only.
    std::array<bool, kKeyCount> held{}, down{}, up{};
    // Press and release of the touch pointer; the mouse keeps its own pair in `mouse`, and the
    // button getters combine the two.
    bool pointerDown = false, pointerUp = false;
    Vector2 pointer;
    Input::MouseState mouse;
    // Set by the first mouse event and kept until Reset.
    bool mousePresent = false;
    std::string pendingText, text;
    int width = Screen::kDefaultWidth, height = Screen::kDefaultHeight;
};

// Kept apart from InputState so that Input::Reset leaves the resolver in place.
ScriptedInput::PathResolver& Resolver() {
    static ScriptedInput::PathResolver r;
    return r;
}

InputState& S() {
    static InputState s;
    return s;
}

// The result points into the finger vector, so adding or erasing a finger invalidates it;
// BeginFrame looks the finger up again for each event.
FingerState* FindFinger(int id) {
    for (auto& f : S().fingers)
        if (f.touch.fingerId == id) return &f;
    return nullptr;
}

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    std::string n(name);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::pair<const char*, KeyCode> table[] = {
        {"escape", KeyCode::Escape},
        {"back", KeyCode::Escape},
        {"space", KeyCode::Space},
        {"return", KeyCode::Return},
        {"enter", KeyCode::Return},
        {"backspace", KeyCode::Backspace},
        {"tab", KeyCode::Tab},
        {"a", KeyCode::A},
        {"d", KeyCode::D},
        {"s", KeyCode::S},
        {"w", KeyCode::W},
        {"q", KeyCode::Q},
        {"e", KeyCode::E},
        {"r", KeyCode::R},
        {"f", KeyCode::F},
        {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},
        {"left", KeyCode::LeftArrow},
        {"right", KeyCode::RightArrow},
    };
    for (auto& [k, v] : table)
        if (n == k) return v;
    return KeyCode::None;
}

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
// Sizes are at least 1, which keeps ScreenToViewport from dividing by zero.
void Screen::SetResolution(int width, int height) {
    S().width = std::max(1, width);
    S().height = std::max(1, height);
}
Vector2 Screen::ScreenToViewport(Vector2 p) {
    return {p.x / static_cast<float>(S().width), p.y / static_cast<float>(S().height)};
}
Vector2 Screen::ViewportToScreen(Vector2 v) {
    return {v.x * static_cast<float>(S().width), v.y * static_cast<float>(S().height)};
}

int Input::touchCount() { return static_cast<int>(S().fingers.size()); }

// An index out of range gives a default Touch, so a stale index does not read past the list.
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return {};
    return S().fingers[static_cast<size_t>(index)].touch;
}

// The first finger acts as button 0 until the frame it lifts. A tap that begins and ends within
// one frame thus reports down and up but never held.
bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    if (S().mouse.held) return true;
    return !S().fingers.empty() && S().fingers.front().touch.phase != TouchPhase::Ended;
}
bool Input::GetMouseButtonDown(int button) { return button == 0 && (S().pointerDown || S().mouse.down); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && (S().pointerUp || S().mouse.up); }
// A finger that lifts this frame still counts here, though GetMouseButton(0) may already be false.
bool Input::anyPointerHeld() { return touchCount() > 0 || GetMouseButton(0); }
bool Input::mousePresent() { return S().mousePresent; }
// The reference is to live state whose contents the next BeginFrame replaces; copy the string to
// keep it longer.
const std::string& Input::inputString() { return S().text; }
Input::MouseState Input::mouse() { return S().mouse; }
void Input::FeedMouse(FingerEvent event, Vector2 position) { S().pendingMouse.push_back({-1, event, position}); }
void Input::FeedText(std::string_view text) { S().pendingText += text; }
Vector3 Input::mousePosition() { return {S().pointer.x, S().pointer.y, 0}; }

bool Input::GetKey(KeyCode key) { return S().held[static_cast<size_t>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().down[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().up[static_cast<size_t>(key)]; }

void Input::FeedTouch(int fingerId, FingerEvent event, Vector2 position) {
    S().pendingTouches.push_back({fingerId, event, position});
}
void Input::FeedKey(KeyCode key, bool down) { S().pendingKeys.emplace_back(key, down); }

void Input::BeginFrame() {
    auto& s = S();
    // Touches that ended last frame are gone now; the rest stand still until an event moves them.
    std::erase_if(s.fingers, [](const FingerState& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (auto& f : s.fingers) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = {};
    }
    // Taken after ended fingers are gone and before new events are applied. A finger landing the
    // frame after a lift is then a new press, but one joining a finger already down is not.
    const bool primaryWasHeld = !s.fingers.empty();
    for (const auto& e : s.pendingTouches) {
        FingerState* f = FindFinger(e.finger);
        switch (e.event) {
            case FingerEvent::Down:
                // Down for a finger still in the list is ignored, so each id appears once.
                if (!f) s.fingers.push_back({Touch{e.finger, e.position, {}, TouchPhase::Began}, false});
                break;
            case FingerEvent::Move:
                if (f) {
                    // Deltas add up over the frame: moves from x 10 to 15 and then 12 give 5 - 3 =
                    // 2.
                    f->touch.deltaPosition += e.position - f->touch.position;
                    f->touch.position = e.position;
                    // A touch that began this frame stays Began even if it also moved; its delta
                    // shows the movement.
                    if (f->touch.phase == TouchPhase::Stationary) f->touch.phase = TouchPhase::Moved;
                }
                break;
            case FingerEvent::Up:
                if (f) {
                    f->touch.deltaPosition += e.position - f->touch.position;
                    f->touch.position = e.position;
                    f->touch.phase = TouchPhase::Ended;
                }
                break;
        }
    }
    s.pendingTouches.clear();
    // A touch that began and ended inside one frame still shows as a press and a release.
    s.pointerDown = !s.fingers.empty() && !primaryWasHeld;
    s.pointerUp = false;
    // Only the first finger drives the pointer. With no finger and no mouse the pointer keeps its
    // last position.
    if (!s.fingers.empty()) {
        s.pointer = s.fingers.front().touch.position;
        s.pointerUp = s.fingers.front().touch.phase == TouchPhase::Ended;
    }

    s.mouse.down = s.mouse.up = false;
    for (const auto& e : s.pendingMouse) {
        s.mousePresent = true;
        s.mouse.position = e.position;
        // Only a change of state counts, so a repeated Down gives no second press. Down and Up in
        // one frame set both marks and leave held false.
        if (e.event == FingerEvent::Down && !s.mouse.held) s.mouse.down = s.mouse.held = true;
        if (e.event == FingerEvent::Up && s.mouse.held) {
            s.mouse.up = true;
            s.mouse.held = false;
        }
    }
    s.pendingMouse.clear();
    // The mouse is the primary pointer while no finger is down.
    if (s.fingers.empty() && s.mousePresent) s.pointer = s.mouse.position;
    s.text = std::move(s.pendingText);
    // A moved-from string has unspecified contents, so it is cleared before new text is appended.
    s.pendingText.clear();

    s.down.fill(false);
    s.up.fill(false);
    for (auto [key, isDown] : s.pendingKeys) {
        auto i = static_cast<size_t>(key);
        // Compared with held as it stands after the earlier events of this frame: key repeats give
        // no new press, and a press and release in one frame set both down and up.
        if (isDown && !s.held[i]) s.down[i] = true;
        if (!isDown && s.held[i]) s.up[i] = true;
        s.held[i] = isDown;
    }
    s.pendingKeys.clear();
}

// Drops queued events and held keys without reporting releases; only the screen size carries over.
void Input::Reset() {
    const int w = S().width, h = S().height;
    S() = InputState{};
    S().width = w;
    S().height = h;
}

// Each line is a time, a kind and its arguments. Events are added as lines are read, so after an
// error the events of earlier lines remain scheduled, and a further call merges its events with
// those still waiting.
Result<void> ScriptedInput::Parse(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // The cut applies to the whole line, quoted paths and text included: "text a#b" types only
        // "a".
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        std::string timeText, kind;
        if (!(ls >> timeText)) continue;
        auto fail = [&](const std::string& why) {
            return Fail(ErrorCode::Damaged, "line " + std::to_string(lineNo) + ": " + why);
        };
        Event e;
        try {
            size_t used = 0;
            e.time = std::stod(timeText, &used);
            // stod stops at the first character it cannot use, so "1.5x" would pass as 1.5 without
            // the length check.
            if (used != timeText.size() || e.time < 0) return fail("bad time '" + timeText + "'");
        } catch (...) {
            return fail("bad time '" + timeText + "'");
        }
        if (!(ls >> kind)) return fail("missing event kind");
        std::string action;
        auto parseFinger = [&](Input::FingerEvent& out) {
            if (action == "down")
                out = Input::FingerEvent::Down;
            else if (action == "move")
                out = Input::FingerEvent::Move;
            else if (action == "up")
                out = Input::FingerEvent::Up;
            else
                return false;
            return true;
        };
        if (kind == "touch") {
            if (!(ls >> e.finger >> action)) return fail("expected: touch <finger> down|move|up <x> <y>");
            if (!parseFinger(e.fingerEvent)) return fail("unknown touch action '" + action + "'");
            if (!(ls >> e.position.x >> e.position.y)) return fail("expected touch position <x> <y>");
        } else if (kind == "mouse") {
            e.kind = Kind::Mouse;
            if (!(ls >> action)) return fail("expected: mouse down|move|up <x> <y>");
            if (!parseFinger(e.fingerEvent)) return fail("unknown mouse action '" + action + "'");
            if (!(ls >> e.position.x >> e.position.y)) return fail("expected mouse position <x> <y>");
        } else if (kind == "key") {
            std::string name;
            if (!(ls >> name >> action)) return fail("expected: key <name> down|up|press");
            e.isKey = true;
            e.kind = Kind::Key;
            e.key = KeyCodeFromName(name);
            if (e.key == KeyCode::None) return fail("unknown key '" + name + "'");
            if (action != "down" && action != "up" && action != "press")
                return fail("unknown key action '" + action + "'");
            e.keyDown = action != "up";
            // Both events get the same time, and Add keeps down before up, so they reach the same
            // frame: the key shows down and up there but not held.
            if (action == "press") {
                Add(e);
                e.keyDown = false;
            }
        } else if (kind == "tap") {
            if (!(ls >> e.position.x >> e.position.y)) return fail("expected: tap <x> <y> [finger]");
            if (!(ls >> e.finger)) {
                // Failing at the end of the line means the finger was left out and becomes 0;
                // failing earlier means something other than a number stands there.
                if (!ls.eof()) return fail("expected a finger number after the tap position");
                e.finger = 0;
                ls.clear();
            }
            // Adds the press, relying on Event's defaults for kind and action; the shared Add at
            // the end of the loop adds the release.
            Add(e);
            e.time += kTapSeconds;
            e.fingerEvent = Input::FingerEvent::Up;
        } else if (kind == "drag") {
            Vector2 to;
            double seconds = 0;
            if (!(ls >> e.position.x >> e.position.y >> to.x >> to.y >> seconds) || seconds < 0)
                return fail("expected: drag <x0> <y0> <x1> <y1> <seconds> [finger]");
            if (!(ls >> e.finger)) {
                if (!ls.eof()) return fail("expected a finger number after the drag time");
                e.finger = 0;
                ls.clear();
            }
            const Vector2 from = e.position;
            Add(e);
            // Sixty moves per second, rounded up, and at least one: 0.25 s gives 15, 0.02 s gives
            // 2, 0 s gives 1. The small subtraction stops a rounding error just above a whole
            // number from adding a step.
            const int steps = std::max(1, static_cast<int>(std::ceil(seconds * 60.0 - 1e-9)));
            for (int i = 1; i <= steps; ++i) {
                Event m = e;
                m.fingerEvent = Input::FingerEvent::Move;
                // The last step lands exactly on the end time and end point. A 0.05 s drag
                // starting at 1.0 moves at about 1.017, 1.033 and 1.05.
                m.time = e.time + seconds * i / steps;
                m.position = Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps));
                Add(m);
            }
            // The finger rests at the end point for kTapSeconds before it lifts.
            e.time += seconds + kTapSeconds;
            e.position = to;
            e.fingerEvent = Input::FingerEvent::Up;
        } else if (kind == "click") {
            e.kind = Kind::Click;
            // A path with a blank in a name ("Scroll View") is written in double quotes.
            ls >> std::ws;
            if (ls.peek() == '"') {
                ls.get();
                // No closing quote: getline runs into the end of the line.
                if (!std::getline(ls, e.text, '"') || ls.eof() || e.text.empty())
                    return fail("expected: click <object path>");
            } else if (!(ls >> e.text)) {
                return fail("expected: click <object path>");
            }
        } else if (kind == "text") {
            e.kind = Kind::Text;
            // Takes the rest of the line, inner and trailing blanks included; only the blanks
            // before the first character are skipped.
            std::getline(ls >> std::ws, e.text);
            if (e.text.empty()) return fail("expected: text <characters>");
        } else {
            return fail("unknown event kind '" + kind + "'");
        }
        std::string extra;
        if (ls >> extra) return fail("unexpected '" + extra + "'");
        // Adds the event itself or, for tap, drag and key press, the closing release.
        Add(e);
    }
    return Ok();
}

Result<void> ScriptedInput::LoadFile(const std::string& path) {
    std::ifstream f(path);
    if (!f) {
        std::error_code ec;
        // The error_code overload of exists does not throw; it separates a missing file from one
        // that is there but cannot be opened.
        return Fail(std::filesystem::exists(path, ec) ? ErrorCode::IoFailed : ErrorCode::NotFound,
                    "cannot open " + path);
    }
    std::stringstream ss;
    ss << f.rdbuf();
    if (Result<void> parsed = Parse(ss.str()); !parsed) return std::move(parsed).error().In(path);
    return Ok();
}

// Keeps the events from next_ on sorted by time. The search starts at next_, so an event whose
// time has already passed is still delivered and does not land among those already fed.
void ScriptedInput::Add(const Event& e) {
    // Stable insert by time keeps same-time events in file order.
    auto at = std::upper_bound(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(), e.time,
                               [](double t, const Event& x) { return t < x.time; });
    events_.insert(at, e);
}

void ScriptedInput::SetPathResolver(PathResolver resolver) { Resolver() = std::move(resolver); }

// The end is exclusive: an event at exactly frameEndTime waits for the next call.
void ScriptedInput::FeedUntil(double frameEndTime) {
    while (next_ < events_.size() && events_[next_].time < frameEndTime) {
        // A copy, because the Add in the click case can reallocate the vector; next_ is advanced
        // first so that Add searches only the events still waiting.
        const Event e = events_[next_++];
        switch (e.kind) {
            case Kind::Key:
                Input::FeedKey(e.key, e.keyDown);
                break;
            case Kind::Touch:
                Input::FeedTouch(e.finger, e.fingerEvent, e.position);
                break;
            case Kind::Mouse:
                Input::FeedMouse(e.fingerEvent, e.position);
                break;
            case Kind::Text:
                Input::FeedText(e.text);
                break;
            // Without a resolver the click is dropped, just as when no position is found, and no
            // release is scheduled.
            case Kind::Click: {
                // The element is looked up when the click falls due: it may be made by then.
                std::optional<Vector2> at = Resolver() ? Resolver()(e.text) : std::nullopt;
                if (!at) break;  // the resolver reports it
                Input::FeedTouch(e.finger, Input::FingerEvent::Down, *at);
                Event up = e;
                // The release is a plain touch at the pressed position, so the path is not looked
                // up again even if the element has moved. If it falls before frameEndTime, this
                // same loop delivers it.
                up.kind = Kind::Touch;
                up.fingerEvent = Input::FingerEvent::Up;
                up.position = *at;
                up.time = e.time + kTapSeconds;
                Add(up);
                break;
            }
        }
    }
}

}  // namespace engine
