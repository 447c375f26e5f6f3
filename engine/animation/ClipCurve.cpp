/*
 * Reads animation curves from JSON and samples them over time. ReadCurves checks each curve as it
 * loads, and sampling leans on what it enforces: key times that strictly rise, one number count
 * for the whole curve, and unit quaternions for rotations. Sampling takes two steps: Find turns a
 * time into a segment, meaning a key index and a fraction towards the next key, and EvaluateAt
 * turns that segment into numbers. A segment depends on key times alone, so curves for which
 * SameTimes holds can share one.
 */
#include "engine/animation/ClipCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/math/Quaternion.h"

namespace engine {

namespace {

Quaternion Quat(const std::array<float, 4>& v) { return {v[0], v[1], v[2], v[3]}; }

void Store(Quaternion q, float* out) {
    out[0] = q.x;
    out[1] = q.y;
    out[2] = q.z;
    out[3] = q.w;
}

// Reads a number or a list of 1..4 numbers; the count read goes to `width` (0 when refused).
bool ReadFloats(const nlohmann::json& v, std::array<float, 4>& out, int& width) {
    width = 0;
    if (v.is_number()) {
        out[0] = v.get<float>();
        width = std::isfinite(out[0]) ? 1 : 0;
        return width == 1;
    }
    if (!v.is_array() || v.empty() || v.size() > 4) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
        if (!std::isfinite(out[i])) return false;
    }
    width = static_cast<int>(v.size());
    return true;
}

// Fills `curve` and returns an empty string, or the first problem found. The property is settled
// before the keys, because it fixes how many numbers a key needs and whether "euler" is accepted.
std::string ReadCurve(const nlohmann::json& c, ClipCurve& curve) {
    if (!c.is_object()) return "expected an object {\"path\", \"property\", \"keys\"}";
    if (c.contains("path")) {
        if (!c["path"].is_string()) return "\"path\" must be text (\"\" for the animated object)";
        curve.path = c["path"].get<std::string>();
    }
    if (!c.contains("property") || !c["property"].is_string()) return "needs a \"property\"";
    const std::string property = c["property"].get<std::string>();
    // "component" is tested first, so with it even a name like "active" means a member of that
    // component and not the built-in property.
    if (c.contains("component")) {
        if (!c["component"].is_string() || c["component"].get<std::string>().empty())
            return "\"component\" must name a component class";
        curve.component = c["component"].get<std::string>();
        curve.property = ClipProperty::Member;
        curve.member = property;
        curve.width = 0;  // from the keys
    } else if (property == "localPosition") {
        curve.property = ClipProperty::LocalPosition;
    } else if (property == "localRotation") {
        curve.property = ClipProperty::LocalRotation;
        curve.width = 4;
    } else if (property == "localScale") {
        curve.property = ClipProperty::LocalScale;
    } else if (property == "active") {
        curve.property = ClipProperty::Active;
        curve.width = 1;
    } else {
        return "unknown property '" + property +
               "' (localPosition, localRotation, localScale, active, or a member with \"component\")";
    }
    // On and off have nothing in between, so these curves always step and an "interpolation" entry
    // is ignored.
    if (curve.property == ClipProperty::Active) {
        curve.interpolation = ClipInterpolation::Step;
    } else if (c.contains("interpolation")) {
        const std::string mode = c["interpolation"].is_string() ? c["interpolation"].get<std::string>() : "";
        if (mode == "step")
            curve.interpolation = ClipInterpolation::Step;
        else if (mode == "linear")
            curve.interpolation = ClipInterpolation::Linear;
        else if (mode == "cubic")
            curve.interpolation = ClipInterpolation::Cubic;
        else
            return "\"interpolation\" must be \"step\", \"linear\" or \"cubic\"";
    }
    if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty()) return "needs a list of \"keys\"";
    const nlohmann::json& keys = c["keys"];
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const nlohmann::json& k = keys[i];
        const std::string at = "key " + std::to_string(i) + ": ";
        if (!k.is_object() || !k.contains("time") || !k["time"].is_number()) return at + "needs a number \"time\"";
        ClipKey key;
        key.time = k["time"].get<float>();
        if (!std::isfinite(key.time) || key.time < 0) return at + "time must be 0 or more seconds";
        // Equal times are refused as well as falling ones: sampling divides by the gap between
        // neighbouring keys, which must not be 0.
        if (!curve.keys.empty() && key.time <= curve.keys.back().time) return at + "times must rise from key to key";
        int width = 0;
        // Euler angles come as three numbers but are stored as a four-number quaternion, so this
        // branch skips the width comparison below. Tangents on such a key still need four numbers.
        if (curve.property == ClipProperty::LocalRotation && k.contains("euler")) {
            std::array<float, 4> e{};
            if (!ReadFloats(k["euler"], e, width) || width != 3) return at + "\"euler\" must be [x, y, z] degrees";
            Store(Quaternion::Euler(e[0], e[1], e[2]), key.value.data());
        } else {
            if (!k.contains("value") || !ReadFloats(k["value"], key.value, width))
                return at + "needs a \"value\": a number or a list of up to 4 numbers";
            // A member curve starts with width 0 and takes its width from the first key. If key 0
            // holds [1, 2], a later key with a single number is refused.
            if (curve.width == 0) curve.width = width;
            if (width != curve.width)
                return at + "\"value\" must have " + std::to_string(curve.width) + " number(s), as the curve's";
        }
        if (curve.property == ClipProperty::LocalRotation) {
            Quaternion q = Quat(key.value);
            // Tested before normalising, which would otherwise divide by a length at or near zero.
            // The stored result has unit length, as Slerp requires.
            if (!(Quaternion::Dot(q, q) > 1e-8f)) return at + "a rotation must not be zero";
            Store(q.normalized(), key.value.data());
        }
        // Tangents are optional and keep the ClipKey defaults when missing. This comes after the
        // value is read, since a member curve's width may only just have been set.
        for (auto [name, out] : {std::pair{"in", &key.inTangent}, std::pair{"out", &key.outTangent}}) {
            if (!k.contains(name)) continue;
            if (!ReadFloats(k[name], *out, width) || width != curve.width)
                return at + "\"" + name + "\" tangents must have as many numbers as the value";
        }
        curve.keys.push_back(key);
    }
    return {};
}

