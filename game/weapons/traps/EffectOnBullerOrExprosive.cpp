/*
 * Hides its objects and effects at creation and brings them back on an accepted activation.
 * ActivateTrap filters by frame and by cause, then shows the plain objects and starts the effects.
 * Looping entries leave the list once started, so the list shrinks during play.
 */
#include "game/weapons/traps/EffectOnBullerOrExprosive.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/MyDebug.h"

ENGINE_REGISTER_CLASS(EffectOnBullerOrExprosive)

void EffectOnBullerOrExprosive::Awake() {
    for (const engine::Ref<engine::GameObject>& object : _enableObjects)
        if (object) object->SetActive(false);
    InitializeEffects();
}

void EffectOnBullerOrExprosive::InitializeEffects() {
    for (const EffectPlayStruct& entry : _effectConteyner)
        if (entry.Effect) entry.Effect->SetActive(false);
}

void EffectOnBullerOrExprosive::ActivateTrap(TrapsActivationTypeEnum typeActive) {
    if (_doubleActivationFix) return;
    // An unlisted cause returns before the flag is set, so a listed one can still act in the same
    // frame.
    if (std::find(_activateOnType.begin(), _activateOnType.end(), typeActive) == _activateOnType.end()) return;
    MyDebug::Log("EffectOnBullerOrExprosive ActivateTrap " + name());
    _doubleActivationFix = true;
    // Objects come first: an effect placed under one of them becomes active only when its parent
    // is.
    EnableAllObjects();
    EnableAllEffect();
}

void EffectOnBullerOrExprosive::EnableAllObjects() {
    for (const engine::Ref<engine::GameObject>& object : _enableObjects)
        if (object) object->SetActive(true);
}

void EffectOnBullerOrExprosive::EnableAllEffect() {
    // The loop walks a copy because looping entries are erased from the member list on the way,
    // which would invalidate its iterators.
    const std::vector<EffectPlayStruct> entries = _effectConteyner;
    for (const EffectPlayStruct& entry : entries) {
        engine::GameObject* effect = entry.Effect.get();
        if (effect == nullptr) continue;
        // Activation precedes the search, which skips inactive children. Systems set to play on
        // awake may start here, and then count as playing below.
        effect->SetActive(true);
        const std::vector<engine::ParticleSystem*> systems = effect->GetComponentsInChildren<engine::ParticleSystem>();
        if (!systems.empty()) {
            // One playing system makes the whole effect count as playing. It is then left to run,
            // unless the entry asks for a replay.
            const bool playing = std::any_of(systems.begin(), systems.end(),
                                             [](const engine::ParticleSystem* p) { return p->isPlaying(); });
            if (!playing) {
                for (engine::ParticleSystem* p : systems) p->Play();
            } else if (entry.replayOnActivation) {
                for (engine::ParticleSystem* p : systems) {
                    // Play alone does not rewind a running system, so it is stopped and its live
                    // particles are cleared first.
                    p->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
                    p->Play();
                }
            }
        }
        // A looping entry keeps running by itself: it is started once and then left alone.
        if (entry.loop)
            std::erase_if(_effectConteyner,
                          [&](const EffectPlayStruct& e) { return e.Effect == entry.Effect && e.loop; });
    }
}

// Opens the prop to the next activation; between two updates at most one is accepted.
void EffectOnBullerOrExprosive::Update() { _doubleActivationFix = false; }

void EffectOnBullerOrExprosive::EffectPlayStruct::Bind(engine::ClassInfo<EffectPlayStruct>& c) {
    c.Field("Effect", &EffectPlayStruct::Effect);
    c.Field("loop", &EffectPlayStruct::loop);
    c.Field("replayOnActivation", &EffectPlayStruct::replayOnActivation);
}

void EffectOnBullerOrExprosive::Bind(engine::ClassInfo<EffectOnBullerOrExprosive>& c) {
    c.Base<TrapsActivation>();
    c.Field("_activateOnType", &EffectOnBullerOrExprosive::_activateOnType);
    c.Field("_effectConteyner", &EffectOnBullerOrExprosive::_effectConteyner);
    c.Field("_enableObjects", &EffectOnBullerOrExprosive::_enableObjects);
}
