#include "game/Arcade/Shooter/Scripts/Managers/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/Arcade/Shooter/LevelManager.h"

#include <algorithm>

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

engine::AudioSource* AudioManager::AddAudioSourceByType(SoundTypes soundType, engine::GameObject* parent, bool destroy,
                                                        float pitch) {
    if (parent == nullptr) return nullptr;
    engine::AudioSource* source = parent->AddComponent<engine::AudioSource>();
    // A fresh source must not sound before its entry is applied, nor at all without one.
    source->Stop();
    source->playOnAwake = false;
    const std::string_view kind = SoundTypeName(soundType);
    const LevelManager* manager = LevelManager::Instance.get();
    const bool music = manager == nullptr || manager->saveMainGame.musucEnable;
    for (const Sounds& entry : soundsList) {
        std::string name = entry.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        if (name != kind) continue;
        source->playOnAwake = entry.playOnAwake;
        source->loop = entry.loop;
        source->volume = music ? entry.volume : 0;
        source->pitch = pitch == -100 ? entry.pitch : pitch;
        source->spatialBlend = entry.spatialBlend;
        source->rolloffMode = entry.volumeRolloff;
        source->minDistance = entry.minDistance;
        source->maxDistance = entry.maxDistance;
        source->outputAudioMixer = entry.mixerGroup;
        if (const engine::AudioSource* curve = entry.curveTemplate.get())
            source->customRolloffCurve = curve->customRolloffCurve;
        if (entry.audioClips.size() == 1)
            source->clip = entry.audioClips.front();
        else if (!entry.audioClips.empty())
            source->clip = entry.audioClips[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(entry.audioClips.size())))];
    }
    if (destroy && source->clip) engine::Object::Destroy(source, source->clip->length());
    if (source->playOnAwake) source->Play();
    return source;
}

void AudioManager::SetVolume(bool value) {
    if (audioMixer) (void)audioMixer->SetFloat("volumeMaster", value ? UpperVolume : LowerVolume);
}

void AudioManager::Bind(engine::ClassInfo<AudioManager>& c) {
    c.Field("audioMixer", &AudioManager::audioMixer);
    c.Field("soundsList", &AudioManager::soundsList);
    c.Method("SetVolume", &AudioManager::SetVolume);
}
