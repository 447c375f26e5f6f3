#include "engine/core/MathFields.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace engine {

std::string FieldCodec<Color>::Read(const nlohmann::json& v, Color& out, ReferenceResolver&) {
    if (v.is_string()) {
        auto c = Color::FromHtml(v.get<std::string>());
        if (!c) return "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + v.get<std::string>() + "\"";
        out = *c;
        return {};
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    float f[4] = {0, 0, 0, 1};
    const int n = v.is_array() && v.size() == 3 ? 3 : 4;
    std::string e = detail::ReadFloatArray(v, f, n, names);
    if (e.empty()) out = {f[0], f[1], f[2], f[3]};
    return e;
}
void FieldCodec<Color>::Write(const Color& c, nlohmann::json& out) {
    out = nlohmann::json::array({c.r, c.g, c.b, c.a});
}

std::string FieldCodec<Vector4>::Read(const nlohmann::json& v, Vector4& out, ReferenceResolver&) {
    static const char* const names[] = {"x", "y", "z", "w"};
    float f[4] = {0, 0, 0, 0};
    std::string e = detail::ReadFloatArray(v, f, 4, names);
    if (e.empty()) out = {f[0], f[1], f[2], f[3]};
    return e;
}
void FieldCodec<Vector4>::Write(const Vector4& v, nlohmann::json& out) {
    out = nlohmann::json::array({v.x, v.y, v.z, v.w});
}

std::string FieldCodec<Rect>::Read(const nlohmann::json& v, Rect& out, ReferenceResolver&) {
    static const char* const names[] = {"x", "y", "width", "height"};
    float f[4] = {0, 0, 0, 0};
    std::string e = detail::ReadFloatArray(v, f, 4, names);
    if (e.empty()) out = Rect(f[0], f[1], f[2], f[3]);
    return e;
}
void FieldCodec<Rect>::Write(const Rect& r, nlohmann::json& out) {
    out = nlohmann::json::array({r.x, r.y, r.width, r.height});
}

std::string FieldCodec<AnimationCurve>::Read(const nlohmann::json& v, AnimationCurve& out, ReferenceResolver&) {
    if (!v.is_array()) return "expected a list of keys [[time, value], ...], got " + detail::JsonTypeName(v);
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const nlohmann::json& k = v[i];
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            return "[" + std::to_string(i) + "]: expected [time, value] or [time, value, inTangent, outTangent]";
        float f[4] = {0, 0, 0, 0};
        for (std::size_t j = 0; j < k.size(); ++j) {
            if (!k[j].is_number()) return "[" + std::to_string(i) + "]: expected numbers";
            f[j] = k[j].get<float>();
        }
        keys.push_back({f[0], f[1], f[2], f[3]});
    }
    out = AnimationCurve(std::move(keys));
    return {};
}
void FieldCodec<AnimationCurve>::Write(const AnimationCurve& c, nlohmann::json& out) {
    out = nlohmann::json::array();
    for (const Keyframe& k : c.keys) out.push_back({k.time, k.value, k.inTangent, k.outTangent});
}

}  // namespace engine
