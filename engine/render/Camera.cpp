/*
 * Converts points between world, viewport and screen space for a camera and records each render.
 * World and viewport conversions pass through camera-local space, and the screen conversions are
 * layered on them through pixelRect. Render draws nothing itself: it fills last_ between two
 * rounds of callbacks to the components of its object. RenderAll takes the depth-sorted list from
 * allCameras and calls Render on each camera that is still active.
 */
#include "engine/render/Camera.h"
#include "engine/core/FindLoaded.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathFields.h"
#include "engine/core/StateHash.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

ENGINE_REGISTER_CLASS(engine::Camera)

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

Camera::Camera() { RenderSystem::Init(); }
Camera::~Camera() = default;

// Rounds to the nearest pixel instead of truncating: half of an 853 pixel wide screen is 426.5 and
// gives 427.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(std::lround(pixelRect().width))); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(std::lround(pixelRect().height))); }

// Width and height are held to at least one pixel, so aspect and ScreenToViewportPoint have a
// non-zero divisor even for an empty rect. A rect of {0.5, 0, 0.5, 1} on an 800 by 600 screen
// gives x 400, y 0, width 400, height 600.
Rect Camera::pixelRect() const {
    const float w =
        targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(std::max(Screen::width(), 1));
    const float h =
        targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(std::max(Screen::height(), 1));
    return Rect(rect.x * w, rect.y * h, std::max(rect.width * w, 1.0f), std::max(rect.height * h, 1.0f));
}

float Camera::aspect() const {
    // Zero means no override, which is why ResetAspect stores 0; a negative value is ignored in
    // the same way.
    if (aspectOverride_ > 0) return aspectOverride_;
    const Rect r = pixelRect();
    return r.width / r.height;
}

// Removes the position before the rotation, the reverse of FromCamera. The object's scale plays no
// part, so z stays a world distance.
Vector3 Camera::ToCamera(Vector3 world) const {
    return Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
}

Vector3 Camera::FromCamera(Vector3 local) const { return transform()->position() + transform()->rotation() * local; }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 c = ToCamera(world);
    if (orthographic) {
        // The lower limit keeps the divisions below finite when orthographicSize is zero.
        const float halfH = std::max(orthographicSize, 1e-6f), halfW = halfH * aspect();
        return {0.5f + 0.5f * c.x / halfW, 0.5f + 0.5f * c.y / halfH, c.z};
    }
    // t is half the view height at distance 1. With a field of view of 60 degrees it is about
    // 0.577, so a point 10 in front and 5.77 up lands at viewport y = 1.
    const float t = std::tan(fieldOfView * 0.5f * kDegToRad);
    // A point on the camera plane has no projection; keep it finite (far off to its side).
    const float z = std::fabs(c.z) < 1e-6f ? (c.z < 0 ? -1e-6f : 1e-6f) : c.z;
    // The adjusted z is used only for dividing; the returned z is the real one, so its sign still
    // tells whether the point is behind the camera.
    return {0.5f + 0.5f * c.x / (z * t * aspect()), 0.5f + 0.5f * c.y / (z * t), c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    if (orthographic) {
        const float halfH = orthographicSize, halfW = halfH * aspect();
        return FromCamera({(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z});
    }
    const float t = std::tan(fieldOfView * 0.5f * kDegToRad);
    // The point is built at depth 1 and then scaled, so v.z is depth along the forward axis and
    // not the distance to the point. At v.z = 0 all viewport points collapse onto the camera
    // position.
    return FromCamera(Vector3((v.x * 2 - 1) * t * aspect(), (v.y * 2 - 1) * t, 1.0f) * v.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Rect r = pixelRect();
    return {(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
    if (orthographic) {
        // Orthographic rays are parallel: the viewport point moves the origin, not the direction.
        const Vector3 origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
        return Ray(origin, transform()->forward());
    }
    const Vector3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() {
    // A pre- or post-render handler that calls Render on this same camera would otherwise recurse.
    // The flag belongs to one camera, so a handler may still render a different one.
    if (rendering_) {
        Log::Warning("Camera '" + name() + "' asked to render while rendering; ignored");
        return;
    }
    rendering_ = true;
    // Handlers can destroy this camera, so self is tested after each round of callbacks before
    // members are touched again.
    const Ref<Camera> self(this);
    auto send = [this](bool pre) {
        // Iterates over a copy, because handlers may add or remove components. The check in the
        // loop then skips those destroyed or disabled by an earlier handler.
        std::vector<Ref<Component>> comps;
        for (Component* c : gameObject()->components()) comps.emplace_back(c);
        for (const Ref<Component>& c : comps) {
            if (!c || !c->enabled()) continue;
            if (pre)
                c->OnPreRender();
            else
                c->OnPostRender();
        }
    };
    send(true);
    if (!self) return;
    // Read after the pre-render callbacks, so the record includes what they changed.
    last_.frame = Time::frameCount();
    last_.fog = RenderSettings::fog;
    last_.fogColor = RenderSettings::fogColor;
    last_.cullingMask = cullingMask;
    last_.fieldOfView = fieldOfView;
    last_.toTexture = static_cast<bool>(targetTexture);
    last_.target = targetTexture.get();
    // Explicit renders (a camera drawn from another's post-render) keep their place in the frame.
    static long renders = 0;
    // Taken between the two rounds: a camera rendered from OnPreRender gets a lower number than
    // this one, and a camera rendered from OnPostRender a higher one.
    last_.order = ++renders;
    ++renderCount_;
    if (RenderTexture* t = targetTexture.get()) {
        ++t->renderCount;
        t->lastRenderFrame = Time::frameCount();
    }
    send(false);
    if (self) rendering_ = false;
}

Camera* Camera::main() {
    for (Camera* c : FindLoadedOfType<Camera>())
        if (c->enabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : FindLoadedOfType<Camera>())
        if (c->enabled()) out.push_back(c);
    // The sort must be stable, so that cameras of equal depth keep the order in which they were
    // found.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

void Camera::RenderAll() {
    // The list is fixed before the first render. A camera disabled or destroyed by an earlier
    // camera's callbacks is skipped, and one created by them waits for the next call.
    std::vector<Ref<Camera>> cams;
    for (Camera* c : allCameras()) cams.emplace_back(c);
    for (const Ref<Camera>& c : cams)
        if (c && c->isActiveAndEnabled()) c->Render();
}

void Camera::HashState(Fnv1a64& h) const {
    h.U32(static_cast<std::uint32_t>(GetInstanceID()));
    h.U32(enabled() ? 1u : 0u);
    h.F32(fieldOfView);
    h.U32(static_cast<std::uint32_t>(cullingMask));
    h.U32(static_cast<std::uint32_t>(renderCount_));
}

// Only settings are bound; the aspect override, render count and last record stay out as runtime
// state.
void Camera::Bind(ClassInfo<Camera>& c) {
    c.Field("fieldOfView", &Camera::fieldOfView);
    c.Field("nearClipPlane", &Camera::nearClipPlane);
    c.Field("farClipPlane", &Camera::farClipPlane);
    c.Field("orthographic", &Camera::orthographic);
    c.Field("orthographicSize", &Camera::orthographicSize);
    c.Field("depth", &Camera::depth);
    c.Field("clearFlags", &Camera::clearFlags);
    c.Field("backgroundColor", &Camera::backgroundColor);
    c.Field("cullingMask", &Camera::cullingMask);
    c.Field("rect", &Camera::rect);
    c.Field("targetTexture", &Camera::targetTexture);
    c.Method("Render", &Camera::Render);
}

}  // namespace engine
