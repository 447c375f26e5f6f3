/*
 * Holds a shader name, a render queue and a table of named values, and builds materials from code,
 * from another material or from JSON. The main texture shortcuts pass through the general texture
 * methods, which pack scale and offset into one vector in values_. The blend mode is worked out on
 * request from the queue and shader name. FromJson returns either a complete material or the first
 * error it meets.
 */
#include "engine/render/Material.h"

#include "engine/content/Resources.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Material::Material(std::string shader_) : Object("Material"), shader(std::move(shader_)) {
    values_.SetColor("_Color", Color::white());
}

// The name grows with each copy, so a copy of a copy ends in "(Instance) (Instance)".
Material::Material(const Material& source)
    : Object(source.name() + " (Instance)"),
      shader(source.shader),
      renderQueue(source.renderQueue),
      values_(source.values_) {}

Material* Material::Create(std::string shader) {
    // Keep takes over the unique_ptr, so the caller gets a pointer it must not delete.
    return RenderSystem::Keep(std::make_unique<Material>(std::move(shader)));
}

Material* Material::Instantiate(const Material* source) {
    return source ? RenderSystem::Keep(std::make_unique<Material>(*source)) : nullptr;
}

Color Material::color() const { return values_.HasColor("_Color") ? values_.GetColor("_Color") : Color::white(); }
// The cast gives null when the stored object is of another type than Texture2D.
Texture2D* Material::mainTexture() const { return dynamic_cast<Texture2D*>(values_.GetTexture("_MainTex")); }

// x and y hold the scale, z and w the offset. A texture with nothing set reads as (1, 1, 0, 0),
// meaning unscaled and unshifted.
Vector4 Material::TilingOf(std::string_view texture) const {
    const std::string key = std::string(texture) + "_ST";
    return values_.HasVector(key) ? values_.GetVector(key) : Vector4(1, 1, 0, 0);
}

void Material::SetTextureOffset(std::string_view texture, Vector2 offset) {
    // Reads the current vector first so that the scale survives: with scale (2, 2), setting offset
    // (0.5, 0) stores (2, 2, 0.5, 0).
    Vector4 st = TilingOf(texture);
    values_.SetVector(std::string(texture) + "_ST", {st.x, st.y, offset.x, offset.y});
}
void Material::SetTextureScale(std::string_view texture, Vector2 scale) {
    Vector4 st = TilingOf(texture);
    values_.SetVector(std::string(texture) + "_ST", {scale.x, scale.y, st.z, st.w});
}
Vector2 Material::GetTextureOffset(std::string_view texture) const {
    Vector4 st = TilingOf(texture);
    return {st.z, st.w};
}
Vector2 Material::GetTextureScale(std::string_view texture) const {
    Vector4 st = TilingOf(texture);
    return {st.x, st.y};
}
Vector2 Material::mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
void Material::setMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
Vector2 Material::mainTextureScale() const { return GetTextureScale("_MainTex"); }
void Material::setMainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }

BlendMode Material::blendMode() const {
    // Any queue other than kOpaqueQueue takes precedence over the shader name. kOpaqueQueue itself
    // counts as no choice and falls through to the name.
    if (renderQueue != kOpaqueQueue) {
        if (renderQueue > kLastOpaqueQueue) return BlendMode::Transparent;
        return renderQueue >= kCutoutQueue ? BlendMode::Cutout : BlendMode::Opaque;
    }
    // Must be tested before "Transparent", since a name such as "Transparent/Cutout/Diffuse"
    // contains both words and is a cutout.
    if (shader.find("Cutout") != std::string::npos) return BlendMode::Cutout;
    if (shader.find("Transparent") != std::string::npos || shader.starts_with("Particles/"))
        return BlendMode::Transparent;
    return BlendMode::Opaque;
}

bool Material::HasProperty(std::string_view n) const {
    return values_.HasFloat(n) || values_.HasColor(n) || values_.HasVector(n) || values_.HasTexture(n);
}

