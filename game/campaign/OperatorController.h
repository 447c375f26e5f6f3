#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CameraControll;
class GameController;
class MainUI;
namespace engine {
class Camera;
}

/// The scope zoom on the "Operator" pivot: zooms the main camera in when the hero raises the rifle
/// and out when he lowers it (value × 0.01 s of game time), and switches the canvas between the
/// scope view and the cover view. The end of the zoom-in makes the camera ready to fire; the end
/// of the zoom-out returns it to idle. Gun levels have no optical zoom: the aim marker shows
/// instead and the zoom ends at once, or 0.15 s after the drop.
class OperatorController : public engine::Component {
public:
    engine::Ref<engine::Camera> _camMain;
    engine::Ref<CameraControll> _camContr;
    float _fovIn = 0;   ///< Zoomed field of view (the rig's FovIn × 0.8).
    float _fovOut = 0;  ///< Cover field of view: the camera's at the start.
    engine::Ref<::MainUI> _mainUI;
    engine::Ref<engine::GameObject> _helper;        ///< "HELPER", the touch hint.
    engine::Ref<engine::GameObject> _optionButton;  ///< "OPTIONS_Button".
    engine::Ref<engine::GameObject> _smallCross;    ///< "CROSS".
    engine::Ref<GameController> _gc;

    /// Registers as EntitiesLocator's operatorController.
    void Awake() override;
    /// Takes its scene objects and scales the rig's FovIn by 0.8, once.
    void Start() override;

    /// Zoom in (the hero raises the rifle).
    void pricelFovIn();
    /// Zoom out (the hero goes to cover); kills a running zoom-in and the shot's punch.
    void pricelFovOut();
    /// The end of the zoom-out; also called by name "EndFov".
    void EndFov();
    /// The canvas in the scope view (true) or the cover view (false).
    void swichCanvasUIItem(bool inShot);

    static void Bind(engine::ClassInfo<OperatorController>& c);

private:
    void ZoomInEnded();
    bool InGunLevel() const;
};
