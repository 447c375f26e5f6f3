/*
 * Flies icons across a canvas while labels count along. SpawnParticles fills a shared Launch,
 * takes a particle system from a pool and starts coroutines that steer the icons until they land.
 * The system's own Update moves the icons by their velocity and times them out, while the routines
 * here bend that velocity or pull the icons directly. Landing, fading out and timing out all end
 * in OnParticleDestinated, which does the counting and closes the launch. Label values are shared
 * between launches, so overlapping launches add up on one counter.
 */
#include "game/UI/UIResourceParticlesFx.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/MathFields.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "game/UI/UiImageBasedParticle.h"
#include "game/UI/UiImageBasedParticleSystem.h"
#include "game/foundation/NumberFormattingUtils.h"

ENGINE_REGISTER_CLASS(UIResourceParticlesFx)

/// One running launch: its record, its system and its counts.
struct UIResourceParticlesFx::Launch {
    // Shared by the routines and the returned wait, so the counts stay valid for as long as one of
    // them still looks at them.
    EffectType type = EffectType::Swap;
    SpawnData data;
    engine::Ref<UiImageBasedParticleSystem> system;
    engine::Vector3 target;  ///< Last read position of `to` in the system's space.
    int emitted = 0;
    int arrived = 0;
    // Set once by the last arrival; from then on further arrivals are ignored and the routines
    // stop.
    bool ended = false;

    // Turns true as soon as the last arrival is counted, slightly before `ended`. A count of 0 is
    // complete from the start, since 0 >= 0.
    bool complete() const { return arrived >= data.particlesCount; }
};

namespace {
// Lengths below this count as zero, so no direction is divided by a vanishing length.
constexpr float kTiny = 0.00001f;

engine::Vector3 Flat(engine::Vector2 p) { return {p.x, p.y, 0}; }

engine::Vector2 UnitOrZero(engine::Vector2 v) {
    const float length = v.magnitude();
    return length < kTiny ? engine::Vector2{} : v / length;
}
}  // namespace

// Finds the label's running value or registers it with `startValue`, which is ignored for a label
// already known. A second launch onto a label at 140 therefore goes on from 140, whatever start
// value it brings. The reference points into `labelsContent` and must be used before another label
// is added or stale ones are erased.
float& UIResourceParticlesFx::Label(const engine::Ref<engine::Text>& label, int startValue) {
    for (LabelValue& entry : labelsContent)
        if (entry.label == label) return entry.value;
    labelsContent.push_back({label, static_cast<float>(startValue)});
    return labelsContent.back().value;
}

// The null test matters because an entry whose label has gone also yields null and would otherwise
// match. The pointer is good only until the list next changes.
const float* UIResourceParticlesFx::LabelContent(const engine::Text* label) const {
    for (const LabelValue& entry : labelsContent)
        if (entry.label.get() == label && label != nullptr) return &entry.value;
    return nullptr;
}

// Rounding happens only for display; the stored value keeps its fraction. 100 spread over 3 icons
// adds 33.33 each time and gives 33, 67 and 100 to the formatter, so no rounding error builds up.
void UIResourceParticlesFx::ShowLabel(engine::Text& label, float value) {
    label.text = NumberFormattingUtils::FormatToRoundString(engine::Mathf::RoundToInt(value));
}

void UIResourceParticlesFx::InitializeOther(const SpawnData& data) {
    // Stale entries (labels of a window that has gone) are dropped; a live label keeps its value.
    std::erase_if(labelsContent, [](const LabelValue& e) { return !e.label; });
    if (data.fromLabel) Label(data.fromLabel, data.fromLabelStartValue);
    if (data.toLabel) Label(data.toLabel, data.toLabelStartValue);
    // A canvas already set is kept. Otherwise the root canvas above this object is preferred to a
    // nested one, whose rectangle could be smaller than the whole interface.
    if (!canvas)
        if (auto* c = GetComponentInParent<engine::Canvas>()) {
            engine::Canvas* root = c->rootCanvas();
            canvas = engine::Ref<engine::RectTransform>::FromObject(root ? root->transform() : c->transform());
        }
    if (engine::RectTransform* rect = canvas.get()) {
        const engine::Rect r = rect->rect();
        canvasPixelSize = {r.width, r.height};
    } else {
        // With no canvas above, the screen's pixels serve as the units.
        canvasPixelSize = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    }
    // With a height of 1000 and `destRadius` 0.1, an icon has landed once it is within 100 units
    // of the target.
    destRadiusPixels = canvasPixelSize.y * destRadius;
}

