#pragma once
#include "engine/core/Ref.h"

class MaxAds;
class HeroController;
class MainUI;
class CameraControll;
class CameraControllFps;
class OperatorController;
class EnemyHideManager;
class KillWindowsController;
class LinkingPrefab;
class PrefabWindowsUiConteyner;
class FooterBtnController;
class CanvasBackPack;

/// The scene service locator: one reference per level service, each stored by the service
/// itself when it is created. Lives for the whole run and is never reset, so a member names the
/// latest registered service; one of a scene that has gone reads as absent.
class EntitiesLocator {
public:
    /// The one instance, created on first use.
    static EntitiesLocator* Instance();

    engine::Ref<MaxAds> maxAds;                                      ///< The campaign ad service.
    engine::Ref<HeroController> heroController;                      ///< The hero.
    engine::Ref<MainUI> mainUI;                                      ///< The level's interface canvas.
    engine::Ref<CameraControll> cameraControll;                      ///< The sniper camera.
    engine::Ref<CameraControllFps> cameraControllFps;                ///< The first-person camera of bonus levels.
    engine::Ref<OperatorController> operatorController;              ///< The scope.
    engine::Ref<EnemyHideManager> enemyHideManager;                  ///< The body-removal service.
    engine::Ref<KillWindowsController> killWindowsController;        ///< The combo kill labels.
    engine::Ref<LinkingPrefab> linkingPrefab;                        ///< The holder of the money effect template.
    engine::Ref<PrefabWindowsUiConteyner> prefabWindowsUiConteyner;  ///< The window registry.
    engine::Ref<FooterBtnController> footerController;               ///< The footer tab bar.
    engine::Ref<CanvasBackPack> canvasBackPack;                      ///< The reward backpack.

private:
    EntitiesLocator() = default;
    static inline EntitiesLocator* _instance = nullptr;
};
