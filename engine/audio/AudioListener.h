#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

namespace engine {

/// The ears of the scene, usually on the main camera: 3D sources are heard from its position and
/// orientation. The global volume and pause apply to every source.
class AudioListener : public Component {
public:
    /// Global volume 0..1 (the game's music switch sets 1 or 0). Kept until World::Reset.
    static float volume();
    static void setVolume(float value);
    /// While true no source advances or sounds.
    static bool pause();
    static void setPause(bool value);

    /// The first enabled listener on an active object, or null.
    static AudioListener* active();

    static void Bind(ClassInfo<AudioListener>&) {}
};

}  // namespace engine
