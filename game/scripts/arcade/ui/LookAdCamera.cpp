/*
 * Copies the main camera's rotation rather than aiming at its position; with no camera held,
 * Update looks one up and turns from the next call.
 */
#include "game/scripts/arcade/ui/LookAdCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

ENGINE_REGISTER_CLASS(LookAdCamera)

void LookAdCamera::Start() { mainCamera = engine::Camera::main(); }

void LookAdCamera::Update() {
    if (!mainCamera) {
        mainCamera = engine::Camera::main();
        return;
    }
    transform()->setRotation(mainCamera->transform()->rotation());
}

void LookAdCamera::Bind(engine::ClassInfo<LookAdCamera>& c) { c.Field("mainCamera", &LookAdCamera::mainCamera); }
