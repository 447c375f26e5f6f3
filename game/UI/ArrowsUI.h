#pragma once
#include <functional>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class Human;
class SlowmoBulletFlyController;

/// Enemy arrows of curve-bullet levels, on `MainUI.arrows`: while the bullet flies, one arrow per
/// enemy turns toward it as seen through the bullet's camera, fading in between 23° and 25° off
/// the view direction. Real time.
class ArrowsUI : public engine::Component {
public:
    /// One registered enemy and its arrow (copied in and out of the list).
    struct HumanArrow {
        engine::Ref<Human> enemy;
        engine::Ref<engine::GameObject> arrow;
        engine::Ref<engine::RectTransform> arrowRect;
        engine::Ref<engine::CanvasGroup> arrowCanvasGroup;
    };

    std::vector<HumanArrow> enemys;          ///< In registration order.
    engine::Ref<engine::Camera> mainCamera;  ///< The bullet's camera in curve-bullet levels.
    bool isArrowShown = false;
    engine::Ref<SlowmoBulletFlyController> slowmoBulletFlyController;  ///< The flight, set by SetCamera.
    float maxDistance = 0;                                             ///< Not read.
    /// Whether a flight runs (SlowmoBulletFlyController.IsStarted); none reads as no flight.
    std::function<bool()> flightStarted;

    void Update() override;
    void AddEnemy(Human* enemy);
    void RemoveEnemy(Human* enemy);
    /// The bullet's camera and its flight controller (the controller calls it when created).
    void SetCamera(engine::Camera* bulletCamera, SlowmoBulletFlyController* controller);
    void HideArrows();

    /// Canvas-group alpha for an enemy `angle` degrees off the view direction.
    static float AlphaForAngle(float angle);

    static void Bind(engine::ClassInfo<ArrowsUI>& c);
};
