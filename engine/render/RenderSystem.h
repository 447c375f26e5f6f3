#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Wires rendering state into the world: resource loaders for "*.png" (Texture2D, via
/// stb_image), "*.sprite" (Sprite JSON: texture path and rect), "*.mesh" (Mesh JSON) and "*.mat"
/// (Material JSON); particles and trails advance in the Animation phase; cameras render in the
/// Render phase; run-time objects (materials, meshes, render textures, whole-texture sprites)
/// are kept until World::Reset, which also restores RenderSettings and QualitySettings; the
/// "render" part of the state hash (fog, cameras, particles, trails). Main thread only.
class RenderSystem {
public:
    /// Registers the classes and loaders once per process (the render components call it).
    static void Init();
    /// Init, then the frame, reset and hash hooks, once per process: Engine::Init calls it in the
    /// module order.
    static void Install();
    /// Keeps a run-time object until World::Reset (or Drop) and returns it.
    template <class T>
    static T* Keep(std::unique_ptr<T> object) {
        static_assert(std::is_base_of_v<Object, T>);
        T* raw = object.get();
        KeepObject(std::unique_ptr<Object>(object.release()));
        return raw;
    }
    /// Destroys a kept object now (Refs to it read empty).
    static void Drop(Object* object);
    /// Gravity particles use; (0, -9.81, 0) until set.
    static Vector3& particleGravity();
    /// Advances particles and trails by `seconds` of game time.
    static void Simulate(float seconds);

private:
    static void KeepObject(std::unique_ptr<Object> object);
};

}  // namespace engine
