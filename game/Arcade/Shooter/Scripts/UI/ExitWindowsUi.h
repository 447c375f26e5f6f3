#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AndroidBackButton;

/// On the arena's exit window: while it is open the back key closes it.
class ExitWindowsUi : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    /// ShooterUI's CloseExitWindow.
    void CloseWindows();

    static void Bind(engine::ClassInfo<ExitWindowsUi>& c);

private:
    engine::Ref<AndroidBackButton> router_;
};
