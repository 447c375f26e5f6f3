#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

/// The shop preview's turntable: a finger drag turns the hero (a full screen width is 540°);
/// released, it eases back to the rest pose of the tab (body, or 15° further for faces).
class PopapHeroTwistLobby : public engine::Component {
public:
    bool _startDrag = false;                 ///< A finger is on the drag area.
    engine::Ref<engine::Transform> _cont_y;  ///< What turns (this object when unset).
    engine::Ref<engine::Camera> _camMain;    ///< Converts touch positions (the main camera when unset).
    engine::Quaternion _startRotationChar;   ///< Rest pose of the body tabs.
    engine::Quaternion _startRotationFace;   ///< Rest pose of the face tab.
    engine::Quaternion _currRotation;        ///< Rest pose in use.
    engine::Vector2 firstPoint;              ///< The last touch point, adapted.
    bool _startTwistSwich = false;           ///< A full spin runs.

    void Start() override;
    void Update() override;
    void PointEnter() { _startDrag = true; }
    void PointExit() { _startDrag = false; }
    /// One full spin from the rest pose: 25° a frame while the next turn stays within 360°, then the snap.
    void TwistSwich();
    void SwichCurrEndRotation(bool face);
    /// A screen point in units of a 1080-wide screen.
    engine::Vector3 GetTouchPosAdaptiv(float x, float y) const;
    /// Turns by −0.5 × dx degrees about the local vertical axis.
    void TwistX(float dx);

    static void Bind(engine::ClassInfo<PopapHeroTwistLobby>& c);

private:
    engine::Transform* Target() const;
    engine::Routine Spin();
};
