#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ArcadeGameController;

/// The on or off look of the settings window's sound and vibration buttons.
class ArcadeSettingBtnUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> enable;
    engine::Ref<engine::GameObject> disable;
    engine::Ref<ArcadeGameController> _gc;

    void OnEnable() override;
    /// Shows the flag's current state; bind it after setMusic / setVibro on the button.
    void Refresh();

    static void Bind(engine::ClassInfo<ArcadeSettingBtnUI>& c);
};
