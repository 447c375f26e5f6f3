#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/ClassInfo.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

// Field kinds for the maths types that content sets on components and assets:
//   Color           [r, g, b] or [r, g, b, a] (0..1; alpha 1 when absent) or "#RRGGBB[AA]"
//   Vector4         [x, y, z, w]
//   Rect            [x, y, width, height]
//   AnimationCurve  [[time, value], [time, value, inTangent, outTangent], ...]

namespace engine {

template <>
struct FieldCodec<Color> {
    static std::string Read(const nlohmann::json& v, Color& out, ReferenceResolver&) {
        if (v.is_string()) {
            auto c = Color::FromHtml(v.get<std::string>());
            if (!c) return "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + v.get<std::string>() + "\"";
            out = *c;
            return {};
        }
        if (v.is_array() && v.size() == 3) {
            static const char* const names[] = {"r", "g", "b"};
            float f[3] = {0, 0, 0};
            std::string e = detail::ReadFloatArray(v, f, 3, names);
            if (e.empty()) out = {f[0], f[1], f[2], 1.0f};
            return e;
        }
        static const char* const names[] = {"r", "g", "b", "a"};
        float f[4] = {0, 0, 0, 1};
        std::string e = detail::ReadFloatArray(v, f, 4, names);
        if (e.empty()) out = {f[0], f[1], f[2], f[3]};
        return e;
    }
    static nlohmann::json Write(Color c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }
    static void Copy(Color src, Color& dst, const RefRemap&) { dst = src; }
};

template <>
struct FieldCodec<Vector4> {
    static std::string Read(const nlohmann::json& v, Vector4& out, ReferenceResolver&) {
        static const char* const names[] = {"x", "y", "z", "w"};
        float f[4] = {0, 0, 0, 0};
        std::string e = detail::ReadFloatArray(v, f, 4, names);
        if (e.empty()) out = {f[0], f[1], f[2], f[3]};
        return e;
    }
    static nlohmann::json Write(Vector4 v) { return nlohmann::json::array({v.x, v.y, v.z, v.w}); }
    static void Copy(Vector4 src, Vector4& dst, const RefRemap&) { dst = src; }
};

template <>
struct FieldCodec<Rect> {
    static std::string Read(const nlohmann::json& v, Rect& out, ReferenceResolver&) {
        static const char* const names[] = {"x", "y", "width", "height"};
        float f[4] = {0, 0, 0, 0};
        std::string e = detail::ReadFloatArray(v, f, 4, names);
        if (e.empty()) out = Rect(f[0], f[1], f[2], f[3]);
        return e;
    }
    static nlohmann::json Write(const Rect& r) { return nlohmann::json::array({r.x, r.y, r.width, r.height}); }
    static void Copy(const Rect& src, Rect& dst, const RefRemap&) { dst = src; }
};

template <>
struct FieldCodec<AnimationCurve> {
    static std::string Read(const nlohmann::json& v, AnimationCurve& out, ReferenceResolver&) {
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
    static nlohmann::json Write(const AnimationCurve& c) {
        nlohmann::json a = nlohmann::json::array();
        for (const Keyframe& k : c.keys) a.push_back({k.time, k.value, k.inTangent, k.outTangent});
        return a;
    }
    static void Copy(const AnimationCurve& src, AnimationCurve& dst, const RefRemap&) { dst = src; }
};

}  // namespace engine
