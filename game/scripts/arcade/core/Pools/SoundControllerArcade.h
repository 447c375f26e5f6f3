#pragma once
#include <map>
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/audio/AudioClip.h"

/// The arcade's one-shot sounds, with clips cached by resource path.
class SoundControllerArcade : public engine::Component {
public:
    float volume = 1;                                                 ///< Copied to the listener volume at creation.
    static inline engine::Ref<SoundControllerArcade> Sound;           ///< The scene's instance.
    std::map<std::string, engine::Ref<engine::AudioClip>> _allSound;  ///< Clips by path.

    void Awake() override;
    /// Plays `names` at `val` (2D), or in 3D on `target`, after `timeWait` seconds.
    void playSound(const std::string& names, float val, float timeWait, engine::GameObject* target);
    /// The cached clip of `name`, loading it once; none when missing.
    engine::AudioClip* getClip(const std::string& name);

    static void Bind(engine::ClassInfo<SoundControllerArcade>& c);
};