// Labels and canvas size are set up first because the paths below depend on them. Launches without
// icons, or without a template or destination, finish inside this call, so their callbacks run
// before the caller holds the wait.
engine::WaitUntil UIResourceParticlesFx::SpawnParticles(EffectType type, SpawnData data) {
    InitializeOther(data);
    auto launch = std::make_shared<Launch>();
    launch->type = type;
    // `data` is moved from here on; the rest must read the launch's copy through `d`.
    launch->data = std::move(data);
    // The wait owns a share of the launch, so it can still be polled after the routines have
    // finished.
    engine::WaitUntil wait([launch] { return launch->complete(); });
    if (type != EffectType::Blast && type != EffectType::Swap && type != EffectType::SwapFade) return wait;

    const SpawnData& d = launch->data;
    engine::GameObject* iconTemplate = GetParticlePrefab(d.type);
    UiImageBasedParticle* iconParticle = iconTemplate ? iconTemplate->GetComponent<UiImageBasedParticle>() : nullptr;
    // Handled apart because the share per icon is divided by particlesCount. The whole amount is
    // booked in one step and onDestination does not run. Blast skips the source label here, just
    // as it never reports single emissions.
    if (d.particlesCount <= 0) {
        // Nothing to fly: the launch ends at once with its labels on their end values.
        if (d.fromLabel && type != EffectType::Blast) {
            float& value = Label(d.fromLabel, d.fromLabelStartValue);
            value -= static_cast<float>(d.resourceCount);
            ShowLabel(*d.fromLabel, value);
        }
        if (d.toLabel) {
            float& value = Label(d.toLabel, d.toLabelStartValue);
            value += static_cast<float>(d.resourceCount);
            ShowLabel(*d.toLabel, value);
        }
        if (d.onEnd) d.onEnd();
        return wait;
    }
    if (iconParticle == nullptr || !d.to) {
        // An icon that cannot fly arrives at once, so a caller counting arrivals still goes on.
        engine::Log::Error("UIResourceParticlesFx: no icon template \"" + std::string(IconTemplatePrefix) +
                           std::string(CurrencyTypeName(d.type)) + "\" or no destination; " +
                           std::to_string(d.particlesCount) + " icons arrive at once");
        // Emission and arrival alternate, so both labels and the counting callbacks see the same
        // numbers as in a real flight; the last pass also runs onEnd.
        for (int i = 0; i < d.particlesCount; ++i) {
            if (type != EffectType::Blast) OnParticleEmitted(*launch, ++launch->emitted);
            OnParticleDestinated(*launch);
        }
        return wait;
    }

    UiImageBasedParticleSystem* system = GetParticleSystem();
    // An empty system looks idle to the pool, so the flag has to be up before the first icon
    // exists.
    system->reserved = true;
    launch->system = system;
    engine::Ref<UIResourceParticlesFx> self = this;
    // The system keeps its callback until the next Init. A strong pointer there would hold a
    // finished launch, with everything its callbacks captured, for just as long.
    std::weak_ptr<Launch> weak = launch;
    system->Init(
        iconParticle,
        [self, weak] {
            if (auto l = weak.lock(); l && self) self->OnParticleDestinated(*l);
        },
        canvasPixelSize, {-360, 360}, UiImageBasedParticleSystem::RandomSpeed);
    // Icons are created at the system's origin, so moving the system to the source sets their
    // starting point. Without a source it stays where it is.
    if (d.from) system->transform()->setPosition(d.from->position());

    switch (type) {
        case EffectType::Blast:
            StartCoroutine(Blast(launch));
            break;
        case EffectType::Swap:
            StartCoroutine(SwapEmitter(launch, SwapInterval, false));
            // Speeds are in canvas heights per second before `speedMult`: at 0.567 the pull alone
            // covers half the height in about 0.88 s.
            StartCoroutine(SwapMover(launch, 0.567f, false));
            break;
        case EffectType::SwapFade:
            StartCoroutine(SwapEmitter(launch, SwapFadeInterval, true));
            StartCoroutine(SwapMover(launch, 0.45f, true));
            break;
    }
    return wait;
}

// Each icon takes an equal share of the amount off the source label: 140 over 10 icons is 14
// apiece. The label is updated before the callback runs.
void UIResourceParticlesFx::OnParticleEmitted(Launch& launch, int emitted) {
    const SpawnData& d = launch.data;
    if (engine::Text* label = d.fromLabel.get()) {
        float& value = Label(d.fromLabel, d.fromLabelStartValue);
        value -= static_cast<float>(d.resourceCount) / static_cast<float>(d.particlesCount);
        ShowLabel(*label, value);
    }
    if (d.onEmitted) d.onEmitted(emitted);
}

