#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

/// The fuse bar over a grenadier: a world-space quad facing the camera whose shader float
/// "_Fill" is the remaining wait over the whole wait.
class GrenadeWaitBar : public engine::Component {
public:
    engine::MaterialPropertyBlock matBlock;  ///< Written back to the renderer each update.
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Camera> mainCamera;  ///< Taken when it starts.
    bool _init = false;                      ///< Renderer and block taken.

    void Awake() override;
    void Start() override;
    /// Updates to `current` / `max`, enables the renderer and activates the object.
    void Show(float current, float max);
    /// Faces the camera and sets "_Fill" := current / max.
    void UpdateParams(float current, float max);
    /// Disables the renderer and deactivates the object.
    void Hide();

    /// Turns `quad` to look along the camera-to-quad direction d with up d × the camera's right
    /// (nothing to face when they are 1e-5 or less apart). Shared with HealthBar.
    static void FaceCamera(engine::Transform& quad, const engine::Camera& camera);

    static void Bind(engine::ClassInfo<GrenadeWaitBar>& c);

private:
    void Init();
};
