#pragma once
#include <string>
#include <string_view>
#include <vector>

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
enum class KeyCode { None, Escape, Space, Return, Backspace, Tab, A, D, S, W, Q, E, R, F, UpArrow, DownArrow, LeftArrow, RightArrow };

/// Parses a key name as written in input files ("escape", "back", "space", "a", ...).
KeyCode KeyCodeFromName(std::string_view name);

/// The screen the game draws to. Headless it is a setting (default a 1080x1920 portrait phone).
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    /// Screen pixels to viewport units (0..1 on both axes).
    static Vector2 ScreenToViewport(Vector2 screen);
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

    /// Queues a finger event: down starts a touch, move updates it, up ends it.
    enum class FingerEvent { Down, Move, Up };
    static void FeedTouch(int fingerId, FingerEvent event, Vector2 position);
    static void FeedKey(KeyCode key, bool down);

    /// Applies queued events: touches ended last frame go, new ones begin, moved ones update.
    static void BeginFrame();
    /// Forgets every touch, key and queued event.
    static void Reset();
};

/// Timed input read from text, one event a line: `<seconds> touch <finger> down|move|up <x> <y>`
/// or `<seconds> key <name> down|up`; `#` starts a comment. An event is fed in the first frame whose
/// end time passes its time.
class ScriptedInput {
public:
    struct Event {
        double time = 0;
        bool isKey = false;
        int finger = 0;
        Input::FingerEvent fingerEvent = Input::FingerEvent::Down;
        Vector2 position;
        KeyCode key = KeyCode::None;
        bool keyDown = false;
    };

    /// Parses the text; on a bad line returns false and sets `error` to "line N: ...".
    bool Parse(std::string_view text, std::string& error);
    /// Reads and parses a file.
    bool LoadFile(const std::string& path, std::string& error);
    void Add(Event e);
    /// Feeds every event due before `frameEndTime` (seconds of unscaled time) that was not fed yet.
    void FeedUntil(double frameEndTime);
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<Event>& events() const { return events_; }

private:
    std::vector<Event> events_;
    size_t next_ = 0;
};

}  // namespace engine
