#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Result.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Where a touch is in its life during the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, as the current frame sees it. Positions are screen pixels, origin
/// bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  ///< Pixels moved since the previous frame.
    TouchPhase phase = TouchPhase::Began;
};

/// Keys the game reads; Escape is the phone's back key.
enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    A,
    D,
    S,
    W,
    Q,
    E,
    R,
    F,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow
};

/// Parses a key name as written in input files ("escape", "back", "space", "a", ...).
KeyCode KeyCodeFromName(std::string_view name);

/// The screen the game draws to. Headless it is a setting (default 540x960, a portrait phone at
/// half resolution); World::Reset keeps it.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;   ///< Pixels.
    static constexpr int kDefaultHeight = 960;  ///< Pixels.
    static int width();
    static int height();
    /// Sets the size in pixels; values below 1 read as 1.
    static void SetResolution(int width, int height);
    /// Screen pixels to viewport units (0..1 on both axes, origin bottom-left).
    static Vector2 ScreenToViewport(Vector2 screen);
    /// Viewport units to screen pixels.
    static Vector2 ViewportToScreen(Vector2 viewport);
};

/// Touch, pointer and key state for the current frame. Events arrive through Feed* between
/// frames and become visible at the next BeginFrame, which the frame's input phase calls, so every
/// component in a frame sees the same state.
class Input {
public:
    static int touchCount();
    /// The i-th active touch in finger-down order; a default touch when out of range.
    static Touch GetTouch(int index);
    /// The primary pointer (finger 0's touch, else the mouse): held, pressed this frame, released this frame.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Primary pointer position in screen pixels (z = 0).
    static Vector3 mousePosition();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// The phone's back key: Escape went down this frame. True in exactly one frame per press,
    /// also when the press and the release arrive within one frame.
    static bool GetBackKeyDown() { return GetKeyDown(KeyCode::Escape); }
    /// At least one touch, or the primary pointer held.
    static bool anyPointerHeld();
    /// True when a mouse was fed (the desktop program); touches still drive the primary pointer.
    static bool mousePresent();
    /// Text typed this frame (UTF-8; "\b" is a backspace), for focused text fields.
    static const std::string& inputString();

    /// Queues a finger event: down starts a touch, move updates it, up ends it.
    enum class FingerEvent { Down, Move, Up };
    static void FeedTouch(int fingerId, FingerEvent event, Vector2 position);
    static void FeedKey(KeyCode key, bool down);
    /// Queues a mouse event for the primary button (the mouse acts as the primary pointer while
    /// no finger is down).
    static void FeedMouse(FingerEvent event, Vector2 position);
    /// Queues typed text.
    static void FeedText(std::string_view text);
    /// The state of the mouse's primary button: held, its position, pressed and released this frame.
    struct MouseState {
        bool held = false, down = false, up = false;
        Vector2 position;
    };
    static MouseState mouse();

    /// Applies queued events: touches ended last frame go, new ones begin, moved ones update.
    static void BeginFrame();
    /// Forgets every touch, key and queued event.
    static void Reset();
};

/// Timed input read from text, one event a line (format in engine/input/README.md):
///   `<s> touch <finger> down|move|up <x> <y>`      one finger event
///   `<s> key <name> down|up|press`                 press = down and up in one frame
///   `<s> mouse down|move|up <x> <y>`               the mouse's primary button
///   `<s> tap <x> <y> [finger]`                     down, then up 0.02 s later
///   `<s> drag <x0> <y0> <x1> <y1> <seconds> [finger]`  down, a move every 1/60 s, up at the end
///   `<s> click <object path>`                      a tap at the centre of that UI element
///   `<s> text <characters...>`                     typed text (the rest of the line)
/// `#` starts a comment. An event is fed in the first frame whose end time passes its time.
class ScriptedInput {
public:
    enum class Kind { Touch, Key, Mouse, Click, Text };
    struct Event {
        double time = 0;
        Kind kind = Kind::Touch;
        bool isKey = false;  ///< kind == Key.
        int finger = 0;
        Input::FingerEvent fingerEvent = Input::FingerEvent::Down;
        Vector2 position;
        KeyCode key = KeyCode::None;
        bool keyDown = false;
        std::string text;  ///< Click: the object path; Text: the typed characters.
    };
    /// Finds the screen point of a UI element by object path (the ui module installs it); none
    /// (after logging why) when the path names no element on screen: the click is skipped.
    using PathResolver = std::function<std::optional<Vector2>(std::string_view path)>;
    static void SetPathResolver(PathResolver resolver);
    /// Seconds between the press and the release of a tap or click.
    static constexpr double kTapSeconds = 0.02;

    /// Parses the text; a bad line fails with ErrorCode::Damaged and "line N: ..." (the events
    /// before it are kept).
    Result<void> Parse(std::string_view text);
    /// Reads and parses a file: ErrorCode::NotFound when it is not there, IoFailed when it cannot
    /// be opened, and Parse's error with the path in front ("path: line N: ...").
    Result<void> LoadFile(const std::string& path);
    void Add(const Event& e);
    /// Feeds every event due before `frameEndTime` (seconds of unscaled time) that was not fed yet.
    void FeedUntil(double frameEndTime);
    [[nodiscard]] bool finished() const { return next_ >= events_.size(); }
    [[nodiscard]] const std::vector<Event>& events() const { return events_; }

private:
    std::vector<Event> events_;
    size_t next_ = 0;
};

}  // namespace engine
