/*
 * Writes sine waves into the object's local position and rotation every frame while their
 * frequencies are tweened down to zero. TestShake draws the phases and starts the tweens on the
 * current frequencies; Update notices each change against the old frequency, corrects the phase
 * and then writes the pose. The amplitudes do not fade, so a channel comes to rest at the sine of
 * its last phase. The local pose is replaced, not added to, so any placement has to come from a
 * parent.
 */
#include "game/weapons/Shake/Shaker.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Easing.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_CLASS(Shaker)

namespace {

constexpr float kTwoPi = 6.2831855f;

// Rebasing at game time t: std::fmod keeps the dividend's sign, as the wave's own rule does.
void Rebase(float& phase, float& oldFreq, float currentFreq, float t) {
    // The compare is exact because even a small change counts once it is multiplied by the game
    // time: at t = 100 a change of 0.01 shifts the wave by a full radian.
    if (oldFreq == currentFreq) return;
    // Solves new × t + phase' = old × t + phase, up to whole turns. With t = 10, old 2, new 1 and
    // phase 0 the terms are 1.150 and 3.717, so the phase becomes -2.566; 10 - 2.566 = 7.434,
    // which is 1.150 plus one turn.
    phase = std::fmod(t * oldFreq + phase, kTwoPi) - std::fmod(currentFreq * t, kTwoPi);
    oldFreq = currentFreq;
}

}  // namespace

void Shaker::Awake() { instance = this; }

// Both `phase` and `freq` are updated, so the caller has to go on with the two together.
void Shaker::CalcNewFreq(float& phase, float& freq, float newFreq) {
    Rebase(phase, freq, newFreq, engine::Time::time());
}

void Shaker::Update() {
    // One time value serves both the rebase and the sine; two different readings would make the
    // wave jump.
    const float t = engine::Time::time();
    if (moveShakeIsOn) {
        Rebase(phaseX, oldFreqX, currentFreqX, t);
        Rebase(phaseY, oldFreqY, currentFreqY, t);
        Rebase(phaseZ, oldFreqZ, currentFreqZ, t);
        transform()->setLocalPosition({powerX * std::sin(currentFreqX * t + phaseX),
                                       powerY * std::sin(currentFreqY * t + phaseY),
                                       powerZ * std::sin(currentFreqZ * t + phaseZ)});
    }
    if (rotateShakeIsOn) {
        Rebase(phaseRotX, oldFreqRotX, currentFreqRotX, t);
        Rebase(phaseRotY, oldFreqRotY, currentFreqRotY, t);
        Rebase(phaseRotZ, oldFreqRotZ, currentFreqRotZ, t);
        transform()->setLocalEulerAngles({powerRotX * std::sin(currentFreqRotX * t + phaseRotX),
                                          powerRotY * std::sin(currentFreqRotY * t + phaseRotY),
                                          powerRotZ * std::sin(currentFreqRotZ * t + phaseRotZ)});
    }
}

void Shaker::TestShake() {
    // Two running sequences would both write the same current frequencies.
    if (shakeSequence) shakeSequence->Kill();
    shakeSequence = engine::Tweens::NewSequence();
    const auto slow = [this](float from, float* current) {
        return engine::Tweens::Value(from, 0, time, [current](float v) { *current = v; });
    };
    bool first = true;
    // The first tween is appended and the others joined to it, so all channels slow down side by
    // side. The flag, not a fixed channel, marks the first one, since the position channels may be
    // off.
    const auto add = [&](const engine::Tween::Ptr& tween) {
        if (first)
            shakeSequence->Append(tween);
        else
            shakeSequence->Join(tween);
        first = false;
    };
    if (moveShakeIsOn) {
        // Leaves no old frequency change pending when the new phase is drawn. Update then rebases
        // the step up to the starting frequency; after a finished shake the old frequency is 0, so
        // the wave sets off from the random phase itself.
        oldFreqX = currentFreqX;
        oldFreqY = currentFreqY;
        oldFreqZ = currentFreqZ;
        phaseX = engine::Random::Range(-startRandom, startRandom);
        phaseY = engine::Random::Range(-startRandom, startRandom);
        phaseZ = engine::Random::Range(-startRandom, startRandom);
        add(slow(freqX, &currentFreqX));
        add(slow(freqY, &currentFreqY));
        add(slow(freqZ, &currentFreqZ));
    }
    if (rotateShakeIsOn) {
        oldFreqRotX = currentFreqRotX;
        oldFreqRotY = currentFreqRotY;
        oldFreqRotZ = currentFreqRotZ;
        phaseRotX = engine::Random::Range(-startRandom, startRandom);
        phaseRotY = engine::Random::Range(-startRandom, startRandom);
        phaseRotZ = engine::Random::Range(-startRandom, startRandom);
        add(slow(freqRotX, &currentFreqRotX));
        add(slow(freqRotY, &currentFreqRotY));
        add(slow(freqRotZ, &currentFreqRotZ));
    }
    // Set on the sequence, so one curve shapes the slow-down of all channels together.
    shakeSequence->SetEase(engine::Ease::OutSine);
    shakeSequence->SetTarget(this);
    shakeSequence->OnComplete([] {});
}

void Shaker::Bind(engine::ClassInfo<Shaker>& c) {
    c.Field("startRandom", &Shaker::startRandom);
    c.Field("time", &Shaker::time);
    c.Field("moveShakeIsOn", &Shaker::moveShakeIsOn);
    c.Field("freqX", &Shaker::freqX);
    c.Field("freqY", &Shaker::freqY);
    c.Field("freqZ", &Shaker::freqZ);
    c.Field("powerX", &Shaker::powerX);
    c.Field("powerY", &Shaker::powerY);
    c.Field("powerZ", &Shaker::powerZ);
    c.Field("rotateShakeIsOn", &Shaker::rotateShakeIsOn);
    c.Field("freqRotX", &Shaker::freqRotX);
    c.Field("freqRotY", &Shaker::freqRotY);
    c.Field("freqRotZ", &Shaker::freqRotZ);
    c.Field("powerRotX", &Shaker::powerRotX);
    c.Field("powerRotY", &Shaker::powerRotY);
    c.Field("powerRotZ", &Shaker::powerRotZ);
    c.Method("TestShake", &Shaker::TestShake);
}