// The one place where arrivals are counted, whether an icon landed, faded out or timed out.
// Callers take the icon off the system first, then report it here exactly once.
void UIResourceParticlesFx::OnParticleDestinated(Launch& launch) {
    // Without this a late report would push the label past its final value and run onEnd again.
    if (launch.ended) return;
    const int n = ++launch.arrived;
    const SpawnData& d = launch.data;
    if (engine::Text* label = d.toLabel.get()) {
        float& value = Label(d.toLabel, d.toLabelStartValue);
        value += static_cast<float>(d.resourceCount) / static_cast<float>(d.particlesCount);
        ShowLabel(*label, value);
    }
    if (engine::Transform* pop = d.scaleOnDest.get()) {
        // Listed only once, because Update shrinks each entry every frame and a duplicate would
        // shrink twice as fast. An arrival during the shrinking just sets the scale back to the
        // full pop.
        if (std::find(destinationLabelsToScale.begin(), destinationLabelsToScale.end(), d.scaleOnDest) ==
            destinationLabelsToScale.end())
            destinationLabelsToScale.push_back(d.scaleOnDest);
        pop->setLocalScale({PopScale, PopScale, PopScale});
    }
    if (d.onDestination) d.onDestination(n);
    if (n >= d.particlesCount) {
        // The system stays reserved until here, so a launch between two emissions keeps it.
        launch.ended = true;
        if (UiImageBasedParticleSystem* system = launch.system.get()) system->reserved = false;
        // `ended` is already set, so an arrival reported from inside this callback changes
        // nothing.
        if (d.onEnd) d.onEnd();
    }
}

// Drops systems that have been destroyed, then takes the first idle one, and only then makes
// another. The result is not yet reserved; the caller has to do that before the pool is asked
// again.
UiImageBasedParticleSystem* UIResourceParticlesFx::GetParticleSystem() {
    std::erase_if(systems, [](const engine::Ref<UiImageBasedParticleSystem>& s) { return !s; });
    for (const auto& system : systems)
        if (system->IsIdle()) return system.get();
    // A failed load leaves this empty, so it is tried again the next time no idle system is found.
    if (!psPrefab) psPrefab = engine::Resources::Load<engine::GameObject>(SystemTemplatePath);
    UiImageBasedParticleSystem* made = nullptr;
    if (const engine::GameObject* original = psPrefab.get()) {
        engine::GameObject* go = engine::Object::Instantiate(original, transform());
        made = go->GetComponent<UiImageBasedParticleSystem>();
        if (made == nullptr) made = go->AddComponent<UiImageBasedParticleSystem>();
    } else {
        engine::Log::Warning(std::string("UIResourceParticlesFx: no template \"") + SystemTemplatePath +
                             "\"; using a bare particle system");
        engine::GameObject* go = engine::GameObject::Create("ImageBasedParticleSystem", transform());
        // Added before the system so that it is there when the system's Awake looks for it.
        go->AddComponent<engine::RectTransform>();
        made = go->AddComponent<UiImageBasedParticleSystem>();
    }
    systems.emplace_back(made);
    return made;
}

engine::GameObject* UIResourceParticlesFx::GetParticlePrefab(CurrencyType currencyType) {
    auto found = particlePrefabs.find(currencyType);
    // The map entry, not the pointer, decides whether to load: a failed load is stored as an empty
    // reference and not repeated.
    if (found == particlePrefabs.end())
        found = particlePrefabs
                    .emplace(currencyType,
                             engine::Resources::Load<engine::GameObject>(std::string(IconTemplatePrefix) +
                                                                         std::string(CurrencyTypeName(currencyType))))
                    .first;
    return found->second.get();
}

void UIResourceParticlesFx::InvokeAfterTime(std::function<void()> action, float seconds) {
    StartCoroutine(AfterTime(std::move(action), seconds));
}

// Takes the function by value because the coroutine outlives the call that started it; a reference
// would dangle after the first suspension.
engine::Routine UIResourceParticlesFx::AfterTime(std::function<void()> action, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (action) action();
}

void UIResourceParticlesFx::WaitForCondition(std::function<bool()> condition, std::function<void()> callback) {
    StartCoroutine(UntilCondition(std::move(condition), std::move(callback)));
}

