#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/Save.h"

/// The arcade scene controller. For now only what the campaign code reads of it.
class ArcadeGameController : public engine::Component {
public:
    /// The latest created controller (set in Awake).
    static inline engine::Ref<ArcadeGameController> Instance;

    Save saveMainGame;              ///< The campaign save as read when the arcade scene started.
    bool StopAllClickToUi = false;  ///< Input lock while the camera flies to a quest marker.

    void Awake() override;

    /// Pauses the arcade music (the scene object "soundBack") when it exists and plays.
    void stopMusic();
    /// Sets the arcade music's volume to the listener volume and resumes it when it is not playing.
    void playMusic();

    static void Bind(engine::ClassInfo<ArcadeGameController>&) {}
};
