#pragma once
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

/// Hands the main thread's voice snapshots to a sound device's thread. The main thread holds
/// `HoldClips` while anything may free a clip (the frame) and then submits the new snapshot; the
/// device pulls mixed samples. A voice that goes on from one snapshot to the next keeps the
/// device's own play position, so the sound does not jump back by the device's latency.
class AudioStream {
public:
    /// Seconds a continuing voice's position may differ between the source and the device before
    /// the source's is taken (a seek or a restart).
    static constexpr double kResyncSeconds = 0.25;

    /// Blocks Pull from reading clip samples while the lock lives. Main thread.
    [[nodiscard]] std::unique_lock<std::mutex> HoldClips() { return std::unique_lock<std::mutex>(mutex_); }
    /// Replaces the voices with `voices` (AudioOutput::CollectVoices) while `held` is the lock of
    /// HoldClips. Main thread.
    void Submit(std::vector<AudioOutput::Voice> voices, const std::unique_lock<std::mutex>& held);
    /// Overwrites `out` (interleaved, 1 or 2 channels) with the mix; silence when the main thread
    /// holds the clips. Device thread.
    void Pull(std::span<float> out, int channels, int outputRate);
    /// Voices still sounding (tests).
    std::size_t voiceCount();

private:
    std::mutex mutex_;
    std::vector<AudioOutput::Voice> voices_;
};

}  // namespace engine
