/*
 * Turns a sound kind into a playing audio source. The kind becomes its name, the entries of
 * soundsList carrying that name are applied to a new source on the caller's object, and the source
 * is then played and, on request, scheduled for removal. The save copy held by LevelManager
 * decides whether it sounds. SetVolume works apart from this path, on the mixer alone.
 */
#include "game/Arcade/Deathmatch/Scripts/Managers/AudioManager.h"

#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/Arcade/Fighters/ModeSound.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::AudioManager, "Deathmatch.AudioManager")

std::string_view SoundTypeDeathmatchName(SoundTypesDeathmatch type) {
    // Indexed by the enum's number, so the order must follow SoundTypesDeathmatch: Get_coins is 8
    // and names[8] is "Get_coins". A new kind needs its name at the same position.
    static constexpr std::string_view names[] = {"Bullet_hit_wall",
                                                 "Hero_revolver_shot",
                                                 "Hero_riffle_shot",
                                                 "Explosions",
                                                 "Enemy_pistol_shot",
                                                 "Enemy_riffle_shot",
                                                 "Hero_hit",
                                                 "Enemy_hit",
                                                 "Get_coins",
                                                 "Get_Power_Up",
                                                 "Win",
                                                 "TimeTick",
                                                 "FootStep",
                                                 "RevolverReload"};
    // A negative value turns into a huge unsigned one, so the single upper-bound test below also
    // rejects it.
    const auto i = static_cast<std::size_t>(type);
    return i < std::size(names) ? names[i] : std::string_view{};
}

namespace Deathmatch {

void AudioManager::Sounds::Bind(engine::ClassInfo<Sounds>& c) { fighters::BindEntryFields(c); }

void AudioManager::Awake() {
    // The first manager keeps the slot; a later one leaves it alone while that reference is live.
    if (!Instance) Instance = this;
}

engine::AudioSource* AudioManager::AddAudioSourceByType(SoundTypesDeathmatch soundType, engine::GameObject* parent,
                                                        bool destroy, float playTime) {
    engine::AudioSource* source = fighters::SilentSource(parent);
    if (source == nullptr) return nullptr;
    const std::string_view kind = SoundTypeDeathmatchName(soundType);
    LevelManager* manager = LevelManager::Instance.get();
    // The music switch mutes every sound of the mode.
    const bool sound = manager == nullptr || manager->GetSaveMainGame().musucEnable;
    bool configured = false;
    // The loop does not stop at a match: with two entries of the same name both are applied in
    // list order to the one source.
    for (const Sounds& entry : soundsList) {
        if (!fighters::NamesKind(entry.name, kind)) continue;
        configured = true;
        fighters::ApplyEntry(*source, entry, sound);
        source->minDistance = minDistance;
        source->maxDistance = maxDistance;
        // Without a customRolloff source the roll-off mode is left as it was.
        if (const engine::AudioSource* curve = customRolloff.get()) {
            source->rolloffMode = engine::AudioRolloffMode::Custom;
            source->customRolloffCurve = curve->customRolloffCurve;
        }
    }
    if (configured && destroy) {
        // -1 is an exact marker for "the clip's length": a 1.2 s clip goes after 1.2 s, a playTime
        // of 3 gives 3 s, and a source without a clip gets 0.
        const float length = playTime == -1 ? (source->clip ? source->clip->length() : 0.0f) : playTime;
        engine::Object::Destroy(source, length);
    }
    if (source->playOnAwake) source->Play();
    return source;
}

void AudioManager::SetVolume(bool value) {
    // The two constants are the levels sent: true gives 0, false gives -80. The result is dropped,
    // and without a mixer nothing happens.
    if (audioMixer) (void)audioMixer->SetFloat("volumeMaster", value ? UpperVolume : LowerVolume);
}

void AudioManager::Bind(engine::ClassInfo<AudioManager>& c) {
    c.Field("audioMixer", &AudioManager::audioMixer);
    c.Field("minDistance", &AudioManager::minDistance);
    c.Field("maxDistance", &AudioManager::maxDistance);
    c.Field("customRolloff", &AudioManager::customRolloff);
    c.Field("soundsList", &AudioManager::soundsList);
    c.Method("SetVolume", &AudioManager::SetVolume);
}

}  // namespace Deathmatch
