#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

/// The sound pair of a revolver reload animation; plays only in bonus scenes ("(b)" in the name).
class ReloadPistolsound : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _as;  ///< The looping reload sound while it plays.

    /// Animation event: starts the looping reload sound.
    void startReloadSound();
    /// Animation event: ends it and plays the closing click once.
    void stopReloadSound();

    static void Bind(engine::ClassInfo<ReloadPistolsound>& c);
};
