#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// The retry button of the campaign's no-internet window
/// ("prebaf/NEW_WINDOWS_UI/NoInternet_window_new"). The back key does not close the window.
class CheckInternetBtn : public engine::Component {
public:
    /// Online again: hides the window (the object this sits on, or its window root) and unpauses
    /// the level. Offline: nothing.
    void ChechInternetAgeen();

    static void Bind(engine::ClassInfo<CheckInternetBtn>& c);
};
