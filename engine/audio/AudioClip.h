#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/base/Result.h"

namespace engine {

/// Sound data: float samples in -1..1, channels interleaved. Loaded by resource path from WAV
/// files ("sound/Hero_riffle/Riffle_shoot") or made in code. Resources owns loaded clips.
class AudioClip : public Object {
public:
    AudioClip() = default;
    ~AudioClip() override = default;

    /// A clip of `frames` sample frames of silence (tests, generated sounds).
    static std::unique_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);
    /// Decodes a RIFF WAVE file: PCM 8, 16, 24 or 32 bit, or 32-bit float; 1 to 8 channels.
    /// The error says what is wrong with the data ("data chunk is cut short").
    static Result<std::unique_ptr<AudioClip>> FromWav(std::span<const std::uint8_t> bytes, std::string name);
    /// A 16-bit PCM WAV file of `samples` (for generated content and tests).
    static std::vector<std::uint8_t> EncodeWav16(std::span<const float> samples, int channels, int frequency);

    /// Seconds at pitch 1.
    float length() const {
        return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0.0f;
    }
    /// Sample frames (one sample per channel each).
    int samples() const {
        return channels_ > 0 ? static_cast<int>(data_.size() / static_cast<std::size_t>(channels_)) : 0;
    }
    int channels() const { return channels_; }
    /// Sample frames per second.
    int frequency() const { return frequency_; }
    /// Interleaved samples.
    const std::vector<float>& data() const { return data_; }
    std::vector<float>& data() { return data_; }

private:
    std::vector<float> data_;
    int channels_ = 1;
    int frequency_ = 44100;
};

}  // namespace engine
