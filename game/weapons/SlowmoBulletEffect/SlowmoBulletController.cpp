/*
 * Runs a slow-motion bullet flight as one coroutine. PlayScene stores the shot and its callbacks,
 * switches on the rig and starts Cinematic, which prepares cameras, rifle clone and muzzle effects
 * and then moves the bullet frame by frame until it is close to the aim point. Progress, taken
 * from the remaining distance, drives the global time scale, the music pitch and a queue of timed
 * cues. Time scale and fixed step are shared by the whole game, so they are saved before the
 * flight and put back by the finish step, which also fires both callbacks and switches the rig
 * off.
 */
#include "game/weapons/SlowmoBulletEffect/SlowmoBulletController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathFields.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/SoundControll.h"
#include "game/weapons/SlowmoBulletEffect/RifleClone.h"

ENGINE_REGISTER_CLASS(SlowmoBulletController)

using engine::Vector3;

namespace {

constexpr float kArrival = 0.5f;  // metres from the point at which the bullet has arrived

// Does nothing when no sound object exists, so cues can be fired without a check.
void Play(std::string_view name, float volume, float pitch) {
    if (SoundControll* sound = SoundControll::sound.get()) sound->playSound(name, volume, 0, nullptr, pitch);
}

}  // namespace

void SlowmoBulletController::Awake() {
    // Both masks are remembered because a late cue widens the foreground one; Cinematic writes
    // them back at the start of the next run.
    if (blurCamera) blurLayerMask = blurCamera->cullingMask;
    if (foregroundCamera) foregroundLayerMask = foregroundCamera->cullingMask;
    gameObject()->SetActive(false);
}

void SlowmoBulletController::Update() {
    for (engine::Camera* c : {blurCamera.get(), foregroundCamera.get()})
        if (c != nullptr) c->transform()->setLocalPosition({0, 0, cameraZPos});
}

// The mean of 1 / value tells how much the curve stretches real time over the flight, and
// Cinematic multiplies it in to cancel that. A flat curve of 0.5 gives 2: the base scale doubles
// and the curve halves it again. The floor of 0.001 keeps a zero on the curve from dividing by
// zero.
void SlowmoBulletController::CalculateCurveArea_Inspector() {
    constexpr int kSamples = 10000;
    double sum = 0;
    for (int i = 0; i <= kSamples; ++i)
        sum += 1.0 / std::max(0.001f, timeScaleCurve.Evaluate(static_cast<float>(i) / kSamples));
    curveArea = static_cast<float>(sum / (kSamples + 1));
}

void SlowmoBulletController::PlayScene(Human* target, std::function<void()> done, std::function<void()> arrived,
                                       HeroController* shooter, const engine::RaycastHit& headHit,
                                       engine::AudioSource* levelMusic) {
    // A call during a run is dropped whole, so its callbacks are not stored and will not be
    // called.
    if (_isStart) return;
    _isStart = true;
    gameObject()->SetActive(true);
    enemy = target;
    onComplete = std::move(done);
    onBulletCollision = std::move(arrived);
    hero = shooter;
    hit = headHit;
    music = levelMusic;
    const engine::Collider* collider = hit.collider.get();
    // Keeping the hit relative to the collider lets the aim point follow a head that moves during
    // the flight.
    collisionOffset = collider != nullptr ? hit.point - collider->transform()->position() : Vector3::zero();
    foregroundLayer = engine::Layers::NameToLayer("SlowmoBulletForeground");
    if (animator) animator->setEnabled(false);
    StartCoroutine(Cinematic());
}

Vector3 SlowmoBulletController::TargetPoint() const {
    const engine::Collider* collider = hit.collider.get();
    return collider != nullptr ? collider->transform()->position() + collisionOffset : hit.point;
}

