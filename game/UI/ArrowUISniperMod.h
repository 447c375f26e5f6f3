#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class Human;
class CameraControll;
class GameController;

/// Off-screen enemy arrows of Sniper levels, on `MainUI.arrows`: while the hero aims, one arrow
/// per alarmed enemy (and per target of an escape level) turns from the screen centre toward it
/// and fades in over 0.2 s while it is off screen, out while it is on. Real time.
class ArrowUISniperMod : public engine::Component {
public:
    static constexpr const char* ArrowPath = "UI/Arrow";
    static constexpr float FadePerSecond = 5;  ///< A full fade takes 0.2 s.
    static constexpr float TurnRate = 4;       ///< Slerp factor per real second.

    /// One registered enemy and its arrow.
    struct HumanArrow {
        engine::Ref<Human> enemy;
        engine::Ref<engine::GameObject> arrow;         ///< The instance under the widget.
        engine::Ref<engine::RectTransform> arrowRect;  ///< Its first child's rectangle.
        engine::Ref<engine::Image> image;              ///< The first image among its children.
        float alpha = 0;                               ///< 0..1.
    };

    std::vector<HumanArrow> enemys;               ///< In registration order.
    engine::Ref<engine::Camera> mainCamera;       ///< Taken at creation.
    bool isArrowShown = false;                    ///< The arrows were updated last frame.
    engine::Ref<CameraControll> _camCont;         ///< The sniper camera.
    engine::Ref<engine::GameObject> arrowPrefab;  ///< "UI/Arrow", loaded at creation.
    engine::Ref<GameController> gameController;

    void Awake() override;
    void Update() override;
    void AddEnemy(Human* enemy);
    /// Destroys and drops the first record of `enemy`; nothing without one.
    void RemoveEnemy(Human* enemy);
    void HideArrows();

    /// The pointing rule shared with ArrowsUI: the rotation about the world forward axis from the
    /// screen centre toward `enemyPosition` + 1 up, seen through `camera`.
    static engine::Quaternion PointingRotation(const engine::Camera& camera, engine::Vector3 enemyPosition);
    /// The rotation reduced to its z angle.
    static engine::Quaternion ZOnly(engine::Quaternion q);
    /// Destroys the arrow of the first record of `enemy` in `records` and drops the record.
    template <class Record>
    static void RemoveFirst(std::vector<Record>& records, const Human* enemy) {
        for (auto it = records.begin(); it != records.end(); ++it)
            if (it->enemy.get() == enemy) {
                engine::Object::Destroy(it->arrow.get());
                records.erase(it);
                return;
            }
    }

    static void Bind(engine::ClassInfo<ArrowUISniperMod>& c);
};
