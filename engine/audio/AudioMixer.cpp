/*
 * Finds parameters by exact name in list order, so the first of two equal names is the one set and
 * read. Values stay in decibels and become a linear gain only when asked for.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

ENGINE_REGISTER_CLASS(engine::AudioMixer)

namespace engine {

void AudioMixerParameter::Bind(ClassInfo<AudioMixerParameter>& c) {
    c.Field("name", &AudioMixerParameter::name);
    c.Field("value", &AudioMixerParameter::value);
}

bool AudioMixer::SetFloat(std::string_view n, float decibels) {
    for (AudioMixerParameter& p : exposedParameters) {
        if (p.name == n) {
            // Non-finite input, even positive infinity, falls to -80, which DecibelsToGain turns
            // into exact silence.
            p.value = std::isfinite(decibels) ? std::clamp(decibels, -80.0f, 20.0f) : -80.0f;
            return true;
        }
    }
    Log::Warning("mixer '" + name() + "' exposes no parameter '" + std::string(n) + "'");
    return false;
}

bool AudioMixer::GetFloat(std::string_view n, float& decibels) const {
    for (const AudioMixerParameter& p : exposedParameters) {
        if (p.name == n) {
            decibels = p.value;
            return true;
        }
    }
    return false;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The negated test catches NaN as well, and makes -80 exactly 0 where the formula would give
    // 0.0001. Above it, -20 gives 0.1 and 20 gives 10.
    if (!(decibels > -80.0f)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::masterGain() const {
    float db = 0;
    return GetFloat("volumeMaster", db) ? DecibelsToGain(db) : 1.0f;
}

void AudioMixer::Bind(ClassInfo<AudioMixer>& c) { c.Field("exposedParameters", &AudioMixer::exposedParameters); }

}  // namespace engine
