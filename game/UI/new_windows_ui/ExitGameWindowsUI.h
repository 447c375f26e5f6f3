#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/AndroidBackButton.h"
#include "engine/core/Ref.h"

class GameController;

/// The exit window ("prebaf/NEW_WINDOWS_UI/EXIT_window_new"), made by the back-key router when a
/// press finds no other handler. It pauses the level while open; its back-key handler closes it.
class ExitGameWindowsUI : public engine::Component {
public:
    engine::Ref<GameController> _gc;  ///< Absent outside campaign scenes.

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Closes the window, then sends the app to the home screen.
    void CloseGame();
    /// Unpauses the level and destroys the window (also the back key).
    void CloseWindows();

    static void Bind(engine::ClassInfo<ExitGameWindowsUI>& c);

private:
    engine::Ref<AndroidBackButton> _router;  ///< The router subscribed to while enabled.
};
