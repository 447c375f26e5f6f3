#pragma once
#include <string>

#include "engine/audio/AudioStream.h"
#include "engine/base/Result.h"

namespace sniper {

/// The SDL2 sound device: 48 kHz stereo float, pulling engine/audio's mix from `stream` on
/// SDL's audio thread.
class SdlAudio {
public:
    static constexpr int kRate = 48000;
    ~SdlAudio();
    /// Opens the default device; ErrorCode::Unavailable when there is none (the game runs silent).
    engine::Result<void> Open();
    engine::AudioStream& stream() { return stream_; }
    [[nodiscard]] bool open() const { return device_ != 0; }

private:
    static void Callback(void* self, unsigned char* bytes, int length);
    engine::AudioStream stream_;
    unsigned device_ = 0;
};

}  // namespace sniper
