/*
 * CollectVoices takes a snapshot of what the sources are playing, and Mix resamples those voices
 * and sums them into one interleaved buffer. Mix advances the voices' own positions and leaves the
 * sources alone. Voices point into the clips' sample memory, so the clips must stay alive and
 * unresized until mixing is done.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

float SampleAt(const AudioOutput::Voice& v, double frame, int channel) {
    // A mono voice answers for both ears with its only channel; of a voice with more than two, Mix
    // asks for just the first two.
    const int ch = std::min(channel, v.channels - 1);
    auto at = [&](long f) -> float {
        // The second modulo brings negative frames into range: in a loop of 4 frames, 4 becomes 0
        // and -1 becomes 3. This joins the last frame to the first when interpolating.
        if (v.loop) f = ((f % v.frames) + v.frames) % v.frames;
        if (f < 0 || f >= v.frames) return 0.0f;
        return v
            .samples[static_cast<std::size_t>(f) * static_cast<std::size_t>(v.channels) + static_cast<std::size_t>(ch)];
    };
    const double base = std::floor(frame);
    const float t = static_cast<float>(frame - base);
    const long i = static_cast<long>(base);
    return at(i) * (1.0f - t) + at(i + 1) * t;
}

}  // namespace

std::vector<AudioOutput::Voice> AudioOutput::CollectVoices() {
    std::vector<Voice> voices;
    if (AudioListener::pause()) return voices;
    // Without an active listener, sources are heard from the origin with +x to the right.
    Vector3 at{}, right{1, 0, 0};
    if (AudioListener* l = AudioListener::active()) {
        at = l->transform()->position();
        right = l->transform()->right();
    }
    for (AudioSource* s : AudioSystem::sources()) {
        if (!s->isActiveAndEnabled()) continue;
        float left = 0, rightGain = 0;
        s->StereoGains(at, right, left, rightGain);
        auto add = [&](const AudioClip& clip, double seconds, float pitch, bool loop, float scale) {
            if (clip.samples() == 0) return;
            Voice v;
            v.samples = clip.data().data();
            v.frames = clip.samples();
            v.channels = clip.channels();
            v.frequency = clip.frequency();
            v.position = seconds * clip.frequency();
            v.pitch = pitch;
            v.loop = loop;
            v.gainLeft = left * scale;
            v.gainRight = rightGain * scale;
            voices.push_back(v);
        };
        // A source can give several voices: its clip and each one-shot. One-shots do not loop, and
        // the absolute pitch keeps them running forward when the source plays backward.
        if (s->isPlaying() && s->clip) add(*s->clip, s->time(), s->pitch, s->loop, 1.0f);
        for (const AudioSource::OneShot& o : s->oneShots())
            if (o.clip) add(*o.clip, o.time, std::fabs(s->pitch), false, o.volumeScale);
    }
    return voices;
}

void AudioOutput::Mix(std::span<Voice> voices, std::span<float> out, int channels, int outputRate) {
    // Clearing first means that the early return, and samples beyond the last whole frame, leave
    // silence.
    std::fill(out.begin(), out.end(), 0.0f);
    if (channels < 1 || outputRate <= 0) return;
    const std::size_t frames = out.size() / static_cast<std::size_t>(channels);
    for (Voice& v : voices) {
        if (v.finished || !v.samples || v.frames <= 0 || v.channels < 1) continue;
        // Clip frames per output frame: a 22050 Hz clip at pitch 1 moves 0.5 per frame into a
        // 44100 Hz output.
        const double step = static_cast<double>(v.pitch) * v.frequency / outputRate;
        for (std::size_t f = 0; f < frames; ++f) {
            // Negative positions end a voice too, as a negative pitch runs off the clip's start.
            if (!v.loop && (v.position >= v.frames || v.position < 0)) {
                v.finished = true;
                break;
            }
            const float l = SampleAt(v, v.position, 0);
            const float r = SampleAt(v, v.position, 1);
            if (channels == 1) {
                out[f] += 0.5f * (l * v.gainLeft + r * v.gainRight);
            } else {
                // Outputs with more than two channels get sound in the first two only.
                out[f * static_cast<std::size_t>(channels)] += l * v.gainLeft;
                out[f * static_cast<std::size_t>(channels) + 1] += r * v.gainRight;
            }
            v.position += step;
            // Adding the length first wraps a small backward step: in 100 frames, -0.3 becomes
            // 99.7.
            if (v.loop && v.frames > 0) v.position = std::fmod(v.position + v.frames, static_cast<double>(v.frames));
        }
    }
}

}  // namespace engine
