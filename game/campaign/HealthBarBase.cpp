/*
 * Places a world-space health bar at a fixed offset from its owner each frame and animates its
 * strips and its body. InitPlacement has to run first, since LateUpdate does nothing without a
 * root and a camera. SetHealthAmount moves the main strip at once and leaves the shadow strip to
 * the Drain routine, which compares the two stored amounts every frame. SetActive works apart from
 * this, on the body's scale, with deactivAnimStarted marking a hide in progress.
 */
#include "game/campaign/HealthBarBase.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/campaign/newEnemy/EmonjiAnimController.h"

ENGINE_REGISTER_CLASS(HealthBarBase)

namespace {
constexpr float kStripPositionFactor = 0.6f;  // the strips' geometry: full at x = 0.6
constexpr float kReferenceDistance = 1.29f;   // the bar keeps the screen size it has at this distance
constexpr float kDrainDelay = 0.2f;           // real seconds before the shadow starts to drain
constexpr float kHiddenScale = 0.1f;
constexpr float kShowTime = 0.3f;
constexpr float kHideTime = 0.23f;
}  // namespace

void HealthBarBase::InitPlacement(engine::Camera* camera, engine::Transform* root) {
    mainCamera = camera != nullptr ? camera : engine::Camera::main();
    humanRoot = root;
    healthAmount = 1;
    shadowHealthAmount = 1;
    engine::Transform* t = transform();
    t->SetParent(nullptr, true);
    // The offset and scale are read after detaching, because the local scale is then free of the
    // old parent's and is what LateUpdate multiplies.
    if (root != nullptr) rootOffset = t->position() - root->position();
    defaultScale = t->localScale();
}

void HealthBarBase::LateUpdate() {
    if (!humanRoot || !mainCamera) return;
    engine::Transform* t = transform();
    const engine::Transform* cam = mainCamera->transform();
    engine::Vector3 position = humanRoot->position() + rootOffset;
    const engine::Quaternion rotation = cam->rotation();
    const float d = engine::Vector3::Distance(cam->position(), position);
    if (addZOffset != 0) {
        // The guard avoids dividing by zero when the camera sits on the bar's point.
        const engine::Vector3 toCamera = d > 1e-5f ? (cam->position() - position) / d : engine::Vector3::zero();
        position = position - toCamera * addZOffset;
    }
    position = position + (rotation * engine::Vector3::forward()) * addZOffset;
    t->setPosition(position);
    t->setRotation(rotation);
    // With both bounds at 1, a distance of 2.58 gives s = 0.5 and c = 1, so the bar is drawn twice
    // as large and looks the same size as at 1.29. Where s lies within wider bounds, c equals s
    // and the bar keeps its default scale, shrinking with distance.
    const float s = kReferenceDistance / d;
    const float c = std::clamp(s, minScreenSize, maxScreenSize);
    t->setLocalScale(defaultScale * (c / s));
}

void HealthBarBase::SetBarProgress(engine::Transform* strip, float v) {
    if (strip == nullptr) return;
    engine::Vector3 scale = strip->localScale();
    // Width and position change in step: at v = 0.5 the strip has x scale 0.5 and sits at x = 0.3.
    scale.x = v;
    strip->setLocalScale(scale);
    engine::Vector3 position = strip->localPosition();
    position.x = kStripPositionFactor * v;
    strip->setLocalPosition(position);
}

void HealthBarBase::SetHealthAmount(float v, bool withAnim) {
    if (progressBarBody && !progressBarBody->activeSelf()) progressBarBody->SetActive(true);
    healthAmount = v;
    SetBarProgress(barMain.get(), v);
    // A bar that is switched off runs no routine; its shadow simply follows.
    if (!withAnim || !gameObject()->activeInHierarchy()) {
        // A drain still running needs no stop here: with both amounts equal its loop ends by
        // itself.
        shadowHealthAmount = v;
        SetBarProgress(barShadow.get(), v);
        return;
    }
    // A hit during a running drain, or during its initial wait, restarts it without the delay, so
    // rapid hits cannot keep the shadow frozen.
    const bool draining = startedAnim.running();
    if (draining) StopCoroutine(startedAnim);
    startedAnim = StartCoroutine(Drain(!draining));
}

engine::Routine HealthBarBase::Drain(bool withDelay) {
    if (withDelay) co_await engine::WaitForSecondsRealtime(kDrainDelay);
    while (shadowHealthAmount > healthAmount) {
        // The shadow loses one full bar per real second, so falling from 1 to 0.75 takes about a
        // quarter of a second.
        shadowHealthAmount -= engine::Time::unscaledDeltaTime();
        SetBarProgress(barShadow.get(), shadowHealthAmount);
        co_await engine::WaitForEndOfFrame();
    }
    // Removes the last step's overshoot; after healing the loop is skipped and the shadow jumps
    // straight up to the new amount.
    shadowHealthAmount = healthAmount;
    startedAnim = {};
}

void HealthBarBase::SetActive(bool v, bool withAnim) {
    if (forceActive || !body) return;
    engine::GameObject* b = body.get();
    engine::Transform* bt = b->transform();
    if (!withAnim) {
        if (!v && b->activeSelf()) bt->setLocalScale(engine::Vector3::one() * kHiddenScale);
        b->SetActive(v);
        return;
    }
    if (v) {
        if (!b->activeSelf() && !deactivAnimStarted) {
            b->SetActive(true);
            engine::Tweens::Rewind(bt);
            engine::Tweens::Scale(bt, 1, kShowTime)->SetEase(engine::Ease::OutBounce);
        } else if (deactivAnimStarted) {
            // The hide must be stopped first, or its completion would switch the body off while it
            // is being shown again.
            engine::Tweens::Kill(bt, false);
            deactivAnimStarted = false;
            engine::Tweens::Scale(bt, 1, kShowTime)->SetEase(engine::Ease::OutBounce);
        }
        return;
    }
    if (!b->activeSelf() || deactivAnimStarted) return;
    // A pop-in may still be under way, so the hide starts from full scale.
    bt->setLocalScale(engine::Vector3::one());
    deactivAnimStarted = true;
    engine::Tweens::Rewind(bt);
    engine::Ref<HealthBarBase> self = this;
    engine::Tweens::Scale(bt, kHiddenScale, kHideTime)->SetEase(engine::Ease::Linear)->OnComplete([self] {
        // The bar may be destroyed before the tween completes, hence the check.
        if (!self) return;
        if (self->body) self->body->SetActive(false);
        self->deactivAnimStarted = false;
    });
}

void HealthBarBase::Bind(engine::ClassInfo<HealthBarBase>& c) {
    c.Field("barMain", &HealthBarBase::barMain);
    c.Field("barShadow", &HealthBarBase::barShadow);
    c.Field("body", &HealthBarBase::body);
    c.Field("progressBarBody", &HealthBarBase::progressBarBody);
    c.Field("addZOffset", &HealthBarBase::addZOffset);
    c.Field("forceActive", &HealthBarBase::forceActive);
    c.Field("minScreenSize", &HealthBarBase::minScreenSize);
    c.Field("maxScreenSize", &HealthBarBase::maxScreenSize);
    c.Field("EmojiController", &HealthBarBase::EmojiController);
}
