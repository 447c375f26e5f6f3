#include "game/Arcade/Shooter/Scripts/Managers/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"

ENGINE_REGISTER_CLASS(AudioManager)

std::string_view SoundTypeName(SoundTypes type) {
    static constexpr std::string_view names[] = {"Bullet_hit_wall", "Hero_revolver_shot", "Hero_riffle_shot",
                                                 "Explosions",      "Enemy_pistol_shot",  "Enemy_riffle_shot",
                                                 "Get_coins",       "Hero_hit",           "Enemy_hit",
                                                 "Stone_hit",       "DynamitThrow",       "empty"};
    const auto i = static_cast<std::size_t>(type);
    return i < std::size(names) ? names[i] : std::string_view{};
}

void AudioManager::Sounds::Bind(engine::ClassInfo<Sounds>& c) {
    c.Field("name", &Sounds::name);
    c.Field("mixerGroup", &Sounds::mixerGroup);
    c.Field("audioClips", &Sounds::audioClips);
    c.Field("playOnAwake", &Sounds::playOnAwake);
    c.Field("loop", &Sounds::loop);
    c.Field("volume", &Sounds::volume);
    c.Field("pitch", &Sounds::pitch);
    c.Field("spatialBlend", &Sounds::spatialBlend);
    c.Field("volumeRolloff", &Sounds::volumeRolloff);
    c.Field("minDistance", &Sounds::minDistance);
    c.Field("maxDistance", &Sounds::maxDistance);
    c.Field("curveTemplate", &Sounds::curveTemplate);
}

void AudioManager::Awake() {
    if (!Instance) Instance = this;
}

engine::AudioSource* AudioManager::AddAudioSourceByType(SoundTypes, engine::GameObject* parent, bool, float) {
    return parent ? parent->AddComponent<engine::AudioSource>() : nullptr;
}

void AudioManager::SetVolume(bool value) {
    if (audioMixer) (void)audioMixer->SetFloat("volumeMaster", value ? UpperVolume : LowerVolume);
}

void AudioManager::Bind(engine::ClassInfo<AudioManager>& c) {
    c.Field("audioMixer", &AudioManager::audioMixer);
    c.Field("soundsList", &AudioManager::soundsList);
    c.Method("SetVolume", &AudioManager::SetVolume);
}
