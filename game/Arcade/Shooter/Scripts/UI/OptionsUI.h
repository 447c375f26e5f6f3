#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AndroidBackButton;
namespace engine {
class Transform;
}

/// On the arena's settings window: the vibration and music switches (child 0 the on look,
/// child 1 the off look); the back key closes the window, and closing it resumes the game and
/// writes the save.
class OptionsUI : public engine::Component {
public:
    engine::Ref<engine::Transform> vibro;
    engine::Ref<engine::Transform> sound;

    /// Each switch shows the look of its flag.
    void Awake() override;
    void OnEnable() override;
    /// Time scale 1 and LevelManager's SaveData.
    void OnDisable() override;

    void VibroSetState(bool state);
    /// Also pauses or resumes the arena music.
    void MusicSetState(bool state);
    /// Closes the settings window (the back key).
    void CloseSettings();

    static void Bind(engine::ClassInfo<OptionsUI>& c);

private:
    engine::Ref<AndroidBackButton> router_;
};
