/*
 * Connects rendering to the engine's resources, animation clips, frame phases, world reset and
 * state hash. Init registers component classes and the file loaders, which turn PNG and JSON files
 * into objects or return null. Install runs Init, then adds the hooks that advance particles and
 * trails and render cameras. One process-wide state holds the particle gravity and owns the kept
 * objects until Drop or a world reset. The stb_image implementation is compiled here, so no other
 * source file may define its implementation macro.
 */
#include "engine/render/RenderSystem.h"
#include "engine/core/FindLoaded.h"

#include "engine/core/AnimatedProperties.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

#include "engine/content/JsonResource.h"
#include "engine/core/Log.h"
#include "engine/content/Resources.h"
#include "engine/core/StateHash.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

struct State {
    std::vector<std::unique_ptr<Object>> kept;
    Vector3 gravity{0, -9.81f, 0};
};

// Allocated on first use and never deleted, so the kept objects are not destroyed during static
// teardown at exit and references to the members stay valid for the whole process.
State& S() {
    static State* s = new State();
    return *s;
}

std::unique_ptr<Object> LoadPng(const ResourceFile& file) {
    std::ifstream in(file.file, std::ios::binary);
    if (!in) {
        Log::Error(file.display + ": cannot read the file");
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The cap also keeps the size within int for the cast below: 64 MB is 67,108,864 bytes. A file
    // of exactly that size still passes.
    if (bytes.size() > 64u * 1024u * 1024u) {
        Log::Error(file.display + ": larger than 64 MB; not loaded");
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, so the copy below can
    // count on RGBA; channels receives the file's own count and is not used.
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) {
        Log::Error(file.display + ": not a readable PNG (" + std::string(stbi_failure_reason()) + ")");
        return nullptr;
    }
    auto tex = std::make_unique<Texture2D>("", w, h);
    // Widening before multiplying keeps the product out of int arithmetic. A 2 x 3 image copies 2
    // * 3 * 4 = 24 bytes.
    std::copy(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u, tex->pixels().begin());
    stbi_image_free(pixels);
    tex->setResourcePath(file.path);
    return tex;
}

// The first field that fails a check logs an error and discards the half-built sprite. Optional
// fields left out keep the sprite's own defaults, except rect, which starts as the whole texture.
std::unique_ptr<Object> LoadSprite(const ResourceFile& file) {
    std::optional<nlohmann::json> j = ReadJsonResource(file);
    if (!j) return nullptr;
    auto fail = [&file](const std::string& m) {
        Log::Error(file.display + ": " + m);
        return nullptr;
    };
    if (!j->is_object() || !j->contains("texture") || !(*j)["texture"].is_string())
        return fail(
            "a sprite is {\"texture\": resource path, \"rect\": [x, y, w, h], \"pivot\": [x, y], \"pixelsPerUnit\": "
            "n, \"border\": [l, b, r, t]}");
    const std::string path = (*j)["texture"].get<std::string>();
    Ref<Texture2D> tex = Resources::Load<Texture2D>(path);
    if (!tex) return fail("no texture at resource path '" + path + "'");
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = tex;
    sprite->rect = Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
    auto numbers = [](const nlohmann::json& v, std::size_t n, float* out) {
        if (!v.is_array() || v.size() != n) return false;
        for (std::size_t i = 0; i < n; ++i) {
            if (!v[i].is_number()) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    };
    if (j->contains("rect")) {
        float r[4];
        if (!numbers((*j)["rect"], 4, r)) return fail("\"rect\" must be [x, y, width, height] in pixels");
        if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > tex->width() || r[1] + r[3] > tex->height())
            return fail("\"rect\" must lie within the " + std::to_string(tex->width()) + " x " +
                        std::to_string(tex->height()) + " texture");
        sprite->rect = Rect(r[0], r[1], r[2], r[3]);
    }
    if (j->contains("pivot")) {
        float p[2];
        if (!numbers((*j)["pivot"], 2, p)) return fail("\"pivot\" must be [x, y] within the rect (0..1)");
        sprite->pivot = {p[0], p[1]};
    }
    if (j->contains("pixelsPerUnit")) {
        if (!(*j)["pixelsPerUnit"].is_number() || !((*j)["pixelsPerUnit"].get<float>() > 0))
            return fail("\"pixelsPerUnit\" must be above 0");
        sprite->pixelsPerUnit = (*j)["pixelsPerUnit"].get<float>();
    }
    if (j->contains("border")) {
        float b[4];
        // Must follow the rect step, since borders are measured against the final rect: for a
        // width of 16, left 8 and right 8 fit, left 9 and right 8 do not.
        const Rect& r = sprite->rect;
        if (!numbers((*j)["border"], 4, b) || b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 || b[0] + b[2] > r.width ||
            b[1] + b[3] > r.height)
            return fail("\"border\" must be [left, bottom, right, top] in pixels, each pair within the rect");
        sprite->border = {b[0], b[1], b[2], b[3]};
    }
    sprite->setResourcePath(file.path);
    return sprite;
}

// Adapts a type's static FromJson to the loader signature. T must derive from Object, and a failed
// result must test false and carry a message to log.
template <class T>
std::unique_ptr<Object> LoadJsonAs(const ResourceFile& file) {
    std::optional<nlohmann::json> j = ReadJsonResource(file);
    if (!j) return nullptr;
    auto made = T::FromJson(*j, file.display);
    if (!made) {
        Log::Error(made.message());
        return nullptr;
    }
    return std::move(*made);
}

}  // namespace

