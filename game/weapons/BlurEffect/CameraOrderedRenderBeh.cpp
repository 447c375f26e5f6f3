/*
 * Switches its camera off in Awake, which takes it out of the engine's own drawing, and draws it
 * when Render is called, even while disabled.
 */
#include "game/weapons/BlurEffect/CameraOrderedRenderBeh.h"

#include "engine/render/Camera.h"

ENGINE_REGISTER_CLASS(CameraOrderedRenderBeh)

void CameraOrderedRenderBeh::Awake() {
    camera = GetComponent<engine::Camera>();
    if (engine::Camera* c = camera.get()) c->setEnabled(false);
}

void CameraOrderedRenderBeh::Render() {
    if (engine::Camera* c = camera.get()) c->Render();
}

void CameraOrderedRenderBeh::Bind(engine::ClassInfo<CameraOrderedRenderBeh>& c) {
    c.Method("Render", &CameraOrderedRenderBeh::Render);
}
