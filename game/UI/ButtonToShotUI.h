#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class GameController;
class MainUI;

/// The shoot area of the lobby and HUD: a press raises the rifle through the sniper camera.
/// Until a connection has been seen once in the scene, each press checks the network and opens
/// the no-internet window instead when there is none. Presses are ignored while blocked or while
/// a window pauses the level.
class ButtonToShotUI : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Ref<GameController> _gc;  ///< The level controller, taken at creation.
    bool _checkInet = false;          ///< A connection has been seen once in this scene.
    engine::Ref<MainUI> _mainUI;      ///< The canvas, taken at scene start.
    bool _isBlock = false;            ///< Presses are ignored.

    void Awake() override;
    void Start() override;
    /// The press (see the class comment).
    void OnPointerDown(engine::PointerEventData& eventData) override;
    /// Blocks (true) or unblocks presses.
    void SetBlock(bool val) { _isBlock = val; }

    static void Bind(engine::ClassInfo<ButtonToShotUI>& c);
};
