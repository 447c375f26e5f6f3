#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ArcadeGameController;

/// The arcade scene's connection check: every `_timeChech` seconds (game time) shows the
/// no-internet window while the device is offline and hides it when online.
class ChechInternet : public engine::Component {
public:
    engine::Ref<ArcadeGameController> _gc;         ///< Stored when it starts; not read.
    float _timeChech = 3;                          ///< Seconds between checks.
    engine::Ref<engine::GameObject> _inetWindows;  ///< The no-internet window of the scene.

    void Start() override;
    /// The window's button: hides the window when online; offline, nothing.
    void ChechInternetAgeen();

    static void Bind(engine::ClassInfo<ChechInternet>& c);

private:
    engine::Routine Check();
};
