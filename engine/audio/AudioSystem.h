#pragma once
#include <vector>

namespace engine {

class AudioSource;

/// Wires audio into the world: the WAV loader, the null device (every live source advances by
/// the frame's unscaled delta after LateUpdate), the global listener settings (back to volume 1,
/// not paused, on World::Reset) and the "audio" part of the state hash. Main thread only.
class AudioSystem {
public:
    struct Globals {
        float volume = 1.0f;
        bool pause = false;
    };

    /// Registers the classes and the loader once per process (every AudioSource calls it).
    static void Init();
    /// Init, then the frame, reset and hash hooks, once per process: Engine::Init calls it in the
    /// module order.
    static void Install();
    static Globals& globals();
    /// Live sources (Awake ran), in creation order.
    static const std::vector<AudioSource*>& sources();
    static void Register(AudioSource* s);
    static void Unregister(AudioSource* s);
    /// Advances every live, enabled source by `seconds` (what the frame does with its delta).
    static void Advance(float seconds);
};

}  // namespace engine
