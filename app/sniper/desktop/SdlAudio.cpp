/*
 * Opens SDL's default output and feeds it from the stream: once Open succeeds, SDL's thread keeps
 * asking Callback to fill its buffer until the destructor closes the device.
 */
#include "desktop/SdlAudio.h"

#include <SDL2/SDL.h>

namespace sniper {

SdlAudio::~SdlAudio() {
    // Closing here stops the callbacks before stream_, which they read, is destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
}

engine::Result<void> SdlAudio::Open() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return engine::Fail(engine::ErrorCode::Unavailable, std::string("no sound: ") + SDL_GetError());
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    // The final 0 allows no format changes, so Callback can rely on stereo floats at kRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_)
        return engine::Fail(engine::ErrorCode::Unavailable, std::string("no sound device: ") + SDL_GetError());
    SDL_PauseAudioDevice(device_, 0);
    return engine::Ok();
}

void SdlAudio::Callback(void* self, unsigned char* bytes, int length) {
    auto* audio = static_cast<SdlAudio*>(self);
    // SDL counts bytes: 1024 stereo frames arrive as 8192 bytes, or 2048 floats.
    std::span<float> out(reinterpret_cast<float*>(bytes), static_cast<std::size_t>(length) / sizeof(float));
    audio->stream_.Pull(out, 2, kRate);
}

}  // namespace sniper
