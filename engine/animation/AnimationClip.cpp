/*
 * Builds clip timelines from code or JSON and sends their events as playback passes them. FromJson
 * checks each key and fills the clip through ReadEvents and ClipCurve::ReadCurves, handing back
 * the first error with the file's name in front. AddEvent and ReadEvents both leave the list
 * sorted by time, the order in which FireEvents walks it. FireEvents keeps no state between calls,
 * so its caller must pass spans of time that join up.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// The floor keeps the length above zero; FireEvents applies the same floor before dividing by it.
AnimationClip::AnimationClip(std::string name, float length_, bool loop_)
    : Object(std::move(name)), length(std::max(length_, 0.0001f)), loop(loop_) {}

void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

std::string AnimationClip::ReadEvents(const nlohmann::json& j, std::vector<AnimationEvent>& out) {
    if (!j.is_array()) return "events: expected a list";
    for (std::size_t i = 0; i < j.size(); ++i) {
        const nlohmann::json& e = j[i];
        const std::string at = "events[" + std::to_string(i) + "]: ";
        if (!e.is_object()) return at + "expected an object";
        if (!e.contains("time") || !e["time"].is_number()) return at + "needs a number \"time\" (seconds)";
        if (!e.contains("function") || !e["function"].is_string() || e["function"].get<std::string>().empty())
            return at + "needs a method name \"function\"";
        AnimationEvent ev;
        ev.time = e["time"].get<float>();
        // Times past the clip's length are accepted here, as the length is not known. FireEvents
        // moves them to the end of a one-shot clip and skips them in a loop.
        if (!std::isfinite(ev.time) || ev.time < 0) return at + "time must be 0 or more seconds";
        ev.functionName = e["function"].get<std::string>();
        // The first key of the right type wins, in the order int, float, string. An "int" of 2.5
        // is passed over without an error, and with no match the argument keeps its default.
        if (e.contains("int") && e["int"].is_number_integer())
            ev.argument = e["int"].get<int>();
        else if (e.contains("float") && e["float"].is_number())
            ev.argument = e["float"].get<float>();
        else if (e.contains("string") && e["string"].is_string())
            ev.argument = e["string"].get<std::string>();
        out.push_back(std::move(ev));
    }
    // Entries are appended to out and the whole list is sorted. After an error the earlier entries
    // stay in out, unsorted; FromJson then drops the clip.
    std::stable_sort(out.begin(), out.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return {};
}

Result<std::unique_ptr<AnimationClip>> AnimationClip::FromJson(const nlohmann::json& j, const std::string& where) {
    auto fail = [](std::string message) { return Fail(ErrorCode::Damaged, std::move(message)); };
    if (!j.is_object()) return fail(where + ": an animation clip is a JSON object {\"length\", \"loop\", \"events\"}");
    // Absent keys keep the defaults, so {} gives a one-second clip that does not loop and has no
    // events.
    auto clip = std::make_unique<AnimationClip>();
    if (j.contains("length")) {
        if (!j["length"].is_number() || !(j["length"].get<float>() > 0))
            return fail(where + ": \"length\" must be a number of seconds above 0");
        clip->length = j["length"].get<float>();
    }
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) return fail(where + ": \"loop\" must be true or false");
        clip->loop = j["loop"].get<bool>();
    }
    if (j.contains("events")) {
        std::string e = ReadEvents(j["events"], clip->events);
        if (!e.empty()) return fail(where + ": " + e);
    }
    if (j.contains("curves")) {
        std::string e = ClipCurve::ReadCurves(j["curves"], clip->curves);
        if (!e.empty()) return fail(where + ": " + e);
    }
    return clip;
}

int AnimationClip::FireEvents(const std::vector<AnimationEvent>& events, float length, bool loop, double from,
                              double to, bool includeStart, GameObject& target) {
    // A span of no length still counts on the first evaluation, so an event at 0 is sent even when
    // the first delta is 0.
    if (events.empty() || to < from || (to == from && !includeStart)) return 0;
    const double len = std::max(length, 0.0001f);
    Ref<GameObject> alive(&target);
    int sent = 0;
    // The span excludes its start and includes its end, so spans that join send an event once:
    // with 0 to 0.5 and then 0.5 to 1, an event at 0.5 goes out in the first only.
    auto due = [&](double at) { return (at > from || (includeStart && at == from)) && at <= to; };
    auto send = [&](const AnimationEvent& e) {
        if (!alive) return false;
        target.SendMessage(e.functionName, e.argument, SendMessageOptions::RequireReceiver);
        ++sent;
        return true;
    };
    if (!loop) {
        for (const AnimationEvent& e : events) {
            // In a 1 s clip an event at 1.5 falls due at 1.0.
            const double at = std::min<double>(e.time, len);
            if (due(at) && !send(e)) break;
        }
        return sent;
    }
    // A looping timeline: walk each pass between the two times; cap the passes so a huge jump
    // (a long pause then a big delta) cannot flood the frame.
    const double firstPass = std::floor(std::max(from, 0.0) / len);
    // At most 17 passes are walked; events of later ones are dropped. With length 1, from 0.9 to
    // 2.1 covers passes 0 to 2, and an event at 0.2 is sent once, at 1.2.
    const double lastPass = std::min(std::floor(to / len), firstPass + 16);
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& e : events) {
            // An event exactly at the length stays in, and goes out before the next pass's event
            // at 0, due at the same moment.
            if (e.time > len) continue;
            const double at = pass * len + e.time;
            if (due(at) && !send(e)) return sent;
        }
    }
    return sent;
}

}  // namespace engine
