/*
 * Keeps the play state of one sound source on its own clock, without touching a sound device.
 * Play, Pause and Stop set the flags, the delay and the position; Advance then moves them on by a
 * number of seconds, wraps or ends the clip and drops one-shots that have run out. StereoGains
 * reads none of that state: it turns the settings and the listener's pose into two channel gains.
 * A source joins AudioSystem's list in Awake and leaves it in OnDestroy, or in the destructor at
 * the latest.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/MathFields.h"
#include "engine/core/StateHash.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(engine::AudioSource)

namespace engine {

namespace {
// std::clamp lets NaN through, so a non-finite pitch is caught first and becomes 1; a pitch of 5
// becomes 3.
float SafePitch(float p) { return std::isfinite(p) ? std::clamp(p, -3.0f, 3.0f) : 1.0f; }
}  // namespace

AudioSource::AudioSource() { AudioSystem::Init(); }
// The system's list holds raw pointers, so none may outlive its source. After OnDestroy this
// second call finds nothing to remove.
AudioSource::~AudioSource() { AudioSystem::Unregister(this); }

void AudioSource::Awake() { AudioSystem::Register(this); }
void AudioSource::OnDestroy() { AudioSystem::Unregister(this); }

void AudioSource::OnEnable() {
    // The clip is tested here as well, so enabling a source without one does not log Play's
    // warning.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    if (!clip) {
        Log::Warning("AudioSource on '" + name() + "' has no clip to play");
        return;
    }
    playing_ = true;
    paused_ = false;
    delay_ = 0;
    // Reverse play ends once the time drops below 0, so it has to start from the clip's end.
    time_ = SafePitch(pitch) < 0 ? clip->length() : 0.0;
}

void AudioSource::PlayDelayed(float delaySeconds) {
    Play();
    // Play zeroes the delay, so the new one can only be set after that call.
    if (playing_) delay_ = std::isfinite(delaySeconds) ? std::max(delaySeconds, 0.0f) : 0.0f;
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("AudioSource on '" + name() + "': PlayOneShot needs a clip");
        return;
    }
    oneShots_.push_back({std::move(oneShot), std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 1.0f, 0.0});
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    delay_ = 0;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::setTime(float seconds) {
    const float len = clip ? clip->length() : 0.0f;
    time_ = std::isfinite(seconds) ? std::clamp<double>(seconds, 0.0, len) : 0.0;
}

void AudioSource::Advance(float seconds) {
    // The negated test turns away NaN along with zero and negative steps.
    if (!(seconds > 0)) return;
    const float p = SafePitch(pitch);
    if (playing_ && !paused_) {
        if (delay_ > 0) {
            // With 0.1 s of delay left and a step of 0.25 s, the delay falls to -0.15 and the clip
            // moves on by 0.15 s.
            delay_ -= seconds;
            if (delay_ < 0) {
                seconds = -delay_;  // the rest of the frame plays
                delay_ = 0;
            } else {
                seconds = 0;
            }
        }
        const double len = clip ? clip->length() : 0.0;
        time_ += static_cast<double>(seconds) * p;
        // A missing or empty clip has no range to wrap into, and fmod by 0 would leave the time
        // NaN.
        if (len <= 0) {
            Stop();
        } else if (time_ >= len || time_ < 0) {
            if (loop) {
                // fmod keeps the sign of the time: in a 2 s clip 2.5 becomes 0.5, while -0.5 stays
                // -0.5 and needs the length added to give 1.5.
                time_ = std::fmod(time_, len);
                if (time_ < 0) time_ += len;
            } else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    // One-shots play forward at the pitch's size.
    for (OneShot& s : oneShots_) s.time += static_cast<double>(seconds) * std::fabs(p);
    std::erase_if(oneShots_, [](const OneShot& s) { return !s.clip || s.time >= s.clip->length(); });
}

float AudioSource::DistanceGain(float distance) const {
    const float minD = std::max(minDistance, 0.0f);
    const float maxD = std::max(maxDistance, minD);
    const float d = std::max(distance, 0.0f);
    switch (rolloffMode) {
        case AudioRolloffMode::Linear:
            if (d <= minD) return 1.0f;
            if (d >= maxD || maxD <= minD) return 0.0f;
            // With distances 1 and 5, a listener at 2 hears (5 - 2) / (5 - 1) = 0.75.
            return (maxD - d) / (maxD - minD);
        case AudioRolloffMode::Custom:
            return std::clamp(customRolloffCurve.Evaluate(maxD > 0 ? std::min(d / maxD, 1.0f) : 1.0f), 0.0f, 1.0f);
        case AudioRolloffMode::Logarithmic:
        default:
            if (d <= minD || minD <= 0) return d <= minD ? 1.0f : 0.0f;
            // The fade stops at maxDistance: with 1 and 500, the gain is 0.25 at 4 and stays 0.002
            // from 500 on.
            return std::clamp(minD / std::min(d, maxD), 0.0f, 1.0f);
    }
}

void AudioSource::StereoGains(Vector3 listenerPosition, Vector3 listenerRight, float& left, float& right) const {
    left = right = 0;
    if (mute || AudioListener::pause()) return;
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    const Vector3 offset = transform()->position() - listenerPosition;
    const float distance = offset.magnitude();
    // A blend of 0.5 with a distance gain of 0.2 gives 0.5 + 0.1 = 0.6.
    const float fade = (1.0f - blend) + blend * DistanceGain(distance);
    float gain = std::clamp(volume, 0.0f, 1.0f) * fade * AudioListener::volume();
    if (outputAudioMixer) gain *= outputAudioMixer->masterGain();
    // Equal-power pan: -1 left .. 1 right, only the 3D share moves.
    const float side = distance > 1e-5f ? Vector3::Dot(offset / distance, listenerRight.normalized()) : 0.0f;
    const float pan = std::clamp(side * blend, -1.0f, 1.0f);
    // Maps -1..1 to 0..90 degrees. At pan 1 the left side gets about 0 and the right about 1.41
    // times the gain.
    const float angle = (pan + 1.0f) * 0.25f * 3.14159265f;
    left = gain * std::cos(angle) * 1.41421356f;
    right = gain * std::sin(angle) * 1.41421356f;
    // A centred source keeps its volume on both sides (cos 45° × √2 = 1).
}

void AudioSource::HashState(Fnv1a64& h) const {
    h.U32(static_cast<std::uint32_t>(GetInstanceID()));
    h.U32((playing_ ? 1u : 0u) | (paused_ ? 2u : 0u) | (loop ? 4u : 0u));
    h.F64(time_);
    h.F32(delay_);
    h.F32(pitch);
    h.F32(volume);
    h.U64(oneShots_.size());
    for (const OneShot& s : oneShots_) h.F64(s.time);
}

void AudioSource::Bind(ClassInfo<AudioSource>& c) {
    c.Field("clip", &AudioSource::clip);
    c.Field("loop", &AudioSource::loop);
    c.Field("pitch", &AudioSource::pitch);
    c.Field("volume", &AudioSource::volume);
    c.Field("playOnAwake", &AudioSource::playOnAwake);
    c.Field("mute", &AudioSource::mute);
    c.Field("spatialBlend", &AudioSource::spatialBlend);
    c.Field("rolloffMode", &AudioSource::rolloffMode);
    c.Field("minDistance", &AudioSource::minDistance);
    c.Field("maxDistance", &AudioSource::maxDistance);
    c.Field("customRolloffCurve", &AudioSource::customRolloffCurve);
    c.Field("outputAudioMixer", &AudioSource::outputAudioMixer);
    c.Method("Play", &AudioSource::Play);
    c.Method("Stop", &AudioSource::Stop);
    c.Method("Pause", &AudioSource::Pause);
    c.Method("UnPause", &AudioSource::UnPause);
}

}  // namespace engine
