#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/base/Result.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// Which pass a material draws in: opaque, alpha-tested against "_Cutoff" (depth written), or
/// blended after both, back to front, without depth writes.
enum class BlendMode { Opaque = 0, Cutout = 1, Transparent = 2 };

/// A shader name and its named values. "_Color" is `color`, "_MainTex" is `mainTexture` and
/// "_MainTex_ST" holds (scale.x, scale.y, offset.x, offset.y) of the main texture. Loaded by
/// resource path from "*.mat" JSON files (Resources owns them), or made at run time with Create
/// or Instantiate (the render module owns those until World::Reset).
class Material : public Object {
public:
    explicit Material(std::string shader = "Standard");
    /// A copy of `source`'s shader and values, named source's name + " (Instance)".
    explicit Material(const Material& source);
    Material& operator=(const Material&) = delete;
    ~Material() override = default;

    /// A new material kept by the render module until World::Reset.
    static Material* Create(std::string shader);
    /// A copy of `source` kept by the render module until World::Reset (null for null).
    static Material* Instantiate(const Material* source);
    /// Reads {"shader", "color", "mainTexture", "mainTextureOffset", "mainTextureScale", "floats",
    /// "colors", "vectors", "textures"}; textures by resource path.
    static Result<std::unique_ptr<Material>> FromJson(const nlohmann::json& j, const std::string& where);

    /// Queues of the three modes; past kLastOpaqueQueue a queue is transparent.
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kCutoutQueue = 2450;
    static constexpr int kLastOpaqueQueue = 2500;
    static constexpr int kTransparentQueue = 3000;

    std::string shader;  ///< Shader name, e.g. "Unlit/Texture".
    int renderQueue = kOpaqueQueue;

    /// The queue when it is not the default one, else the shader's kind: a name with "Cutout" is
    /// alpha-tested, one with "Transparent" or a particle shader is blended.
    BlendMode blendMode() const;

    Color color() const;
    void setColor(Color c) { SetColor("_Color", c); }
    Texture2D* mainTexture() const;
    void setMainTexture(Object* texture) { SetTexture("_MainTex", texture); }
    Vector2 mainTextureOffset() const;
    void setMainTextureOffset(Vector2 offset);
    Vector2 mainTextureScale() const;
    void setMainTextureScale(Vector2 scale);

    void SetFloat(std::string_view name, float value) { values_.SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { values_.SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, Color value) { values_.SetColor(name, value); }
    void SetVector(std::string_view name, Vector4 value) { values_.SetVector(name, value); }
    void SetTexture(std::string_view name, Object* texture) { values_.SetTexture(name, texture); }
    void SetTextureOffset(std::string_view name, Vector2 offset);
    void SetTextureScale(std::string_view name, Vector2 scale);
    float GetFloat(std::string_view name) const { return values_.GetFloat(name); }
    Color GetColor(std::string_view name) const { return values_.GetColor(name); }
    Vector4 GetVector(std::string_view name) const { return values_.GetVector(name); }
    Object* GetTexture(std::string_view name) const { return values_.GetTexture(name); }
    Vector2 GetTextureOffset(std::string_view name) const;
    Vector2 GetTextureScale(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    /// Every value set on this material.
    const MaterialPropertyBlock& values() const { return values_; }

private:
    Vector4 TilingOf(std::string_view texture) const;
    MaterialPropertyBlock values_;
};

}  // namespace engine