// `condition` must not be empty, since it is called unchecked, while `callback` may be. If the
// condition already holds, the callback runs without waiting for a frame.
engine::Routine UIResourceParticlesFx::UntilCondition(std::function<bool()> condition, std::function<void()> callback) {
    while (!condition()) co_await engine::WaitForEndOfFrame();
    if (callback) callback();
}

namespace {
// The destination in the system's space (its last known place when `to` has gone).
engine::Vector3 ReadTarget(const UIResourceParticlesFx::SpawnData& d, const UiImageBasedParticleSystem& system,
                           engine::Vector3 last) {
    // Icon positions are local to the system, so the destination is converted to the same space.
    // The source then lies at zero, and the target's length is the whole flight distance.
    const engine::Transform* to = d.to.get();
    return to ? system.transform()->InverseTransformPoint(to->position()) : last;
}
}  // namespace

// Emits every icon up front and then only changes velocities; the system's Update does the moving.
// An empty list therefore means the flight is over, including icons that timed out.
engine::Routine UIResourceParticlesFx::Blast(std::shared_ptr<Launch> launch) {
    UiImageBasedParticleSystem* system = launch->system.get();
    system->Emit(launch->data.particlesCount);
    const float height = canvasPixelSize.y;
    float t = 0;
    for (;;) {
        // Fetched again after every wait, as the system may have been destroyed in between.
        system = launch->system.get();
        if (system == nullptr || launch->ended) co_return;
        const float dt = engine::Time::deltaTime();
        t += dt;
        launch->target = ReadTarget(launch->data, *system, launch->target);
        const engine::Vector2 target{launch->target.x, launch->target.y};
        // A copy, because DestroyParticle below removes entries from the system's list during the
        // loop.
        const std::vector<engine::Ref<UiImageBasedParticle>> live = system->particles();
        for (const auto& ref : live) {
            UiImageBasedParticle* p = ref.get();
            // A destroyed icon can still be reachable for a while; skipping it keeps it from
            // arriving twice.
            if (p == nullptr || p->destroyPending()) continue;
            const engine::Vector2 toTarget = target - p->position();
            const float e = 3 * dt;
            // Blends the velocity towards a homing speed that grows with the square of time. At 60
            // frames per second `e` is 0.05, so each frame replaces 5% of the old velocity; the
            // homing speed is 0.2 heights per second at the start and 1.2 after one second.
            p->velocity = p->velocity * (1 - e) + UnitOrZero(toTarget) * ((t * t + 0.2f) * height * e);
            if (toTarget.magnitude() < destRadiusPixels) {
                system->DestroyParticle(p);
                OnParticleDestinated(*launch);
            }
        }
        if (system->particles().empty()) co_return;
        co_await engine::WaitForEndOfFrame();
    }
}

// Releases icons one at a time and leaves the flight to SwapMover, which runs beside it on the
// same launch.
engine::Routine UIResourceParticlesFx::SwapEmitter(std::shared_ptr<Launch> launch, float interval, bool fade) {
    const float height = canvasPixelSize.y;
    float elapsed = interval;  // the first icon leaves at once
    while (launch->emitted < launch->data.particlesCount) {
        UiImageBasedParticleSystem* system = launch->system.get();
        if (system == nullptr || launch->ended) co_return;
        elapsed += engine::Time::deltaTime();
        if (elapsed >= interval) {  // ">=": the first leaves at once even outside a frame
            // The remainder is kept so that the average rate holds. With an interval of 0.12 and
            // frames of 0.05 s, the first emission leaves 0.05, then 0.10 is too little, and 0.15
            // emits again and leaves 0.03. At most one icon leaves per frame.
            elapsed -= interval;
            if (const engine::Transform* from = launch->data.from.get())
                system->transform()->setPosition(from->position());
            // Read after the move, because the target is expressed in the system's space and
            // shifts with it.
            launch->target = ReadTarget(launch->data, *system, launch->target);
            // Stays zero when fading, and is still passed to Emit, which would pick a random
            // velocity if given none.
            engine::Vector2 velocity;
            if (!fade) {
                // A sideways push to the left of the flight, full for targets half the canvas away.
                const float distance = launch->target.magnitude();
                const engine::Vector3 u = distance < kTiny ? engine::Vector3{} : launch->target / distance;
                const float k = std::min(1.0f, height > 0 ? 2 * distance / height : 1.0f);
                // For a height of 1000 and a target at (300, 400), the distance is 500 and `k` is
                // 1. The direction (0.6, 0.8) turns to (-0.8, 0.6), giving about (-0.26, 0.19),
                // which Emit multiplies by the height. At half that distance the push is halved.
                velocity = engine::Vector2{-u.y, u.x} * (0.324f * k);
            }
            system->Emit(1, velocity);
            OnParticleEmitted(*launch, ++launch->emitted);
        }
        if (launch->emitted >= launch->data.particlesCount) co_return;
        co_await engine::WaitForEndOfFrame();
    }
}

