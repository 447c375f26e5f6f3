/*
 * Shows loot pickups as canvas icons and counts their value as they land. SpawnParticle turns a
 * pickup's world position into a canvas position and stores a flying record; Update moves the
 * records toward FlightTarget, and an icon that gets there goes through Arrive, which updates the
 * label, pops its panel and raises OnDestination. Init has to come before the first spawn, because
 * icon placement needs the canvas size and the camera stored there.
 */
#include "game/campaign/LootSystemUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/LootSystemController.h"

ENGINE_REGISTER_CLASS(LootSystemUI)

namespace {
constexpr float kIconStartScale = 0.2f;
constexpr float kIconGrowTime = 0.15f;
constexpr float kIconLifetime = 10;
constexpr float kSpeedMin = 650;  // canvas units per second at the spawn
constexpr float kSpeedMax = 800;
constexpr float kAcceleration = 1500;  // canvas units per second per second
constexpr float kSpinDegrees = 270;    // per second, about the screen axis
constexpr float kArriveDistance = 10;  // canvas units
constexpr float kPanelPop = 1.2f;      // the counter panel's scale at an arrival, settling by 1 per second
}  // namespace

// Prefers the sniper camera's own view and falls back to the main camera when that is not set.
engine::Camera* LootSystemUI::ViewCamera() const {
    return camera && camera->_camMain ? camera->_camMain.get() : engine::Camera::main();
}

void LootSystemUI::Init(CameraControll* cam, int value) {
    camera = cam;
    overallRewardValue = value;
    canvasRect = dynamic_cast<engine::RectTransform*>(transform()->parent());
    rewardCounter = 0;
    if (moneyCounterLabel) moneyCounterLabel->text = "+0";
}

void LootSystemUI::SpawnParticle(const WorldParticle& particle) {
    if (!canvasParticlePref || !particle.rigidbody) return;
    engine::Vector3 viewport;
    // Viewport coordinates are fractions of the view, so they are scaled by the canvas size below:
    // (0.5, 0.25) on a 1920 by 1080 canvas gives (960, 270).
    if (const engine::Camera* cam = ViewCamera())
        viewport = cam->WorldToViewportPoint(particle.rigidbody->transform()->position());
    engine::RectTransform* icon = engine::Object::Instantiate(canvasParticlePref.get(), transform());
    const engine::Vector2 canvasSize = canvasRect ? canvasRect->rect().size() : engine::Vector2();
    icon->setAnchoredPosition({viewport.x * canvasSize.x, viewport.y * canvasSize.y});
    icon->setLocalScale(engine::Vector3::one() * kIconStartScale);
    engine::Tweens::Scale(icon, 1, kIconGrowTime);
    icon->setLocalRotation(engine::Quaternion::Euler(0, 0, engine::Random::Range(0.0f, 360.0f)));
    CanvasParticle flying;
    flying.rectTransform = icon;
    flying.SpawnTime = engine::Time::time();
    flying.Lifetime = kIconLifetime;
    flying.Speed = engine::Random::Range(kSpeedMin, kSpeedMax);
    // Read after the anchored position is set, since the flight in Update works in local
    // positions.
    const engine::Vector3 local = icon->localPosition();
    flying.SpawnScreenPos = {local.x, local.y};
    flying.RewardValue = particle.RewardValue;
    spawnedParticles.push_back(flying);
}

void LootSystemUI::AddOnDestinationListener(std::function<void()> callback) { OnDestination.Add(std::move(callback)); }

void LootSystemUI::ForceSetCanvasParticlePref(engine::RectTransform* pref) { canvasParticlePref = pref; }

engine::Vector3 LootSystemUI::ConvertLocalToLocal(const engine::RectTransform& from, const engine::RectTransform& to) {
    // Goes through world space, so the two rects may have different parents.
    return to.InverseTransformPoint(from.position());
}

engine::Vector3 LootSystemUI::FlightTarget() const {
    // Icons are children of this object and move by localPosition, so an explicit end point is
    // converted into this object's local space.
    if (_endPosition) {
        if (const auto* self = dynamic_cast<const engine::RectTransform*>(transform()))
            return ConvertLocalToLocal(*_endPosition, *self);
        return transform()->InverseTransformPoint(_endPosition->position());
    }
    return moneyCounterLabel ? moneyCounterLabel->transform()->localPosition() : engine::Vector3();
}

void LootSystemUI::Update() {
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    if (!spawnedParticles.empty()) {
        engine::Vector3 target = FlightTarget();
        target.z = 0;
        std::vector<CanvasParticle> arrived;
        // Arrivals are copied out and handled after the erase, because Arrive raises OnDestination
        // and a listener that spawned an icon would change the vector while it is being filtered.
        std::erase_if(spawnedParticles, [&](const CanvasParticle& icon) {
            engine::RectTransform* t = icon.rectTransform.get();
            // An icon destroyed elsewhere is dropped without adding its value.
            if (t == nullptr) return true;
            // Speed grows with age: a start of 700 gives 700 + 0.4 * 1500 = 1300 units per second
            // after 0.4 s, or a step of 26 at a 0.02 s frame.
            const float step = (icon.Speed + (now - icon.SpawnTime) * kAcceleration) * dt;
            engine::Vector3 position = t->localPosition();
            position.z = 0;
            // Measured before the move, so an icon that reaches the target in this frame is
            // counted in the next one.
            const bool close = engine::Vector3::Distance(position, target) < kArriveDistance;
            t->setLocalPosition(engine::Vector3::MoveTowards(position, target, step));
            t->Rotate(0, 0, kSpinDegrees * dt);
            if (!close) return false;
            arrived.push_back(icon);
            return true;
        });
        for (const CanvasParticle& icon : arrived) Arrive(icon);
    }
    // Runs even with no icons in flight, so the last pop still settles: from 1.2 back to 1 takes
    // 0.2 s.
    if (engine::Transform* panel = CounterPanel()) {
        const float scale = panel->localScale().x;
        if (scale > 1) panel->setLocalScale(engine::Vector3::one() * std::max(1.0f, scale - dt));
    }
}

engine::Transform* LootSystemUI::CounterPanel() const {
    return moneyCounterLabel ? moneyCounterLabel->transform()->parent() : nullptr;
}

void LootSystemUI::Arrive(const CanvasParticle& icon) {
    engine::Transform* panel = CounterPanel();
    if (_firstShow) {
        _firstShow = false;
        if (panel != nullptr) panel->gameObject()->SetActive(true);
    }
    // The sum stays fractional and is rounded for display only, so three thirds of 100 read +33,
    // +67, +100 without drifting.
    rewardCounter += icon.RewardValue;
    if (moneyCounterLabel) moneyCounterLabel->text = "+" + std::to_string(engine::Mathf::RoundToInt(rewardCounter));
    if (panel != nullptr) panel->setLocalScale(engine::Vector3::one() * kPanelPop);
    // Raised after the label and counter are updated, so listeners see the new total.
    OnDestination.Invoke();
    if (icon.rectTransform) engine::Object::Destroy(icon.rectTransform->gameObject());
}

void LootSystemUI::Bind(engine::ClassInfo<LootSystemUI>& c) {
    c.Field("moneyCounterLabel", &LootSystemUI::moneyCounterLabel);
    c.Field("canvasParticlePref", &LootSystemUI::canvasParticlePref);
    c.Field("_endPosition", &LootSystemUI::_endPosition);
}
