#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Fnv1a64;

/// What a camera clears before it draws.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// What one render of a camera saw, for the drawer and for tests.
struct CameraRenderRecord {
    int frame = -1;    ///< Time::frameCount of the render.
    bool fog = false;  ///< RenderSettings::fog while it drew (after OnPreRender).
    Color fogColor;
    int cullingMask = -1;
    float fieldOfView = 60;
    bool toTexture = false;                 ///< Drew into targetTexture.
    const RenderTexture* target = nullptr;  ///< That texture (the desktop drawer replays it and its blits).
    long order = 0;                         ///< Renders of every camera so far, this one included.
};

/// A view of the world. Looks along its object's +z with +y up. Viewport coordinates run 0..1
/// from the bottom-left of the camera's `rect`; screen coordinates are pixels of the Screen (or
/// of targetTexture); viewport/screen z is the distance in metres in front of the camera.
///
/// Every frame, in the Render phase, each enabled camera on an active object renders in `depth`
/// order (lower first, creation order for ties): OnPreRender goes to the enabled components of
/// its object, the render is recorded, then OnPostRender. A disabled camera renders only when
/// Render() is called.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float fieldOfView = 60.0f;     ///< Vertical, degrees.
    float nearClipPlane = 0.3f;    ///< Metres.
    float farClipPlane = 1000.0f;  ///< Metres.
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< Half the view height in metres (orthographic).
    float depth = 0;                ///< Render order: lower first.
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    int cullingMask = -1;              ///< Layers drawn, one bit per layer.
    Rect rect{0, 0, 1, 1};             ///< Normalised part of the screen drawn into.
    Ref<RenderTexture> targetTexture;  ///< Draws here instead of the screen when set.

    /// Width / height of what it draws into; setAspect overrides it until ResetAspect.
    float aspect() const;
    void setAspect(float value) { aspectOverride_ = value; }
    void ResetAspect() { aspectOverride_ = 0; }
    /// Pixels it draws into.
    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// A ray from the near plane through a viewport point (z ignored).
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    /// Renders now (whether enabled or not): OnPreRender, the record, OnPostRender.
    void Render();
    /// Renders so far and the last one.
    int renderCount() const { return renderCount_; }
    const CameraRenderRecord& lastRender() const { return last_; }

    /// The first enabled camera tagged "MainCamera" on an active object, or null.
    static Camera* main();
    /// Enabled cameras on active objects in render order.
    static std::vector<Camera*> allCameras();
    /// Renders every camera of allCameras (what the Render phase does).
    static void RenderAll();

    void HashState(Fnv1a64& h) const;
    static void Bind(ClassInfo<Camera>& c);

private:
    Vector3 ToCamera(Vector3 world) const;
    Vector3 FromCamera(Vector3 local) const;
    float aspectOverride_ = 0;
    int renderCount_ = 0;
    bool rendering_ = false;
    CameraRenderRecord last_;
};

}  // namespace engine