// Shortest-path slerp of two unit keys at t in (0, 1), kept here so the hot loop stays inline.
void Slerp(const std::array<float, 4>& a, const std::array<float, 4>& b, float t, float* out) {
    float d = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
    float sign = 1;
    // q and -q are the same rotation, so a negative dot product means the other sign is nearer.
    // With d = -0.5 the arc drops from 120 to 60 degrees, and `sign` later flips b to match.
    if (d < 0) d = -d, sign = -1;
    float wa = 1 - t, wb = t;
    if (d < 0.9995f) {  // else nearly equal: a normalised lerp, as sin theta vanishes
        const float theta = std::acos(d);
        const float inv = 1 / std::sin(theta);
        wa = std::sin(wa * theta) * inv;
        wb = std::sin(wb * theta) * inv * sign;
        // Unit keys give a unit result: no normalising on this path.
        for (std::size_t i = 0; i < 4; ++i) out[i] = a[i] * wa + b[i] * wb;
        return;
    }
    // The branch above put the sign into its own weight; here it is still due. A straight blend
    // cuts inside the unit sphere, hence the rescaling that follows.
    wb *= sign;
    float len = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        out[i] = a[i] * wa + b[i] * wb;
        len += out[i] * out[i];
    }
    const float inv = 1 / std::sqrt(len);
    for (int i = 0; i < 4; ++i) out[i] *= inv;
}

}  // namespace

