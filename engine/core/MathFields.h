#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ClassInfo.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

// Field kinds for the maths types that content sets on components and assets. Include this
// header wherever a class binds a field of one of these types.
//   Color           [r, g, b] or [r, g, b, a] (0..1; alpha 1 when absent) or "#RRGGBB[AA]"
//   Vector4         [x, y, z, w]
//   Rect            [x, y, width, height]
//   AnimationCurve  [[time, value], [time, value, inTangent, outTangent], ...]

namespace engine {

template <>
struct FieldCodec<Color> {
    static std::string Read(const nlohmann::json& v, Color& out, ReferenceResolver& resolver);
    static void Write(const Color& value, nlohmann::json& out);
};

template <>
struct FieldCodec<Vector4> {
    static std::string Read(const nlohmann::json& v, Vector4& out, ReferenceResolver& resolver);
    static void Write(const Vector4& value, nlohmann::json& out);
};

template <>
struct FieldCodec<Rect> {
    static std::string Read(const nlohmann::json& v, Rect& out, ReferenceResolver& resolver);
    static void Write(const Rect& value, nlohmann::json& out);
};

template <>
struct FieldCodec<AnimationCurve> {
    static std::string Read(const nlohmann::json& v, AnimationCurve& out, ReferenceResolver& resolver);
    static void Write(const AnimationCurve& value, nlohmann::json& out);
};

}  // namespace engine
