#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The privacy-options button of the settings window: shown only while the consent library says
/// privacy options are required and available; a press reopens the privacy-options form.
class CMPButtonUi : public engine::Component {
public:
    static constexpr float RecheckSeconds = 1;  ///< Game time after a press.

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _txt;

    void Awake() override;
    void OnEnable() override;
    void CheckCanOpen();
    /// Interactable state and the enabled state of button, image and label, all to `show`.
    void ShowOrHide(bool show);
    void OpenCMPButton();

    static void Bind(engine::ClassInfo<CMPButtonUi>& c);
};