// Pulls every live icon towards the target at constant speed. It keeps running while the list is
// empty, since between two emissions there may be nothing in flight.
engine::Routine UIResourceParticlesFx::SwapMover(std::shared_ptr<Launch> launch, float speed, bool fade) {
    const float height = canvasPixelSize.y;
    float hi = 0.85f, lo = 0.75f;
    if (fade && launch->data.effectSpecificParams.size() >= 2) {
        // The parameters are fractions of the way flown, turned here into fractions still left:
        // {0.1, 0.3} starts the fade after 10% of the way and ends it at 30%.
        hi = 1 - launch->data.effectSpecificParams[0];
        lo = 1 - launch->data.effectSpecificParams[1];
    }
    while (!launch->complete() && !launch->ended) {
        UiImageBasedParticleSystem* system = launch->system.get();
        if (system == nullptr) co_return;
        const float dt = engine::Time::deltaTime();
        launch->target = ReadTarget(launch->data, *system, launch->target);
        const engine::Vector3 target = launch->target;
        const float sourceDistance = target.magnitude();
        const float step = speed * height * speedMult * dt;
        const std::vector<engine::Ref<UiImageBasedParticle>> live = system->particles();
        for (const auto& ref : live) {
            UiImageBasedParticle* p = ref.get();
            if (p == nullptr || p->destroyPending()) continue;
            // Damps the sideways push, so the path curves at first and then straightens towards
            // the target.
            p->velocity = p->velocity * (1 - 4 * dt);
            const engine::Vector3 moved = engine::Vector3::MoveTowards(Flat(p->position()), target, step);
            p->setPosition({moved.x, moved.y});
            const float left = (Flat(p->position()) - target).magnitude();
            bool arrived = left < destRadiusPixels;
            if (fade) {
                const float m = sourceDistance > kTiny ? left / sourceDistance : 0;
                if (m < hi) {
                    // With the defaults, an icon with 0.8 of its way left gets (0.8 - 0.75) / 0.1
                    // = 0.5. Equal limits would divide by zero, so they switch straight to 0.
                    const float a = hi == lo ? 0 : std::clamp((m - lo) / (hi - lo), 0.0f, 1.0f);
                    p->setAlpha(a);
                }
                // A fully faded icon counts as arrived wherever it is; by default that is after a
                // quarter of the way.
                arrived = arrived || p->alpha() <= 0;
            }
            if (arrived) {
                system->DestroyParticle(p);
                OnParticleDestinated(*launch);
                if (launch->ended) co_return;
            }
        }
        co_await engine::WaitForEndOfFrame();
    }
}

// Shrinks popped destinations by the same step on each axis, so a pop of 1.3 is gone after about
// 0.3 s.
void UIResourceParticlesFx::Update() {
    const float shrink = ShrinkPerSecond * engine::Time::deltaTime();
    // The predicate also changes the scale, which works because std::erase_if calls it exactly
    // once per element.
    std::erase_if(destinationLabelsToScale, [shrink](const engine::Ref<engine::Transform>& ref) {
        engine::Transform* t = ref.get();
        if (t == nullptr) return true;
        const engine::Vector3 s = t->localScale() - engine::Vector3{shrink, shrink, shrink};
        // Snaps to exactly 1, as a frame's step rarely ends there, and drops the entry. Only x is
        // tested because the pop sets all axes alike.
        if (s.x <= 1) {
            t->setLocalScale({1, 1, 1});
            return true;
        }
        t->setLocalScale(s);
        return false;
    });
}

// `destRadiusPixels` and `canvasPixelSize` are not registered; each launch computes them anew.
void UIResourceParticlesFx::Bind(engine::ClassInfo<UIResourceParticlesFx>& c) {
    c.Field("psPrefab", &UIResourceParticlesFx::psPrefab);
    c.Field("speedMult", &UIResourceParticlesFx::speedMult);
    c.Field("destRadius", &UIResourceParticlesFx::destRadius);
    c.Field("speedCurve", &UIResourceParticlesFx::speedCurve);
    c.Field("canvas", &UIResourceParticlesFx::canvas);
}
