/*
 * Keeps a marker hovering by a target. Init records the offset, the camera and the start time
 * once, then LateUpdate reapplies position, facing and scale from them. Root and camera are tested
 * separately, so with either one empty the marker still pulses.
 */
#include "game/campaign/newEnemy/PitBossArrowBeh.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/campaign/CameraControll.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(PitBossArrowBeh)

void PitBossArrowBeh::Init(engine::Transform* r) {
    root = r;
    if (r != nullptr) offset = transform()->position() - r->position();
    transform()->SetParent(nullptr, true);
    engine::Camera* cam = nullptr;
    if (CameraControll* rig = EntitiesLocator::Instance()->cameraControll.get()) cam = rig->_camMain.get();
    if (cam == nullptr) cam = engine::Camera::main();
    if (cam != nullptr) camera = cam->gameObject();
    _startRealtime = engine::Time::realtimeSinceStartup();
}

void PitBossArrowBeh::LateUpdate() {
    if (root) transform()->setPosition(root->position() + offset);
    if (camera) {
        engine::Vector3 toCamera = camera->transform()->position() - transform()->position();
        // Dropping the height keeps the marker upright. A camera straight above leaves a zero
        // vector, which has no direction, so the last facing stays.
        toCamera.y = 0;
        if (toCamera.sqrMagnitude() > 0)
            transform()->LookAt(transform()->position() + toCamera.normalized(), engine::Vector3::up());
    }
    // Real time, so slow motion leaves the pulse alone.
    const float t = engine::Time::realtimeSinceStartup() - _startRealtime;
    // The sine term adds 0 to 0.2: at t = 0 the scale is 1.1, and one pulse lasts 2π/7, about 0.9
    // s.
    const float s = 1 + (std::sin(7 * t) + 1) * 0.2f * 0.5f;
    transform()->setLocalScale({s, s, s});
}

void PitBossArrowBeh::Bind(engine::ClassInfo<PitBossArrowBeh>& c) {
    c.Field("root", &PitBossArrowBeh::root);
    c.Field("offset", &PitBossArrowBeh::offset);
    c.Field("camera", &PitBossArrowBeh::camera);
}