// Times outside the keys, a lone key and an empty curve give a held segment. The comparison is
// negated so that a NaN time also holds the first key. `hint` only sets where the search starts
// and never changes the result, so passing the last key found keeps steady playback to a few
// steps. With keys at 0, 1 and 3 and a time of 2, the walk stops at k = 1 and returns the fraction
// (2 - 1) / (3 - 1) = 0.5.
ClipSegment ClipCurve::Find(float seconds, int hint) const {
    const int n = static_cast<int>(keys.size());
    if (n <= 1 || !(seconds > keys.front().time)) return {0, 0, true};
    if (seconds >= keys.back().time) return {n - 1, 0, true};
    // The key a with a.time <= seconds < next.time; both ends are known to bracket it.
    int k = std::clamp(hint, 0, n - 2);
    while (k > 0 && keys[static_cast<std::size_t>(k)].time > seconds) --k;
    while (k + 1 < n - 1 && keys[static_cast<std::size_t>(k + 1)].time <= seconds) ++k;
    const ClipKey& a = keys[static_cast<std::size_t>(k)];
    const ClipKey& b = keys[static_cast<std::size_t>(k + 1)];
    return {k, (seconds - a.time) / (b.time - a.time), false};
}

// Compares exactly, without tolerance, because a segment found on one curve is only right for
// another if the times are identical.
bool ClipCurve::SameTimes(const ClipCurve& other) const {
    if (keys.size() != other.keys.size()) return false;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].time != other.keys[i].time) return false;
    return true;
}

// Writes `width` floats, so `out` needs room for that many, and four for a rotation. A curve
// without keys gives zeros.
void ClipCurve::EvaluateAt(ClipSegment at, float* out) const {
    const int n = width;
    if (keys.empty()) {
        for (int i = 0; i < n; ++i) out[i] = 0;
        return;
    }
    auto copy = [&](const ClipKey& k) {
        for (int i = 0; i < n; ++i) out[i] = k.value[static_cast<std::size_t>(i)];
    };
    // The clamp keeps a segment from a longer curve inside this one's keys. The empty case has
    // returned already, so the upper bound is at least 0.
    const auto key = static_cast<std::size_t>(std::clamp(at.key, 0, static_cast<int>(keys.size()) - 1));
    if (at.hold || key + 1 >= keys.size()) return copy(keys[key]);
    const ClipKey& a = keys[key];
    const ClipKey& b = keys[key + 1];
    if (interpolation == ClipInterpolation::Step) return copy(a);
    const float span = b.time - a.time;
    const float t = at.t;
    const bool rotation = property == ClipProperty::LocalRotation;
    if (interpolation == ClipInterpolation::Linear) {
        if (rotation) return Slerp(a.value, b.value, t, out);
        for (int i = 0; i < n; ++i) {
            const auto c = static_cast<std::size_t>(i);
            out[i] = a.value[c] + (b.value[c] - a.value[c]) * t;
        }
        return;
    }
    const float t2 = t * t, t3 = t2 * t;
    // Cubic Hermite weights. At t = 0.5 they are 0.5, 0.125, 0.5 and -0.125. Tangents are slopes
    // per second, so they are multiplied by `span`: between two zero keys 2 seconds apart, an out
    // tangent of 1 and an in tangent of 0 give 0.125 * 2 * 1 = 0.25 halfway.
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // A rotation's later key joins the earlier one's hemisphere so the curve takes the short way.
    const float sign = rotation && Quaternion::Dot(Quat(a.value), Quat(b.value)) < 0 ? -1.0f : 1.0f;
    // `sign` applies to the later key's tangent as well as its value, since negating a quaternion
    // curve also negates its slope.
    for (int i = 0; i < n; ++i) {
        const auto c = static_cast<std::size_t>(i);
        out[i] = h00 * a.value[c] + h10 * span * a.outTangent[c] + h01 * sign * b.value[c] +
                 h11 * span * sign * b.inTangent[c];
    }
    // Blending the four components separately does not keep unit length, so a rotation is
    // normalised again.
    if (rotation) Store(Quat({out[0], out[1], out[2], out[3]}).normalized(), out);
}

// Appends to `out` and stops at the first bad curve, leaving the ones before it in place, so a
// caller should drop the list when an error comes back.
std::string ClipCurve::ReadCurves(const nlohmann::json& j, std::vector<ClipCurve>& out) {
    if (!j.is_array()) return "curves: expected a list";
    for (std::size_t i = 0; i < j.size(); ++i) {
        ClipCurve curve;
        if (std::string e = ReadCurve(j[i], curve); !e.empty()) return "curves[" + std::to_string(i) + "]: " + e;
        out.push_back(std::move(curve));
    }
    return {};
}

}  // namespace engine
