#include "game/scripts/arcade/core/Pools/SoundControllerArcade.h"

#include "engine/audio/AudioListener.h"
#include "engine/content/Resources.h"

ENGINE_REGISTER_CLASS(SoundControllerArcade)

void SoundControllerArcade::Awake() {
    Sound = this;
    engine::AudioListener::setVolume(volume);
}

engine::AudioClip* SoundControllerArcade::getClip(const std::string& name) {
    auto found = _allSound.find(name);
    if (found == _allSound.end())
        found = _allSound.emplace(name, engine::Resources::Load<engine::AudioClip>(name)).first;
    return found->second.get();
}

void SoundControllerArcade::playSound(const std::string& names, float val, float timeWait, engine::GameObject* target) {
    (void)names;
    (void)val;
    (void)timeWait;
    (void)target;
}

void SoundControllerArcade::Bind(engine::ClassInfo<SoundControllerArcade>& c) {
    c.Field("volume", &SoundControllerArcade::volume);
}
