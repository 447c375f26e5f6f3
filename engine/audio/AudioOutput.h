#pragma once
#include <span>
#include <vector>

namespace engine {

/// The bridge from the sources' state to a sound device. The main thread snapshots what sounds
/// into voices (CollectVoices); the device thread mixes them (Mix), which reads only the voices
/// and the clip samples they point to, so it needs no lock as long as clips outlive the snapshot.
class AudioOutput {
public:
    /// One sounding clip: where it is and how loud each side is.
    struct Voice {
        const float* samples = nullptr;  ///< Interleaved clip samples.
        int frames = 0;                  ///< Sample frames in the clip.
        int channels = 1;                ///< 1 or 2 (more: the first two are used).
        int frequency = 44100;           ///< Clip sample frames per second.
        double position = 0;             ///< Current frame (fractional); advanced by Mix.
        float pitch = 1;                 ///< Playback rate.
        bool loop = false;
        float gainLeft = 1, gainRight = 1;
        bool finished = false;  ///< Set by Mix when a non-looping voice ran out.
    };

    /// Snapshots every playing source and one-shot heard by the active listener. Main thread.
    static std::vector<Voice> CollectVoices();
    /// Overwrites `out` (interleaved, `channels` 1 or 2) with the sum of `voices`, resampled
    /// linearly to `outputRate`, and advances each voice. Pure: any thread.
    static void Mix(std::span<Voice> voices, std::span<float> out, int channels, int outputRate);
};

}  // namespace engine
