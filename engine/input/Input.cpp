#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

struct FingerState {
    Touch touch;
    bool pendingUp = false;
};

struct PendingTouch {
    int finger;
    Input::FingerEvent event;
    Vector2 position;
};

constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::RightArrow) + 1;

struct InputState {
    std::vector<FingerState> fingers;  // in finger-down order
    std::vector<PendingTouch> pendingTouches;
    std::vector<std::pair<KeyCode, bool>> pendingKeys;
    std::array<bool, kKeyCount> held{}, down{}, up{};
    bool pointerDown = false, pointerUp = false;
    Vector2 pointer;
    int width = 1080, height = 1920;
};

InputState& S() {
    static InputState s;
    return s;
}

FingerState* FindFinger(int id) {
    for (auto& f : S().fingers)
        if (f.touch.fingerId == id) return &f;
    return nullptr;
}

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    std::string n(name);
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::pair<const char*, KeyCode> table[] = {
        {"escape", KeyCode::Escape}, {"back", KeyCode::Escape}, {"space", KeyCode::Space},
        {"return", KeyCode::Return}, {"enter", KeyCode::Return}, {"backspace", KeyCode::Backspace},
        {"tab", KeyCode::Tab}, {"a", KeyCode::A}, {"d", KeyCode::D}, {"s", KeyCode::S}, {"w", KeyCode::W},
        {"q", KeyCode::Q}, {"e", KeyCode::E}, {"r", KeyCode::R}, {"f", KeyCode::F}, {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow}, {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow},
    };
    for (auto& [k, v] : table)
        if (n == k) return v;
    return KeyCode::None;
}

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
void Screen::SetResolution(int width, int height) {
    S().width = std::max(1, width);
    S().height = std::max(1, height);
}
Vector2 Screen::ScreenToViewport(Vector2 p) {
    return {p.x / static_cast<float>(S().width), p.y / static_cast<float>(S().height)};
}

int Input::touchCount() { return static_cast<int>(S().fingers.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return {};
    return S().fingers[static_cast<size_t>(index)].touch;
}

bool Input::GetMouseButton(int button) { return button == 0 && !S().fingers.empty() && S().fingers.front().touch.phase != TouchPhase::Ended; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pointerDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().pointerUp; }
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
    const bool primaryWasHeld = !s.fingers.empty();
    for (const auto& e : s.pendingTouches) {
        FingerState* f = FindFinger(e.finger);
        switch (e.event) {
            case FingerEvent::Down:
                if (!f) s.fingers.push_back({Touch{e.finger, e.position, {}, TouchPhase::Began}, false});
                break;
            case FingerEvent::Move:
                if (f) {
                    f->touch.deltaPosition += e.position - f->touch.position;
                    f->touch.position = e.position;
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
    if (!s.fingers.empty()) {
        s.pointer = s.fingers.front().touch.position;
        s.pointerUp = s.fingers.front().touch.phase == TouchPhase::Ended;
    }

    s.down.fill(false);
    s.up.fill(false);
    for (auto [key, isDown] : s.pendingKeys) {
        auto i = static_cast<size_t>(key);
        if (isDown && !s.held[i]) s.down[i] = true;
        if (!isDown && s.held[i]) s.up[i] = true;
        s.held[i] = isDown;
    }
    s.pendingKeys.clear();
}

void Input::Reset() {
    const int w = S().width, h = S().height;
    S() = InputState{};
    S().width = w;
    S().height = h;
}

bool ScriptedInput::Parse(std::string_view text, std::string& error) {
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        std::string timeText, kind;
        if (!(ls >> timeText)) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        Event e;
        try {
            size_t used = 0;
            e.time = std::stod(timeText, &used);
            if (used != timeText.size() || e.time < 0) return fail("bad time '" + timeText + "'");
        } catch (...) {
            return fail("bad time '" + timeText + "'");
        }
        if (!(ls >> kind)) return fail("missing event kind");
        std::string action;
        if (kind == "touch") {
            if (!(ls >> e.finger >> action)) return fail("expected: touch <finger> down|move|up <x> <y>");
            if (action == "down") e.fingerEvent = Input::FingerEvent::Down;
            else if (action == "move") e.fingerEvent = Input::FingerEvent::Move;
            else if (action == "up") e.fingerEvent = Input::FingerEvent::Up;
            else return fail("unknown touch action '" + action + "'");
            if (!(ls >> e.position.x >> e.position.y)) return fail("expected touch position <x> <y>");
        } else if (kind == "key") {
            std::string name;
            if (!(ls >> name >> action)) return fail("expected: key <name> down|up");
            e.isKey = true;
            e.key = KeyCodeFromName(name);
            if (e.key == KeyCode::None) return fail("unknown key '" + name + "'");
            if (action != "down" && action != "up") return fail("unknown key action '" + action + "'");
            e.keyDown = action == "down";
        } else {
            return fail("unknown event kind '" + kind + "'");
        }
        std::string extra;
        if (ls >> extra) return fail("unexpected '" + extra + "'");
        Add(e);
    }
    return true;
}

bool ScriptedInput::LoadFile(const std::string& path, std::string& error) {
    std::ifstream f(path);
    if (!f) {
        error = "cannot open " + path;
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    if (!Parse(ss.str(), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

void ScriptedInput::Add(Event e) {
    // Stable insert by time keeps same-time events in file order.
    auto at = std::upper_bound(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(), e.time,
                               [](double t, const Event& x) { return t < x.time; });
    events_.insert(at, e);
}

void ScriptedInput::FeedUntil(double frameEndTime) {
    while (next_ < events_.size() && events_[next_].time < frameEndTime) {
        const Event& e = events_[next_++];
        if (e.isKey) Input::FeedKey(e.key, e.keyDown);
        else Input::FeedTouch(e.finger, e.fingerEvent, e.position);
    }
}

}  // namespace engine