Result<std::unique_ptr<Material>> Material::FromJson(const nlohmann::json& j, const std::string& where) {
    auto fail = [&where](const std::string& m) { return Fail(ErrorCode::Damaged, where + ": " + m); };
    if (!j.is_object()) return fail("a material is a JSON object {\"shader\", \"color\", ...}");
    auto m = std::make_unique<Material>(j.value("shader", std::string("Standard")));
    // Accepts from n to 4 numbers, so out needs room for four. Elements not supplied keep the
    // caller's defaults, and a failure may leave some already overwritten.
    auto number4 = [](const nlohmann::json& v, int n, float* out) {
        if (!v.is_array() || static_cast<int>(v.size()) < n || v.size() > 4) return false;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    };
    auto colour = [&](const nlohmann::json& v, Color& out) {
        if (v.is_string()) {
            auto c = Color::FromHtml(v.get<std::string>());
            if (c) out = *c;
            return c.has_value();
        }
        // Alpha is preset to 1, so [1, 0, 0] becomes opaque red.
        float f[4] = {0, 0, 0, 1};
        if (!number4(v, 3, f)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    };
    // Returns the error text, with an empty string for success. A JSON null succeeds with a null
    // texture, so callers must test the text and not the pointer.
    auto texture = [&](const nlohmann::json& v, Object*& out) {
        out = nullptr;
        if (v.is_null()) return std::string();
        if (!v.is_string()) return std::string("expected a texture resource path");
        out = Resources::Load<Texture2D>(v.get<std::string>()).get();
        return out ? std::string() : "no texture at resource path '" + v.get<std::string>() + "'";
    };
    if (j.contains("renderQueue") && j["renderQueue"].is_number_integer()) m->renderQueue = j["renderQueue"].get<int>();
    if (j.contains("color")) {
        Color c;
        if (!colour(j["color"], c)) return fail("\"color\" must be [r, g, b(, a)] or \"#RRGGBB\"");
        m->setColor(c);
    }
    if (j.contains("mainTexture")) {
        Object* t = nullptr;
        if (std::string e = texture(j["mainTexture"], t); !e.empty()) return fail("mainTexture: " + e);
        m->setMainTexture(t);
    }
    for (const char* key : {"mainTextureOffset", "mainTextureScale"}) {
        if (!j.contains(key)) continue;
        float f[4] = {0, 0, 0, 0};
        // number4 would let [1, 2, 3] through, hence the separate size check.
        if (!number4(j[key], 2, f) || j[key].size() != 2) return fail(std::string("\"") + key + "\" must be [x, y]");
        // Each setter keeps the other half of the vector, so the order of the two keys does not
        // matter.
        if (std::string_view(key) == "mainTextureOffset")
            m->setMainTextureOffset({f[0], f[1]});
        else
            m->setMainTextureScale({f[0], f[1]});
    }
    // Runs read on each entry of an optional section and stops at the first error, adding the
    // section and entry name, as in "floats '_Glow': expected a number". A missing section counts
    // as success.
    auto each = [&](const char* key, auto read) -> std::string {
        if (!j.contains(key)) return {};
        if (!j[key].is_object()) return std::string("\"") + key + "\" must be an object of named values";
        for (const auto& [name, v] : j[key].items()) {
            std::string e = read(name, v);
            if (!e.empty()) return std::string(key) + " '" + name + "': " + e;
        }
        return {};
    };
    std::string e = each("floats", [&](const std::string& n, const nlohmann::json& v) {
        if (!v.is_number()) return std::string("expected a number");
        m->SetFloat(n, v.get<float>());
        return std::string();
    });
    // Later sections run only while e is empty, so the first error is the one reported. Since they
    // follow the shortcuts above, a "_MainTex_ST" entry under "vectors" replaces both
    // mainTextureOffset and mainTextureScale.
    if (e.empty())
        e = each("colors", [&](const std::string& n, const nlohmann::json& v) {
            Color c;
            if (!colour(v, c)) return std::string("expected a colour");
            m->SetColor(n, c);
            return std::string();
        });
    if (e.empty())
        e = each("vectors", [&](const std::string& n, const nlohmann::json& v) {
            float f[4] = {0, 0, 0, 0};
            if (!number4(v, 4, f)) return std::string("expected [x, y, z, w]");
            m->SetVector(n, {f[0], f[1], f[2], f[3]});
            return std::string();
        });
    if (e.empty())
        e = each("textures", [&](const std::string& n, const nlohmann::json& v) {
            Object* t = nullptr;
            std::string te = texture(v, t);
            if (te.empty()) m->SetTexture(n, t);
            return te;
        });
    // The unique_ptr discards the partly filled material here, so a caller does not receive one
    // with only some of its values.
    if (!e.empty()) return fail(e);
    return m;
}

}  // namespace engine
