#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

/// Shakes its object with sine waves on six channels (position x, y, z in metres, rotation x, y,
/// z in degrees): TestShake starts each channel at its frequency and slows all of them together
/// to a standstill over `time` seconds, from random phases. A changed frequency rebases the
/// channel's phase so the wave goes on without a jump. Placed by the level designer, started by
/// an editor-bound call.
class Shaker : public engine::Component {
public:
    static inline engine::Ref<Shaker> instance;  ///< The last Shaker created.

    float startRandom = 0;                        ///< Bound of the random starting phases, radians.
    float time = 0;                               ///< Seconds of the slow-down.
    engine::Sequence::SequencePtr shakeSequence;  ///< The running slow-down.

    bool moveShakeIsOn = true;                 ///< The position channels run.
    float freqX = 0, freqY = 0, freqZ = 0;     ///< Starting frequencies, radians per second.
    float powerX = 0, powerY = 0, powerZ = 0;  ///< Amplitudes, metres.
    float currentFreqX = 0, currentFreqY = 0, currentFreqZ = 0;
    float oldFreqX = 0, oldFreqY = 0, oldFreqZ = 0;  ///< Frequencies of the previous frame.
    float phaseX = 0, phaseY = 0, phaseZ = 0;        ///< Radians.

    bool rotateShakeIsOn = true;  ///< The rotation channels run.
    float freqRotX = 0, freqRotY = 0, freqRotZ = 0;
    float powerRotX = 0, powerRotY = 0, powerRotZ = 0;  ///< Amplitudes, degrees.
    float currentFreqRotX = 0, currentFreqRotY = 0, currentFreqRotZ = 0;
    float oldFreqRotX = 0, oldFreqRotY = 0, oldFreqRotZ = 0;
    float phaseRotX = 0, phaseRotY = 0, phaseRotZ = 0;

    void Awake() override;
    void Update() override;

    /// Starts a shake, replacing the running slow-down.
    void TestShake();
    /// Rebases `phase` so that sin(newFreq × t + phase) continues sin(freq × t + phase) at the
    /// game time t now (t in seconds).
    static void CalcNewFreq(float& phase, float& freq, float newFreq);

    static void Bind(engine::ClassInfo<Shaker>& c);
};
