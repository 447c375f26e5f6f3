#pragma once
#include <optional>

#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerEventData.h"

class ArcadeGameController;

/// The on-screen stick of the three side modes: hidden until a finger comes down on its area,
/// then shown under the finger and dragged; hidden again when the finger lifts. Touches during
/// the arena hero's intro or wait between rooms, touches on a layer-17 button, and (arcade)
/// touches while the click lock is on leave it hidden.
class FloatingJoystick : public engine::Joystick {
public:
    /// The stick that started last; the heroes read it (never cleared, so they re-read it when
    /// their own reference has died).
    static inline engine::Ref<FloatingJoystick> joystikController;

    engine::Ref<ArcadeGameController> _gc;               ///< The arcade controller, absent elsewhere.
    std::optional<engine::PointerEventData> _lastEvent;  ///< The press of the finger still down.

    /// Base start, takes the arcade controller, hides the background, becomes joystikController.
    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    /// Forgets the press, hides the background, then the base release (input back to zero).
    void OnPointerUp(engine::PointerEventData& eventData) override;
    /// Forgets the press and hides the background; the input value is kept.
    void ResetJoystick();
    /// Runs the press again with the remembered event (the arcade lifted its click lock).
    void CheckJorstikIsHide();

    static void Bind(engine::ClassInfo<FloatingJoystick>& c);
};
