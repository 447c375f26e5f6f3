#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The 32 object layers and their names. Layer 0 is "Default", 1 "TransparentFX", 2 "Ignore Raycast",
/// 4 "Water", 5 "UI"; the rest are unnamed until content or the game names them.
class Layers {
public:
    static constexpr int kCount = 32;
    /// Names layer `index` (0-31); an empty name clears it. Out-of-range indices are ignored.
    static void SetName(int index, std::string name);
    /// Name of a layer, or "" when unnamed or out of range.
    static const std::string& LayerToName(int index);
    /// Index of the layer with this exact name, or -1.
    static int NameToLayer(std::string_view name);
    /// Restores the built-in names. (World::Reset restores the names set when Engine::Init ran.)
    static void ResetNames();
};

/// A set of layers as a bit mask (bit i = layer i), as physics queries take it.
struct LayerMask {
    std::int32_t value = 0;  ///< Bit i set: layer i included.

    constexpr LayerMask() = default;
    constexpr LayerMask(std::int32_t v) : value(v) {}
    constexpr operator std::int32_t() const { return value; }

    /// Every layer.
    static constexpr LayerMask All() { return LayerMask(-1); }
    /// Mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static LayerMask GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }
    /// True when layer `layer` (0-31) is in the mask.
    [[nodiscard]] constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(value) >> layer) & 1u) != 0;
    }
    static const std::string& LayerToName(int index) { return Layers::LayerToName(index); }
    static int NameToLayer(std::string_view name) { return Layers::NameToLayer(name); }
};

}  // namespace engine
