#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

/// The campaign scenes' one-shot sound effects: one per scene, reached through `sound`. A sound
/// is named by its resource path under "sound/" (compared exactly, case included) and plays on a
/// fresh audio source, 2D on the service's own object or 3D on a target, removed once it has
/// played out. Clips are cached by path; the 29 effects of a level are loaded when it starts.
class SoundControll : public engine::Component {
public:
    /// The latest created service.
    static inline engine::Ref<SoundControll> sound;
    /// The paths loaded when the service is created, in load order.
    static const std::vector<std::string_view>& PreloadedPaths();

    float volume = 1;  ///< Copied to the global listener volume when the service is created.
    std::map<std::string, engine::Ref<engine::AudioClip>>
        _allSound;  ///< Clip cache by path; an entry may hold no clip.

    void Awake() override;

    /// Plays `names` at volume `val` and `pitch` after `timeWait` seconds of game time (0: now),
    /// in 3D on `target` when given and alive (linear fall-off from 1 to 100 m), else in 2D. With
    /// `randomize` volume and pitch each move by up to 15 % either way. The source is removed
    /// after the clip's length / pitch, so a slowed sound plays to its end. A path without a
    /// resource plays nothing and leaves no source.
    void playSound(std::string_view names, float val = 1, float timeWait = 0, engine::GameObject* target = nullptr,
                   float pitch = 1, bool randomize = false);
    /// The cached clip of `name`, or null when there is no entry (or the entry has no clip).
    engine::AudioClip* getClip(std::string_view name) const;
    /// The cache itself.
    std::map<std::string, engine::Ref<engine::AudioClip>>& GetAllResourcesSound() { return _allSound; }

    static void Bind(engine::ClassInfo<SoundControll>& c);

private:
    void Play(const engine::Ref<engine::AudioSource>& source, const engine::Ref<engine::AudioClip>& clip, bool spatial,
              float val, float pitch);
    engine::Routine PlayDelayed(engine::Ref<engine::AudioSource> source, engine::Ref<engine::AudioClip> clip,
                                bool spatial, float val, float pitch, float wait);
};