namespace {

// What clips may animate on renderers: a sprite's colour, and any material float or colour
// ("material._Glow", "material._Color") through the renderer's property block.
void RegisterAnimatedMembers() {
    AnimatedProperties::Member<SpriteRenderer, Color>(
        "SpriteRenderer", "color", [](const SpriteRenderer& s) { return s.color; },
        [](SpriteRenderer& s, Color c) { s.color = c; });
    AnimatedProperties::Register(
        "Renderer", [](std::string_view property, int width) -> std::optional<AnimatedProperty> {
            constexpr std::string_view prefix = "material.";
            // Rejects the bare prefix, which would give an empty name, and widths other than 1
            // (float) or 4 (colour). "material._Glow" with width 1 yields the name "_Glow".
            if (!property.starts_with(prefix) || property.size() == prefix.size() || (width != 1 && width != 4))
                return std::nullopt;
            // Copied into a string because the getter and setter capture it and can outlive the
            // text behind the string_view.
            std::string name(property.substr(prefix.size()));
            AnimatedProperty a;
            a.width = width;
            a.get = [name, width](const Component& c, float* out) {
                const auto& r = static_cast<const Renderer&>(c);
                const MaterialPropertyBlock& block = r.propertyBlock();
                const Material* m = r.sharedMaterial();
                // The renderer's own override wins, then the shared material's value, then 0 or a
                // default Color when there is no material.
                if (width == 1)
                    out[0] = block.HasFloat(name) ? block.GetFloat(name) : m ? m->GetFloat(name) : 0.0f;
                else
                    AnimatedProperties::ToFloats(block.HasColor(name) ? block.GetColor(name)
                                                 : m                  ? m->GetColor(name)
                                                                      : Color{},
                                                 out);
            };
            a.set = [name, width](Component& c, const float* v) {
                auto& r = static_cast<Renderer&>(c);
                // Reads the block, changes one entry and writes it back, so the other overrides
                // survive and the shared material, which other renderers may use, stays untouched.
                MaterialPropertyBlock block;
                r.GetPropertyBlock(block);
                if (width == 1)
                    block.SetFloat(name, v[0]);
                else
                    block.SetColor(name, {v[0], v[1], v[2], v[3]});
                r.SetPropertyBlock(block);
            };
            return a;
        });
}

}  // namespace

