/*
 * Shows a wait as a bar that is turned to the camera and filled through a material property block.
 * Show and UpdateParams can come before Awake or Start, so each fetches what it lacks.
 */
#include "game/UI/GrenadeWaitBar.h"

#include "engine/math/Quaternion.h"

ENGINE_REGISTER_CLASS(GrenadeWaitBar)

void GrenadeWaitBar::Init() {
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
    matBlock = engine::MaterialPropertyBlock();
    _init = true;
}

void GrenadeWaitBar::Awake() { Init(); }

void GrenadeWaitBar::Start() { mainCamera = engine::Camera::main(); }

// With the quad 5 units straight ahead, d is (0,0,1); crossed with a camera right of (1,0,0) it
// gives up as (0,1,0). The distance test avoids dividing by almost zero.
void GrenadeWaitBar::FaceCamera(engine::Transform& quad, const engine::Camera& camera) {
    const engine::Vector3 offset = quad.position() - camera.transform()->position();
    const float distance = offset.magnitude();
    const engine::Vector3 d = distance <= 1e-5f ? engine::Vector3{} : offset / distance;
    quad.setRotation(engine::Quaternion::LookRotation(d, engine::Vector3::Cross(d, camera.transform()->right())));
}

void GrenadeWaitBar::UpdateParams(float current, float max) {
    if (!_init) Init();
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (const engine::Camera* camera = mainCamera.get()) FaceCamera(*transform(), *camera);
    engine::MeshRenderer* renderer = meshRenderer.get();
    if (renderer == nullptr) return;
    // Reading the renderer's block first keeps its other property values when the block is written
    // back.
    renderer->GetPropertyBlock(matBlock);
    // A wait of 1.5 out of 6 gives 0.25.
    matBlock.SetFloat("_Fill", current / max);
    renderer->SetPropertyBlock(matBlock);
}

void GrenadeWaitBar::Show(float current, float max) {
    // Updating before enabling keeps the bar from appearing with an old fill or facing.
    UpdateParams(current, max);
    if (engine::MeshRenderer* renderer = meshRenderer.get()) renderer->setEnabled(true);
    gameObject()->SetActive(true);
}

void GrenadeWaitBar::Hide() {
    if (!_init) Init();
    if (engine::MeshRenderer* renderer = meshRenderer.get()) renderer->setEnabled(false);
    gameObject()->SetActive(false);
}

void GrenadeWaitBar::Bind(engine::ClassInfo<GrenadeWaitBar>& c) {
    c.Field("meshRenderer", &GrenadeWaitBar::meshRenderer);
    c.Method("Hide", &GrenadeWaitBar::Hide);
}
