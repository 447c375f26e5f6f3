#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// Buttons of the lose-window templates reach the scene's canvas through this bridge (a template
/// cannot name the scene's objects).
class LoseEscapeBtnBridge : public engine::Component {
public:
    /// The continue-for-an-ad button: MainUI::continueWithAdsEscapeUi.
    void ClickAdsContinue();
    /// The restart button: MainUI::RestartWindowsBtn.
    void Restart();

    static void Bind(engine::ClassInfo<LoseEscapeBtnBridge>& c);
};
