#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/ClipCurve.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Object.h"
#include "engine/base/Result.h"

namespace engine {

class GameObject;

/// A call by name at a point of a clip's timeline: `functionName` is sent to the components of the
/// animated object (GameObject::SendMessage) when playback passes `time`.
struct AnimationEvent {
    float time = 0;            ///< Seconds from the clip's start.
    std::string functionName;  ///< Registered method name, e.g. "shotEnd".
    MethodArg argument;        ///< Passed to the method (none, int, float or string).
};

/// A timeline: a length, a loop flag, events and curves. Without curves it still plays out in time
/// and fires its events, which is what gameplay (shot cycles, reloads, grenades) depends on; its
/// curves move, turn, scale, hide and fade the animated object and the objects below it.
/// Loaded by resource path from "*.anim" JSON files (format in content/README.md) or made in code.
class AnimationClip : public Object {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false);
    ~AnimationClip() override = default;

    float length = 1.0f;                 ///< Seconds at speed 1 (never below 0.0001).
    bool loop = false;                   ///< Wraps at the end instead of holding the last frame.
    std::vector<AnimationEvent> events;  ///< Kept sorted by time.
    std::vector<ClipCurve> curves;       ///< Sampled at the playing time (see ClipPose).

    /// Adds an event keeping time order (events of equal time keep insertion order).
    void AddEvent(AnimationEvent event);

    /// Parses a clip's JSON: {"length": s, "loop": b, "events": [{"time", "function", "int"|"float"|"string"}],
    /// "curves": [...]} (curves as in content/README.md).
    /// `where` names the file in messages.
    static Result<std::unique_ptr<AnimationClip>> FromJson(const nlohmann::json& j, const std::string& where);
    /// Reads an event list (as in FromJson) into `out`; "" or the reason it was refused.
    static std::string ReadEvents(const nlohmann::json& j, std::vector<AnimationEvent>& out);

    /// Sends the events of a timeline passed while playback moved from `fromSeconds` to
    /// `toSeconds` (unwrapped: a looping clip at 2.5 lengths has looped twice) to `target`.
    /// An event exactly at `fromSeconds` fires only when `includeStart` (the first evaluation of a
    /// state). Non-looping timelines fire each event at most once, at or before `length`.
    /// Stops early when `target` is destroyed by an event. Returns the number sent.
    static int FireEvents(const std::vector<AnimationEvent>& events, float length, bool loop, double fromSeconds,
                          double toSeconds, bool includeStart, GameObject& target);
};

}  // namespace engine
