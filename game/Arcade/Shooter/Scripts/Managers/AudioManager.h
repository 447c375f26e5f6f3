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

/// The arena's sound kinds.
enum class SoundTypes : std::int32_t {
    Bullet_hit_wall = 0,
    Hero_revolver_shot = 1,
    Hero_riffle_shot = 2,
    Explosions = 3,
    Enemy_pistol_shot = 4,
    Enemy_riffle_shot = 5,
    Get_coins = 6,
    Hero_hit = 7,
    Enemy_hit = 8,
    Stone_hit = 9,
    DynamitThrow = 10,
    empty = 11,
};
/// The member's name ("Bullet_hit_wall"); empty for a value outside the list.
std::string_view SoundTypeName(SoundTypes type);

/// The arena scenes' sound table: a kind asks for a new source on a given object, set up from
/// the matching entries and played; the arena's music switch mutes every effect.
class AudioManager : public engine::Component {
public:
    /// One table entry.
    struct Sounds {
        std::string name;                                        ///< The kind's name; blanks read as "_".
        engine::Ref<engine::AudioMixer> mixerGroup;              ///< Output of the source.
        std::vector<engine::Ref<engine::AudioClip>> audioClips;  ///< Variants, one picked at random.
        bool playOnAwake = true;
        bool loop = false;
        float volume = 1;        ///< 0..1.
        float pitch = 1;         ///< Used when the caller passes -100.
        float spatialBlend = 0;  ///< 0 = 2-D, 1 = 3-D.
        engine::AudioRolloffMode volumeRolloff = engine::AudioRolloffMode::Logarithmic;
        float minDistance = 1;
        float maxDistance = 500;
        engine::Ref<engine::AudioSource> curveTemplate;  ///< Its custom roll-off curve is copied.

        static void Bind(engine::ClassInfo<Sounds>& c);
    };

    /// The first live table.
    static inline engine::Ref<AudioManager> Instance;

    engine::Ref<engine::AudioMixer> audioMixer;  ///< The scene's mixer.
    std::vector<Sounds> soundsList;              ///< The table.
    static constexpr float LowerVolume = -80;    ///< dB.
    static constexpr float UpperVolume = 0;      ///< dB.

    engine::AudioMixer* AudioMixer() const { return audioMixer.get(); }

    /// Becomes Instance unless a live one exists.
    void Awake() override;

    /// A new source on `parent` set up from every entry named like `soundType` (the last decides),
    /// at `pitch` (-100: the entry's), played when play-on-awake; with `destroy` it goes after its clip.
    engine::AudioSource* AddAudioSourceByType(SoundTypes soundType, engine::GameObject* parent, bool destroy,
                                              float pitch);
    /// "volumeMaster" to 0 dB (true) or -80 dB (false).
    void SetVolume(bool value);

    static void Bind(engine::ClassInfo<AudioManager>& c);
};
