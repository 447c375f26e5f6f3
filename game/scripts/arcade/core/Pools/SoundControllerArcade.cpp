/*
 * Plays one-shot sounds by giving each play its own temporary audio source, so sounds can overlap.
 * playSound gets the clip through the cache, adds a source to the target or to this object, and
 * starts it at once or through a coroutine. Awake publishes the instance and fills the cache with
 * the common clips.
 */
#include "game/scripts/arcade/core/Pools/SoundControllerArcade.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"

ENGINE_REGISTER_CLASS(SoundControllerArcade)

void SoundControllerArcade::Awake() {
    Sound = this;
    engine::AudioListener::setVolume(volume);
    for (std::string_view clip : kCommonClips) getClip(std::string(clip));
}

engine::AudioClip* SoundControllerArcade::getClip(const std::string& name) {
    // A failed load is cached as an empty reference too, so a missing path is not loaded again on
    // each request.
    auto found = _allSound.find(name);
    if (found == _allSound.end())
        found = _allSound.emplace(name, engine::Resources::Load<engine::AudioClip>(name)).first;
    return found->second.get();
}

namespace {
void PlayOn(engine::AudioSource& source, engine::AudioClip& clip, float val, bool spatial) {
    source.clip = &clip;
    source.loop = false;
    // With a target, distance sets the loudness and val is not used; without one, val is the
    // volume.
    if (spatial) {
        source.rolloffMode = engine::AudioRolloffMode::Linear;
        source.minDistance = 1;
        source.maxDistance = 100;
        source.spatialBlend = 1;
    } else {
        source.volume = val;
    }
    source.Play();
    // Only the source component is removed, once the clip's length has passed; the host object
    // stays.
    engine::Object::Destroy(&source, clip.length());
}
}  // namespace

engine::Routine SoundControllerArcade::PlayLater(engine::Ref<engine::AudioSource> source,
                                                 engine::Ref<engine::AudioClip> clip, float val, bool spatial,
                                                 float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The host or the clip may have gone during the wait, so both references are tested again.
    if (source && clip) PlayOn(*source, *clip, val, spatial);
}

void SoundControllerArcade::playSound(const std::string& names, float val, float timeWait, engine::GameObject* target) {
    engine::AudioClip* clip = getClip(names);
    if (!clip) return;  // a missing sound plays nothing
    engine::GameObject* host = target ? target : gameObject();
    auto* source = host->AddComponent<engine::AudioSource>();
    if (timeWait > 0)
        StartCoroutine(PlayLater(source, clip, val, target != nullptr, timeWait));
    else
        PlayOn(*source, *clip, val, target != nullptr);
}

void SoundControllerArcade::Bind(engine::ClassInfo<SoundControllerArcade>& c) {
    c.Field("volume", &SoundControllerArcade::volume);
}
