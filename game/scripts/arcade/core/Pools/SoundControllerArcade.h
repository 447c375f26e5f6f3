#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

/// The arcade's one-shot sounds, with clips cached by resource path.
class SoundControllerArcade : public engine::Component {
public:
    /// The clips loaded at creation, so their first plays read the cache.
    static constexpr std::array<std::string_view, 15> kCommonClips = {"sound/Arcade_sounds/Build",
                                                                      "sound/Arcade_sounds/Chop_1",
                                                                      "sound/Arcade_sounds/Chop_2",
                                                                      "sound/Arcade_sounds/Chop_3",
                                                                      "sound/Arcade_sounds/Collect",
                                                                      "sound/Arcade_sounds/Get_coins",
                                                                      "sound/Arcade_sounds/Quest_Done",
                                                                      "sound/Arcade_sounds/Quest_Start",
                                                                      "sound/Arcade_sounds/Stone_1",
                                                                      "sound/Arcade_sounds/Stone_2",
                                                                      "sound/Arcade_sounds/Stone_3",
                                                                      "sound/Arcade_sounds/UI_window",
                                                                      "sound/Arcade_sounds/footstep_grass_run_01",
                                                                      "sound/Arcade_sounds/footstep_grass_run_02",
                                                                      "sound/Arcade_sounds/footstep_grass_run_03"};

    float volume = 1;                                                 ///< Copied to the listener volume at creation.
    static inline engine::Ref<SoundControllerArcade> Sound;           ///< The scene's instance.
    std::map<std::string, engine::Ref<engine::AudioClip>> _allSound;  ///< Clips by path.

    void Awake() override;
    /// Plays `names` at `val` (2D), or in 3D on `target`, after `timeWait` seconds.
    void playSound(const std::string& names, float val, float timeWait, engine::GameObject* target);
    /// The cached clip of `name`, loading it once; none when missing.
    engine::AudioClip* getClip(const std::string& name);

    static void Bind(engine::ClassInfo<SoundControllerArcade>& c);

private:
    engine::Routine PlayLater(engine::Ref<engine::AudioSource> source, engine::Ref<engine::AudioClip> clip, float val,
                              bool spatial, float seconds);
};
