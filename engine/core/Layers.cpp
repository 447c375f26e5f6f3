#include "engine/core/Layers.h"

#include <array>

namespace engine {

namespace {

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

void Layers::SetName(int index, std::string name) {
    if (index < 0 || index >= kCount) return;
    Names()[static_cast<std::size_t>(index)] = std::move(name);
}

const std::string& Layers::LayerToName(int index) {
    static const std::string empty;
    if (index < 0 || index >= kCount) return empty;
    return Names()[static_cast<std::size_t>(index)];
}

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (Names()[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

void Layers::ResetNames() {
    for (auto& n : Names()) n.clear();
    Names()[0] = "Default";
    Names()[1] = "TransparentFX";
    Names()[2] = "Ignore Raycast";
    Names()[4] = "Water";
    Names()[5] = "UI";
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t bits = 0;
    for (std::string_view n : names) {
        const int i = Layers::NameToLayer(n);
        if (i >= 0) bits |= 1u << i;
    }
    return LayerMask(static_cast<std::int32_t>(bits));
}

}  // namespace engine
