/*
 * Volume and pause live in AudioSystem's globals, so they work without a listener in the scene,
 * while the active listener is searched for anew on each call.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

ENGINE_REGISTER_CLASS(engine::AudioListener)

namespace engine {

float AudioListener::volume() { return AudioSystem::globals().volume; }
void AudioListener::setVolume(float value) {
    // Non-finite values mute, as clamping would let NaN through.
    AudioSystem::globals().volume = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}
bool AudioListener::pause() { return AudioSystem::globals().pause; }
void AudioListener::setPause(bool value) { AudioSystem::globals().pause = value; }

AudioListener* AudioListener::active() {
    for (AudioListener* l : Object::FindObjectsOfType<AudioListener>())
        if (l->enabled()) return l;
    return nullptr;
}

}  // namespace engine
