#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}
class EmonjiAnimController;

/// What both world health bars share: following the owner at a steady screen size, the main and
/// lagging shadow strips, the drain on real time, and the pop in and out on game time.
class HealthBarBase : public engine::Component {
public:
    // ----- designer fields -----
    engine::Ref<engine::Transform> barMain;             ///< The health strip.
    engine::Ref<engine::Transform> barShadow;           ///< The lagging strip behind it.
    engine::Ref<engine::GameObject> body;               ///< The visible root that SetActive shows and hides.
    engine::Ref<engine::GameObject> progressBarBody;    ///< Holds both strips.
    float addZOffset = 0;                               ///< Push along the view direction, metres.
    bool forceActive = false;                           ///< SetActive is ignored.
    float minScreenSize = 1;                            ///< Lower bound of the screen-size factor.
    float maxScreenSize = 1;                            ///< Upper bound of the screen-size factor.
    engine::Ref<EmonjiAnimController> EmojiController;  ///< The owner's emoji bubble.

    // ----- run-time state -----
    engine::Ref<engine::Camera> mainCamera;    ///< The camera the bar faces.
    engine::Ref<engine::Transform> humanRoot;  ///< The point the bar follows.
    float healthAmount = 1;                    ///< Health fraction, 0 … 1.
    float shadowHealthAmount = 1;              ///< The shadow strip's fraction.
    engine::Vector3 rootOffset;                ///< Bar position − root position, at Init.
    engine::Vector3 defaultScale{1, 1, 1};     ///< The bar's local scale after detaching.
    engine::Coroutine startedAnim;             ///< The running drain, or empty.
    bool deactivAnimStarted = false;           ///< A hide animation is running.

    engine::GameObject* Body() const { return body.get(); }

    /// The health fraction `v` (0 … 1); with `withAnim` the shadow drains after it.
    virtual void SetHealthAmount(float v, bool withAnim);
    /// Shows or hides the body, popping when `withAnim`; nothing with forceActive.
    void SetActive(bool v, bool withAnim);

    /// Follows the root after every update, facing the camera at a steady screen size.
    void LateUpdate() override;

    static void Bind(engine::ClassInfo<HealthBarBase>& c);

protected:
    /// Stores the camera (the main camera when none is given) and root, sets both amounts to 1 and
    /// detaches from the parent.
    void InitPlacement(engine::Camera* camera, engine::Transform* root);
    /// Draws a strip at fraction `v`: scale x = v, position x = 0.6 × v.
    static void SetBarProgress(engine::Transform* strip, float v);

private:
    engine::Routine Drain(bool withDelay);
};
