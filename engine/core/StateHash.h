#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// 64-bit FNV-1a hash of the world's observable state, so a replay can be pinned by one number.
/// Hashed, in this order:
///  - for the active scene then the persistent scene, every object depth first in child order:
///    name, tag, layer, own active flag, active-in-hierarchy flag, static flag; each component in
///    order (the Transform first) with its registered class name, its enabled flag and every
///    registered field but the draw-only ones (LeaveOutOfStateHash) (name, then the field
///    writer's JSON text, so a reference counts by its path and a float by its exact value); world
///    position, world rotation and lossy scale (exact float bits); child count;
///  - Random::state();
///  - the clocks (game time, unscaled time, frame count, time scale, fixed step);
///  - the counts of pending routines, delayed calls and delayed destructions and every pending due
///    time (sorted);
///  - each module hook (AddStateHashHook) in registration order, its name first: the order
///    Engine::Init installs the modules in, physics, navigation, animation, audio, render, ui, tween.
/// State a component keeps outside its registered fields is not seen: register it, or hash it in a
/// module hook. Changing this list changes every pinned hash: note which behaviour changed when you do.
std::uint64_t StateHash();

/// The FNV-1a 64 building block, exposed so modules hash their state the same way.
class Fnv1a64 {
public:
    static constexpr std::uint64_t kOffset = 14695981039346656037ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    void Bytes(const void* data, std::size_t size);
    void U32(std::uint32_t v) { Bytes(&v, sizeof v); }
    void U64(std::uint64_t v) { Bytes(&v, sizeof v); }
    void F32(float v);
    void F64(double v);
    void Str(const char* s, std::size_t size) {
        U64(size);
        Bytes(s, size);
    }
    [[nodiscard]] std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = kOffset;
};

/// Adds a module's own state (bodies, agents, animators, tweens) to every StateHash, after the
/// core's. Hooks stay across World::Reset; register once per process. Returns an id for removal.
std::uint64_t AddStateHashHook(std::string_view module, std::function<void(Fnv1a64&)> fn);
void RemoveStateHashHook(std::uint64_t id);
/// Leaves the registered field `field` of class `className` (and of the classes bound on it) out
/// of every StateHash: for what only the window reads, how a graphic is drawn, so headless and
/// window runs hash the same world whatever it holds. Called from the class's Bind.
void LeaveOutOfStateHash(std::string_view className, std::string_view field);

/// The module names of the hooks, in the order they are hashed.
std::vector<std::string> StateHashModules();

}  // namespace engine
