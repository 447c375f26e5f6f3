#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/AndroidBackButton.h"

/// The restart confirmation ("prebaf/NEW_WINDOWS_UI/RELOAD_window_new"). The back key hides it.
class RestartWindowsUi : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    /// Unpauses the level and deactivates the window (also the back key).
    void Hide();
    /// Restarts the level, after an interstitial on "restart" when the pacing allows.
    void Restart();

    static void Bind(engine::ClassInfo<RestartWindowsUi>& c);

private:
    engine::Ref<AndroidBackButton> _router;  ///< The router subscribed to while enabled.
};
