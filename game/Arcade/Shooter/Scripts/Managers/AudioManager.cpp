/*
 * Turns a sound kind into a configured audio source on a caller's object. The kind becomes a name,
 * the name is matched against soundsList, and matching entries are written onto a fresh source,
 * which then plays if its settings ask for it. Master volume is separate and goes through the
 * mixer.
 */
#include "game/Arcade/Shooter/Scripts/Managers/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "game/Arcade/Fighters/ModeSound.h"
#include "game/Arcade/Shooter/LevelManager.h"

ENGINE_REGISTER_CLASS(AudioManager)

std::string_view SoundTypeName(SoundTypes type) {
    // Indexed by the enum's value, so the order here must follow SoundTypes.
    static constexpr std::string_view names[] = {"Bullet_hit_wall", "Hero_revolver_shot", "Hero_riffle_shot",
                                                 "Explosions",      "Enemy_pistol_shot",  "Enemy_riffle_shot",
                                                 "Get_coins",       "Hero_hit",           "Enemy_hit",
                                                 "Stone_hit",       "DynamitThrow",       "empty"};
    const auto i = static_cast<std::size_t>(type);
    // A negative value becomes a huge unsigned index, so this one test rejects both ends.
    return i < std::size(names) ? names[i] : std::string_view{};
}

void AudioManager::Sounds::Bind(engine::ClassInfo<Sounds>& c) {
    fighters::BindEntryFields(c);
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
    engine::AudioSource* source = fighters::SilentSource(parent);
    if (source == nullptr) return nullptr;
    const std::string_view kind = SoundTypeName(soundType);
    const LevelManager* manager = LevelManager::Instance.get();
    // Without a LevelManager the switch counts as on.
    const bool music = manager == nullptr || manager->saveMainGame.musucEnable;
    for (const Sounds& entry : soundsList) {
        // There is no break after a match: later matches overwrite earlier settings, so table
        // order matters.
        if (!fighters::NamesKind(entry.name, kind)) continue;
        fighters::ApplyEntry(*source, entry, music);
        // -100 is a marker, not a pitch; any other value, even 0, replaces the entry's.
        if (pitch != -100) source->pitch = pitch;
        source->rolloffMode = entry.volumeRolloff;
        source->minDistance = entry.minDistance;
        source->maxDistance = entry.maxDistance;
        if (const engine::AudioSource* curve = entry.curveTemplate.get())
            source->customRolloffCurve = curve->customRolloffCurve;
    }
    // Removes just the source component, leaving the parent object; a source without a clip is not
    // scheduled for removal.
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
