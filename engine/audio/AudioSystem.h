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

    /// Registers the loader and hooks once per process (Engine::Init and every AudioSource call it).
    static void Init();
    static Globals& globals();
    /// Live sources (Awake ran), in creation order.
    static const std::vector<AudioSource*>& sources();
    static void Register(AudioSource* s);
    static void Unregister(AudioSource* s);
    /// Advances every live, enabled source by `seconds` (what the frame does with its delta).
    static void Advance(float seconds);
};

}  // namespace engine
