#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioMixer;
class GameObject;
}  // namespace engine

/// The deathmatch's sound kinds.
enum class SoundTypesDeathmatch : std::int32_t {
    Bullet_hit_wall = 0,
    Hero_revolver_shot = 1,
    Hero_riffle_shot = 2,
    Explosions = 3,
    Enemy_pistol_shot = 4,
    Enemy_riffle_shot = 5,
    Hero_hit = 6,
    Enemy_hit = 7,
    Get_coins = 8,
    Get_Power_Up = 9,
    Win = 10,
    TimeTick = 11,
    FootStep = 12,
    RevolverReload = 13,
};
/// The member's name ("Get_coins"); empty outside the list.
std::string_view SoundTypeDeathmatchName(SoundTypesDeathmatch type);

namespace Deathmatch {

/// The mode's sound table: a kind asks for a new source on an object, set up from its entry,
/// played, and removed when the clip ends.
class AudioManager : public engine::Component {
public:
    enum class AudioSnapShots : std::int32_t { Standart = 0, Drone = 1 };

    struct Sounds {
        std::string name;
        engine::Ref<engine::AudioMixer> mixerGroup;
        std::vector<engine::Ref<engine::AudioClip>> audioClips;
        bool playOnAwake = true;
        bool loop = false;
        float volume = 1;
        float pitch = 1;
        float spatialBlend = 0;

        static void Bind(engine::ClassInfo<Sounds>& c);
    };

    static inline engine::Ref<AudioManager> Instance;

    engine::Ref<engine::AudioMixer> audioMixer;
    float minDistance = 1;
    float maxDistance = 100;
    engine::Ref<engine::AudioSource> customRolloff;  ///< Its custom roll-off curve is used, when set.
    std::vector<Sounds> soundsList;
    static constexpr float LowerVolume = -80;
    static constexpr float UpperVolume = 0;

    engine::AudioMixer* AudioMixer() const { return audioMixer.get(); }

    void Awake() override;

    /// A new source on `parent` from the kind's entry, played; with `destroy` it goes after
    /// `playTime` s (-1: the clip's length).
    engine::AudioSource* AddAudioSourceByType(SoundTypesDeathmatch soundType, engine::GameObject* parent, bool destroy,
                                              float playTime);
    void SetVolume(bool value);

    static void Bind(engine::ClassInfo<AudioManager>& c);
};

}  // namespace Deathmatch
