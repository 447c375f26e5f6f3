#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Component;

/// How a clip's curve reads and writes one member of a component: `width` floats (1 a float,
/// 2 a Vector2, 4 a colour as r, g, b, a), through the component's own setters so that clamping,
/// layout and property blocks behave as when game code sets them.
struct AnimatedProperty {
    int width = 1;                                            ///< Floats in a value, 1..4.
    std::function<void(const Component&, float* out)> get;    ///< Writes `width` floats.
    std::function<void(Component&, const float* value)> set;  ///< Reads `width` floats.
};

/// The component members that clips may animate, by class and member name ("Image", "color").
/// Modules above core register their own components from their Install (animation sits beside
/// ui and render in the module graph and may not include them). A name with a channel suffix
/// (".r", ".g", ".b", ".a" or ".x", ".y", ".z", ".w") reaches one float of a wider member.
/// Main thread only.
class AnimatedProperties {
public:
    /// Answers for class `componentClass` (a registered class name; derived classes inherit
    /// it): the member named `property` with `width` floats, or nothing when there is none.
    using Resolver = std::function<std::optional<AnimatedProperty>(std::string_view property, int width)>;

    /// Adds a resolver for a class; a later one for the same class is asked first.
    static void Register(std::string componentClass, Resolver resolver);
    /// Adds one fixed member of a class.
    static void Register(std::string componentClass, std::string property, AnimatedProperty access);
    /// Adds a float, Vector2 or Color member reached through `get` and `set` on class C.
    template <class C, class V>
    static void Member(std::string componentClass, std::string property, V (*get)(const C&), void (*set)(C&, V)) {
        AnimatedProperty a;
        a.width = Width(V{});
        a.get = [get](const Component& c, float* out) { ToFloats(get(static_cast<const C&>(c)), out); };
        a.set = [set](Component& c, const float* v) {
            V value{};
            FromFloats(v, value);
            set(static_cast<C&>(c), value);
        };
        Register(std::move(componentClass), std::move(property), std::move(a));
    }
    /// The member of the first component of `component`'s class lineage that offers `property`
    /// at `width`, channel suffixes included; nothing when none does.
    static std::optional<AnimatedProperty> Find(const Component& component, std::string_view property, int width);

    static constexpr int Width(float) { return 1; }
    static constexpr int Width(Vector2) { return 2; }
    static constexpr int Width(Color) { return 4; }
    static void ToFloats(float v, float* out) { out[0] = v; }
    static void ToFloats(Vector2 v, float* out) { out[0] = v.x, out[1] = v.y; }
    static void ToFloats(Color v, float* out) { out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a; }
    static void FromFloats(const float* v, float& out) { out = v[0]; }
    static void FromFloats(const float* v, Vector2& out) { out = {v[0], v[1]}; }
    static void FromFloats(const float* v, Color& out) { out = {v[0], v[1], v[2], v[3]}; }
};

}  // namespace engine
