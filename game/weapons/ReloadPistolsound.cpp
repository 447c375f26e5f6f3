/*
 * Plays a looping sound while a reload runs and a single closing sound when it ends, each on an
 * AudioSource added just for it. `_as` carries the looping source from the start call to the stop
 * call. Both calls do nothing outside a bonus scene.
 */
#include "game/weapons/ReloadPistolsound.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

ENGINE_REGISTER_CLASS(ReloadPistolsound)

namespace {

// The mark may stand anywhere in the scene name, and having no active scene counts as not a bonus
// scene.
bool InBonusScene() {
    const engine::Scene* scene = engine::World::activeScene();
    return scene != nullptr && scene->name().find("(b)") != std::string::npos;
}

}  // namespace

void ReloadPistolsound::startReloadSound() {
    if (!InBonusScene()) return;
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->clip = engine::Resources::Load<engine::AudioClip>("sound/Hero_pistol/Revolver_reload");
    source->loop = true;
    source->Play();
    // Kept because a looping source does not end by itself; stopReloadSound needs it to stop the
    // loop.
    _as = source;
}

void ReloadPistolsound::stopReloadSound() {
    if (!InBonusScene()) return;
    // Null when no loop was started; the closing sound still plays then.
    if (engine::AudioSource* old = _as.get()) {
        old->Stop();
        engine::Object::Destroy(old);
    }
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->clip = engine::Resources::Load<engine::AudioClip>("sound/Hero_pistol/Revolvers_close");
    source->loop = false;
    source->Play();
    const engine::AudioClip* clip = source->clip.get();
    // The source is removed once the clip has had time to play. Without a clip the delay is 0.
    engine::Object::Destroy(source, clip != nullptr ? clip->length() : 0);
}

void ReloadPistolsound::Bind(engine::ClassInfo<ReloadPistolsound>& c) {
    c.Field("_as", &ReloadPistolsound::_as);
    c.Method("startReloadSound", &ReloadPistolsound::startReloadSound);
    c.Method("stopReloadSound", &ReloadPistolsound::stopReloadSound);
}
