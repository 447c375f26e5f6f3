#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {

class Fnv1a64;

/// How a 3D source fades with distance from the listener.
enum class AudioRolloffMode {
    Logarithmic = 0,  ///< minDistance / distance beyond minDistance.
    Linear = 1,       ///< 1 at minDistance falling straight to 0 at maxDistance.
    Custom = 2,       ///< customRolloffCurve over distance / maxDistance (0..1).
};

/// Plays a clip on its object. Headless, a null device keeps time: a playing source advances by
/// unscaled time × pitch each frame and stops at the clip's end (loops wrap), so `isPlaying` ends
/// after length / pitch. The desktop program pulls the same state as samples (AudioOutput).
/// Disabling the source stops it; enabling it plays the clip again when playOnAwake is set.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    Ref<AudioClip> clip;
    bool loop = false;
    float pitch = 1.0f;       ///< Playback rate, -3..3 (negative plays backwards).
    float volume = 1.0f;      ///< 0..1.
    bool playOnAwake = true;  ///< Plays when the source becomes enabled.
    bool mute = false;
    float spatialBlend = 0.0f;  ///< 0 = 2D (no distance fade or pan), 1 = fully 3D.
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;           ///< Metres: full volume inside.
    float maxDistance = 500.0f;         ///< Metres: silent beyond (linear), no further fade (logarithmic).
    AnimationCurve customRolloffCurve;  ///< Gain over distance / maxDistance (Custom mode).
    Ref<AudioMixer> outputAudioMixer;   ///< The mixer this source is routed through (its volumeMaster applies).

    /// Plays the clip from its start (the end with negative pitch).
    void Play();
    /// Plays after `delaySeconds` of unscaled time.
    void PlayDelayed(float delaySeconds);
    /// Plays `oneShot` once over whatever plays, at volume × `volumeScale`; any number overlap.
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot; time back to 0.
    void Stop();
    /// Holds the clip where it is.
    void Pause();
    /// Resumes a paused clip.
    void UnPause();
    /// True while the clip plays (not paused, not waiting for a delayed start); one-shots aside.
    bool isPlaying() const { return playing_ && !paused_ && delay_ <= 0; }
    bool isPaused() const { return paused_; }
    /// One-shots still sounding.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    /// Seconds into the clip.
    float time() const { return static_cast<float>(time_); }
    void setTime(float seconds);

    /// Distance gain 0..1 for a listener `distance` metres away (1 for a 2D source).
    float DistanceGain(float distance) const;
    /// Left and right gains for a listener at `listenerPosition` with `listenerRight` as its right
    /// axis: volume × distance fade (blended by spatialBlend) × the mixer's master × the global
    /// listener volume, panned with equal power by the direction (3D part only).
    void StereoGains(Vector3 listenerPosition, Vector3 listenerRight, float& left, float& right) const;

    /// Advances the null device by `seconds` of unscaled time.
    void Advance(float seconds);
    void HashState(Fnv1a64& h) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Bind(ClassInfo<AudioSource>& c);

    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale = 1;
        double time = 0;
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

private:
    bool playing_ = false;
    bool paused_ = false;
    float delay_ = 0;
    double time_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
