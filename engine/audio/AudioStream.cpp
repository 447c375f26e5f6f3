/*
 * Joins two clocks: the main thread's snapshots say which voices sound, while the device's own
 * mixing says how far each has played. Both sides meet at one mutex, and the device side gives up
 * instead of waiting for it.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioStream::Submit(std::vector<AudioOutput::Voice> voices, const std::unique_lock<std::mutex>&) {
    // Each old voice is matched once, so two overlapping plays of one clip keep separate
    // positions.
    std::vector<bool> taken(voices_.size(), false);
    for (AudioOutput::Voice& v : voices) {
        // At 44100 frames per second this is 11025 frames.
        const double tolerance = kResyncSeconds * v.frequency;
        for (std::size_t i = 0; i < voices_.size(); ++i) {
            const AudioOutput::Voice& old = voices_[i];
            if (taken[i] || old.samples != v.samples || old.frames != v.frames) continue;
            if (std::fabs(old.position - v.position) > tolerance) continue;
            taken[i] = true;
            v.position = old.position;
            v.finished = old.finished;
            break;
        }
    }
    voices_ = std::move(voices);
}

void AudioStream::Pull(std::span<float> out, int channels, int outputRate) {
    std::unique_lock<std::mutex> lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    AudioOutput::Mix(voices_, out, channels, outputRate);
    std::erase_if(voices_, [](const AudioOutput::Voice& v) { return v.finished; });
}

std::size_t AudioStream::voiceCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    return voices_.size();
}

}  // namespace engine