void RenderSystem::Init() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a nested call made while registering returns at once instead of
    // starting over.
    done = true;
    RegisterAnimatedMembers();
    EnsureRegistered<Camera>("engine::Camera");
    EnsureRegistered<Light>("engine::Light");
    EnsureRegistered<MeshFilter>("engine::MeshFilter");
    EnsureRegistered<MeshRenderer>("engine::MeshRenderer");
    EnsureRegistered<SkinnedMeshRenderer>("engine::SkinnedMeshRenderer");
    EnsureRegistered<SpriteRenderer>("engine::SpriteRenderer");
    EnsureRegistered<LineRenderer>("engine::LineRenderer");
    EnsureRegistered<TrailRenderer>("engine::TrailRenderer");
    EnsureRegistered<TextMesh>("engine::TextMesh");
    EnsureRegistered<ParticleSystem>("engine::ParticleSystem");
    Resources::RegisterLoader({".png"}, &LoadPng);
    Resources::RegisterLoader({".sprite"}, &LoadSprite);
    Resources::RegisterLoader({".mesh"}, &LoadJsonAs<Mesh>);
    Resources::RegisterLoader({".mat"}, &LoadJsonAs<Material>);
    Resources::RegisterLoader({".rendertexture"}, &LoadJsonAs<RenderTexture>);
}

void RenderSystem::Install() {
    static bool done = false;
    if (done) return;
    done = true;
    Init();
    World::AddPhaseHook(Phase::Animation, [] { Simulate(Time::deltaTime()); });
    World::AddPhaseHook(Phase::Render, &Camera::RenderAll);
    World::AddResetHook([] {
        RenderSettings::ResetToDefaults();
        QualitySettings::ResetToDefaults();
        S().gravity = {0, -9.81f, 0};
        // Swapped out first so the kept list is already empty while the objects are destroyed at
        // the end of the hook; a destructor that calls Drop then finds nothing to erase.
        std::vector<std::unique_ptr<Object>> old;
        old.swap(S().kept);
    });
    // The hash depends on order, so reordering these steps changes the result for the same state.
    // Fog's on/off flag is the only setting mixed in directly here.
    AddStateHashHook("render", [](Fnv1a64& h) {
        h.U32(RenderSettings::fog ? 1u : 0u);
        for (const Camera* c : FindLoadedOfType<Camera>(true)) c->HashState(h);
        for (const ParticleSystem* p : FindLoadedOfType<ParticleSystem>(true)) p->HashState(h);
        for (const TrailRenderer* t : FindLoadedOfType<TrailRenderer>(true)) t->HashState(h);
    });
}

namespace detail {
void EnsureRenderLoaders() { RenderSystem::Init(); }
}  // namespace detail

void RenderSystem::KeepObject(std::unique_ptr<Object> object) { S().kept.push_back(std::move(object)); }

void RenderSystem::Drop(Object* object) {
    auto& kept = S().kept;
    auto it = std::find_if(kept.begin(), kept.end(), [object](const auto& o) { return o.get() == object; });
    if (it == kept.end()) return;
    // Moved out before the erase so the object dies when gone leaves scope, after the list is
    // whole again; its destructor may then call Drop for another object.
    std::unique_ptr<Object> gone = std::move(*it);
    kept.erase(it);
}

Vector3& RenderSystem::particleGravity() { return S().gravity; }

// Particle systems advance before trails, and disabled components are skipped, so the time that
// passes while they are disabled is not made up later.
void RenderSystem::Simulate(float seconds) {
    for (ParticleSystem* p : FindLoadedOfType<ParticleSystem>()) {
        if (p->enabled()) p->Simulate(seconds);
    }
    for (TrailRenderer* t : FindLoadedOfType<TrailRenderer>()) {
        if (t->enabled()) t->Tick(seconds);
    }
}

}  // namespace engine
