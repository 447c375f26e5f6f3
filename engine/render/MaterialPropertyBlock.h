#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

/// Named shader values: floats, colours, vectors and textures. Materials hold one set; a
/// renderer's property block overrides its materials' values for that renderer only.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vector4 value);
    /// A texture (Texture2D or RenderTexture); null clears the slot to "no texture".
    void SetTexture(std::string_view name, Object* texture);
    /// The value, or the default (0, clear, zero, null) when unset.
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] Color GetColor(std::string_view name) const;
    [[nodiscard]] Vector4 GetVector(std::string_view name) const;
    [[nodiscard]] Object* GetTexture(std::string_view name) const;
    [[nodiscard]] bool HasFloat(std::string_view name) const { return floats_.count(name) != 0; }
    [[nodiscard]] bool HasColor(std::string_view name) const { return colors_.count(name) != 0; }
    [[nodiscard]] bool HasVector(std::string_view name) const { return vectors_.count(name) != 0; }
    [[nodiscard]] bool HasTexture(std::string_view name) const { return textures_.count(name) != 0; }
    /// True when nothing is set.
    [[nodiscard]] bool isEmpty() const {
        return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty();
    }
    void Clear();
    /// Values of `over` replace or join these.
    void Apply(const MaterialPropertyBlock& over);

    [[nodiscard]] const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    [[nodiscard]] const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    [[nodiscard]] const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
    [[nodiscard]] const std::map<std::string, Ref<Object>, std::less<>>& textures() const { return textures_; }

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, Ref<Object>, std::less<>> textures_;
};

}  // namespace engine
