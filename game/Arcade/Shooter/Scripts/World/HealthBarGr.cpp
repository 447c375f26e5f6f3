/*
 * Drives a two-layer health bar whose fills are x scales. UpdateHealthBar sets the red fill and
 * starts a sequence that pulls the orange one after it. Hiding comes either from that sequence or
 * from the timer that LateUpdate checks, and both end in HideNow. isHealthBarOn gates LateUpdate,
 * so a hidden bar neither turns nor checks its timer.
 */
#include "game/Arcade/Shooter/Scripts/World/HealthBarGr.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_CLASS(HealthBarGr)

namespace {
void SetFill(engine::Transform* fill, float x) {
    if (fill) fill->setLocalScale({x, 1, 1});
}
float FillOf(const engine::Transform* fill) { return fill ? fill->localScale().x : 0; }
}  // namespace

void HealthBarGr::Awake() {
    if (transform()->childCount() > 0) container = transform()->GetChild(0)->gameObject();
    mainCamera = engine::Camera::main();
    if (engine::GameObject* c = container.get()) c->SetActive(false);
}

void HealthBarGr::LateUpdate() {
    if (!isHealthBarOn) return;
    if (const engine::Camera* cam = mainCamera.get())
        if (engine::GameObject* c = container.get()) c->transform()->setRotation(cam->transform()->rotation());
    if (isTimerSet && hideTimer <= engine::Time::time()) HideNow();
}

// A call on a visible bar with no timer changes nothing. Both other paths clear the timer, so
// SetHideTimer has to come after Show to take effect.
void HealthBarGr::Show() {
    if (!isHealthBarOn) {
        hideTimer = -1;
        isTimerSet = false;
        isHealthBarOn = true;
        if (engine::GameObject* c = container.get()) {
            c->SetActive(true);
            c->transform()->setLocalScale(engine::Vector3::zero());
            engine::Tweens::Scale(c->transform(), 1.0f, 0.1f);
        }
    } else if (isTimerSet) {
        isTimerSet = false;
        hideTimer = -1;
    }
}

void HealthBarGr::UpdateHealthBar(float health, float startHealth, float showTime) {
    // Orange takes the old red value before red changes; in the other order there would be no gap
    // to trail. From full to 60 of 100, orange starts at 1 and red at 0.6.
    SetFill(_orange.get(), FillOf(_red.get()));
    // A zero startHealth gives an empty bar instead of a division by zero, and health above the
    // maximum stays at 1.
    SetFill(_red.get(), engine::Mathf::Clamp01(startHealth != 0 ? health / startHealth : 0));
    // Dropping the running sequence also drops the hide queued at its end, so a new hit restarts
    // the wait.
    if (healthSequence) healthSequence->Kill(false);
    engine::Ref<HealthBarGr> self(this);
    healthSequence = engine::Tweens::NewSequence();
    // The tweened value is ignored; the tween only supplies 2 s of updates. Each one closes 5% of
    // the gap: with red at 0.6, orange goes from 1 to 0.98, then 0.961.
    healthSequence->Append(engine::Tweens::Value(2, 0, 2, [self](float) {
        HealthBarGr* bar = self.get();
        if (bar == nullptr) return;
        const float red = FillOf(bar->_red.get());
        const float orange = FillOf(bar->_orange.get());
        SetFill(bar->_orange.get(), engine::Mathf::Clamp01(orange + (red - orange) * 0.05f));
    }));
    isHealthBarOn = true;
    if (showTime != 0) {
        healthSequence->AppendInterval(showTime);
        healthSequence->AppendCallback([self] {
            if (HealthBarGr* bar = self.get()) bar->HideNow();
        });
    }
}

void HealthBarGr::HideNow() {
    isHealthBarOn = false;
    hideTimer = -1;
    isTimerSet = false;
    engine::GameObject* c = container.get();
    if (c == nullptr) return;
    c->transform()->setLocalScale(engine::Vector3::one());
    // The tween can outlive the bar, so it holds a Ref and tests it before switching the object
    // off.
    engine::Ref<engine::GameObject> target(c);
    engine::Tweens::Scale(c->transform(), 0.0f, 0.1f)->OnComplete([target] {
        if (engine::GameObject* go = target.get()) go->SetActive(false);
    });
}

void HealthBarGr::SetHideTimer(float timer) {
    hideTimer = engine::Time::time() + timer;
    isTimerSet = true;
}

void HealthBarGr::Bind(engine::ClassInfo<HealthBarGr>& c) {
    c.Field("_red", &HealthBarGr::_red);
    c.Field("_orange", &HealthBarGr::_orange);
    c.Field("container", &HealthBarGr::container);
    c.Field("isHealthBarOn", &HealthBarGr::isHealthBarOn);
    c.Field("mainCamera", &HealthBarGr::mainCamera);
    c.Field("hideTimer", &HealthBarGr::hideTimer);
    c.Field("isTimerSet", &HealthBarGr::isTimerSet);
    c.Method("Show", &HealthBarGr::Show);
    c.Method("HideNow", &HealthBarGr::HideNow);
    c.Method("SetHideTimer", &HealthBarGr::SetHideTimer);
}
