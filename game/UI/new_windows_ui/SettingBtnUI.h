#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GameController;

/// The on and off pictures of a settings switch, set once when created: on "SOUND_Btn" from the
/// music switch, on "VIBRO_Btn" from the vibration switch, on any other object nothing.
class SettingBtnUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> enable;   ///< The "on" picture.
    engine::Ref<engine::GameObject> disable;  ///< The "off" picture.
    engine::Ref<GameController> _gc;

    void Awake() override;
    /// Sets the pictures from the switch again (bound to the button after its toggle).
    void Refresh();

    static void Bind(engine::ClassInfo<SettingBtnUI>& c);
};