engine::Routine SlowmoBulletController::Cinematic() {
    // Tested after each wait: the component may be gone when the coroutine resumes, and no member
    // may be touched then.
    const engine::Ref<SlowmoBulletController> self(this);
    // Lights that reach layer 0 are made to reach the foreground layer too, so what is moved there
    // stays lit. With layer 9, a mask of 1 becomes 513. A negative layer number cannot be used as
    // a shift and skips this.
    if (foregroundLayer >= 0)
        for (engine::Light* light : engine::Object::FindObjectsOfType<engine::Light>())
            if ((light->cullingMask & 1) != 0) light->cullingMask |= 1 << foregroundLayer;
    const float startedAt = engine::Time::realtimeSinceStartup();
    engine::Transform* clone = nullptr;
    if (HeroController* h = hero.get())
        clone = RifleClone::Make(h->riffle.get(), gunContainer.get(), shootPoint.get(), foregroundLayer);
    const engine::Ref<engine::Transform> cloneRef(clone);
    Human* target = enemy.get();
    if (target != nullptr && foregroundLayer >= 0) target->gameObject()->setLayer(foregroundLayer);
    if (engine::Camera* blur = blurCamera.get()) {
        blur->cullingMask = blurLayerMask;
        blur->gameObject()->SetActive(true);
    }
    if (engine::Camera* fore = foregroundCamera.get()) {
        fore->cullingMask = foregroundLayerMask;
        // Clears depth but not colour, so a picture already drawn behind the foreground is kept.
        fore->clearFlags = engine::CameraClearFlags::Depth;
    }
    std::vector<std::pair<engine::Ref<engine::GameObject>, int>> layers;
    if (target != nullptr)
        for (engine::Renderer* r : target->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            layers.emplace_back(r->gameObject(), r->gameObject()->layer());
    // Stays 1 without an animator, a current clip or a positive clip length, so the playback speed
    // worked out below is still usable.
    float clipLength = 1;
    if (engine::Animator* a = animator.get()) {
        a->setEnabled(true);
        const auto clips = a->GetCurrentAnimatorClipInfo(0);
        if (!clips.empty() && clips.front().length > 0) clipLength = clips.front().length;
    }
    engine::Transform* b = bullet ? bullet->transform() : transform();
    b->setLocalPosition(Vector3::zero());
    if (shootFxPrefab) {
        engine::GameObject* fx =
            engine::Object::Instantiate(shootFxPrefab.get(), b->position() - b->forward() * 0.05f, b->rotation());
        fx->transform()->setPosition(fx->transform()->position() - transform()->right() * 0.1f);
        engine::Object::Destroy(fx, 1);
    }
    if (shootFxPrefab2) {
        engine::GameObject* fx =
            engine::Object::Instantiate(shootFxPrefab2.get(), b->position() + b->forward() * 0.1f, b->rotation());
        if (gunContainer) fx->transform()->SetParent(gunContainer.get(), true);
        engine::Object::Destroy(fx, 1);
    }
    // The length of the whole flight, measured before the bullet moves; progress is a share of it.
    const float startDist = Vector3::Distance(b->position(), hit.point);
    const float savedScale = engine::Time::timeScale();
    const float savedStep = engine::Time::fixedDeltaTime();

    // The order matters to the callbacks: onBulletCollision still runs in slow motion, while
    // onComplete runs with the saved time scale back in force. _isStart is cleared only after
    // onComplete, so a PlayScene call made inside that callback is ignored.
    auto finish = [&] {
        if (engine::AudioSource* m = music.get()) m->pitch = 1;
        if (cloneRef) engine::Object::Destroy(cloneRef->gameObject());
        if (onBulletCollision) onBulletCollision();
        engine::Time::setTimeScale(savedScale);
        engine::Time::setFixedDeltaTime(savedStep);
        engine::Log::Info("Duration " + std::to_string(engine::Time::realtimeSinceStartup() - startedAt));
        if (onComplete) onComplete();
        _isStart = false;
        gameObject()->SetActive(false);
    };
    // A shot from within arrival distance has nothing to fly (and no speed to divide by).
    if (startDist < kArrival) {
        finish();
        co_return;
    }
    // Fits the clip to the flight: 140 units at 70 per second take 2 game seconds, so a clip of 1
    // second plays at speed 0.5.
    const float flightSpeed = bulletLinearSpeed * clipLength / startDist;
    // Practically holds the clip at its start until the flight begins after the wait.
    if (animator) animator->speed = 0.0001f;
    // Game seconds of flight divided by the real seconds wanted, corrected for the curve. 35 units
    // at 70 per second take 0.5 game seconds; with duration 2 and curveArea 1 the base scale is
    // 0.25. The result holds only while curveArea matches timeScaleCurve, so it has to be
    // recalculated after the curve is edited.
    const float base = curveArea * (startDist / bulletLinearSpeed) / duration;
    engine::Time::setTimeScale(base * timeScaleCurve.Evaluate(0));
    // The physics step shrinks with the time scale, so slow motion stays smooth: 0.02 at scale
    // 0.25 becomes 0.005.
    engine::Time::setFixedDeltaTime(savedStep * engine::Time::timeScale());
    co_await engine::WaitForEndOfFrame{};
    if (!self) co_return;

    if (animator) animator->speed = flightSpeed;
    Play("sound/Hero_riffle/Riffle_Shoot", 0.5f, 0.15f);
    Play("sound/Hero_riffle/Riffle_Shoot", 1, 0.4f);
    Play("sound/other/wind-outside-lowpitch", 0.2f, 1.1f);
    const engine::Ref<SlowmoBulletController> rig(this);
    // Cues must be listed in rising order of progress, because the loop looks only at the front
    // entry and a late one would hold up those behind it.
    std::vector<std::pair<float, std::function<void()>>> actions;
    actions.emplace_back(0.05f, [] { Play("sound/other/slow-whoosh-lowpass", 0.4f, 1); });
    actions.emplace_back(0.6f, [] { Play("sound/other/wide-forward-woosh1", 0.45f, 1); });
    // Near the end the recorded layers are put back, the blur camera goes off and the foreground
    // camera takes on both masks, so one camera draws everything. The objects are held as Refs
    // because some may be destroyed during the flight.
    actions.emplace_back(0.8f, [rig, layers] {
        for (const auto& [object, layer] : layers)
            if (object) object->setLayer(layer);
        SlowmoBulletController* r = rig.get();
        if (r == nullptr) return;
        if (r->blurCamera) r->blurCamera->gameObject()->SetActive(false);
        if (engine::Camera* fore = r->foregroundCamera.get()) {
            fore->cullingMask = r->foregroundLayerMask | r->blurLayerMask;
            if (r->blurCamera) fore->clearFlags = r->blurCamera->clearFlags;
        }
    });
    actions.emplace_back(0.85f, [] { Play("sound/Impact_hero/bullet_impact_body_flesh_1", 0.4f, 0.55f); });
    co_await engine::WaitForEndOfFrame{};
    if (!self) co_return;

    while (true) {
        const Vector3 goal = TargetPoint();
        // The bullet moves along the root's forward axis, so the root is turned first. This also
        // swings the bullet, as its child, onto the new line to the goal.
        transform()->LookAt(goal);
        // The arrival zone reaches 0.5 to either side of the goal; without the cap of 1, a long
        // frame could step right over it. At 70 units per second the cap acts from about 0.014
        // game seconds.
        const float step = std::min(1.0f, bulletLinearSpeed * engine::Time::deltaTime());
        b->setPosition(b->position() + transform()->forward() * step);
        const float d = Vector3::Distance(b->position(), goal);
        // With 100 units to fly and 25 left, progress is 0.75.
        const float progress = 1 - d / startDist;
        engine::Time::setTimeScale(base * timeScaleCurve.Evaluate(progress));
        engine::Time::setFixedDeltaTime(savedStep * engine::Time::timeScale());
        if (cameraMovingContainer) cameraMovingContainer->setPosition(b->position());
        if (engine::AudioSource* m = music.get()) m->pitch = musicPitchCurve.Evaluate(progress);
        // One step can pass several thresholds, so all cues now due run in this frame, in order.
        while (!actions.empty() && actions.front().first <= progress) {
            auto action = std::move(actions.front().second);
            actions.erase(actions.begin());
            action();
        }
        // Tested after the cues, so those that fall due in the arrival frame still run.
        if (d < kArrival) {
            finish();
            co_return;
        }
        co_await engine::WaitForEndOfFrame{};
        if (!self) co_return;
    }
}

// Registers the rig parts and tuning values; the state of a shot and the camera masks are filled
// in at run time and left out.
void SlowmoBulletController::Bind(engine::ClassInfo<SlowmoBulletController>& c) {
    c.Field("blurCamera", &SlowmoBulletController::blurCamera);
    c.Field("foregroundCamera", &SlowmoBulletController::foregroundCamera);
    c.Field("cameraMovingContainer", &SlowmoBulletController::cameraMovingContainer);
    c.Field("bullet", &SlowmoBulletController::bullet);
    c.Field("animator", &SlowmoBulletController::animator);
    c.Field("bulletLinearSpeed", &SlowmoBulletController::bulletLinearSpeed);
    c.Field("duration", &SlowmoBulletController::duration);
    c.Field("timeScaleCurve", &SlowmoBulletController::timeScaleCurve);
    c.Field("musicPitchCurve", &SlowmoBulletController::musicPitchCurve);
    c.Field("curveArea", &SlowmoBulletController::curveArea);
    c.Field("shootFxPrefab", &SlowmoBulletController::shootFxPrefab);
    c.Field("shootFxPrefab2", &SlowmoBulletController::shootFxPrefab2);
    c.Field("gunContainer", &SlowmoBulletController::gunContainer);
    c.Field("shootPoint", &SlowmoBulletController::shootPoint);
    c.Field("cameraZPos", &SlowmoBulletController::cameraZPos);
    c.Method("CalculateCurveArea_Inspector", &SlowmoBulletController::CalculateCurveArea_Inspector);
}
