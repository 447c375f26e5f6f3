/*
 * Makes tweens for plain values, transforms, canvas parts and cameras, and steps them from one
 * shared list. The factories hand a getter and a setter to Make, which wraps them in a Tweener and
 * lists it; punch, shake and jump tweens then replace the interpolation, and some rotations add a
 * startup hook. Install ties Update to the frame and physics phases, and Update moves the elapsed
 * time of playing tweens, which leads to the setters. Control by key works on a copy of the list,
 * since the code it runs may change the list. Killed tweens and emptied slots stay listed until
 * Update erases them.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/StateHash.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The one list behind every function here, in creation order. Built on first use, so a tween made
// during static initialisation finds it ready. Detach leaves null slots, so each reader must test
// the pointer.
std::vector<Tween::Ptr>& List() {
    static std::vector<Tween::Ptr> list;
    return list;
}

// Adding to the list runs no step, so callers can still set a start value, hook or evaluate
// function on the returned tween before Update reaches it. With no target the tween can't be found
// by object unless one is set later.
template <class T>
std::shared_ptr<Tweener<T>> Make(std::function<T()> get, std::function<void(T)> set, T end, float duration,
                                 const Object* target = nullptr) {
    auto t = std::make_shared<Tweener<T>>(std::move(get), std::move(set), end, duration);
    if (target) t->SetTarget(target);
    Tweens::Add(t);
    return t;
}

// Damped sine of a punch: 0 at both ends, forward swings full, back swings × elasticity. The
// damping starts at the first crest, so the first swing reaches the punch's full strength.
float PunchWave(float t, int swings, float elasticity) {
    // Exact zeros at the ends: the float sine of a multiple of pi is not quite 0. Example with 10
    // swings and elasticity 0.5: the crest is at t = 0.05 and gives 1; at t = 0.15 the sine is -1,
    // halved to -0.5, then damped by 0.85 / 0.95 to about -0.45.
    if (t >= 1.0f || t <= 0.0f) return 0;
    float s = std::sin(Mathf::PI * static_cast<float>(swings) * t);
    if (s < 0) s *= Mathf::Clamp01(elasticity);
    const float crest = 0.5f / static_cast<float>(swings);
    return t <= crest ? s : s * (1.0f - t) / (1.0f - crest);
}

// The product is cut to a whole number: vibrato 10 over 0.25 s gives 2.5, so 2; over 1 s it gives
// 10. The floor of 2 keeps one swing forward and one back, and keeps PunchWave from dividing by
// zero and ShakeEval from an empty angle list when the duration or vibrato is 0.
int Swings(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// The tween's end value serves here as an offset, not a goal: the result swings around the start
// and returns to it. The eased fraction is ignored and the linear one drives the wave.
template <class T>
typename Tweener<T>::Evaluate PunchEval(int swings, float elasticity) {
    return [swings, elasticity](const T& start, const T& punch, float, float t) {
        if (t >= 1.0f) return start;
        return start + punch * PunchWave(t, swings, elasticity);
    };
}

// Shake: each of `swings` half swings goes the other way, turned by a random angle, and fades.
template <class T>
typename Tweener<T>::Evaluate ShakeEval(int swings, std::vector<float> angles, bool fadeOut) {
    return [swings, angles = std::move(angles), fadeOut](const T& start, const T& strength, float, float t) {
        if (t >= 1.0f || t <= 0.0f) return start;
        // k is the current half swing and f the way through it. With 10 swings, t = 0.37 gives k =
        // 3, f = 0.7 and sign -1. The min keeps k on the last entry of `angles`, which must hold
        // `swings` items.
        const int k = std::min(swings - 1, static_cast<int>(t * static_cast<float>(swings)));
        const float f = t * static_cast<float>(swings) - static_cast<float>(k);
        const float sign = (k % 2 == 0) ? 1.0f : -1.0f;
        const float a = angles[static_cast<std::size_t>(k)] * Mathf::Deg2Rad;
        const float c = std::cos(a) * sign, s = std::sin(a) * sign;
        // The sine is 0 where one swing passes to the next, so the change of angle and sign there
        // makes no jump. For t = 0.37 above, sin(0.7 pi) is about 0.81, and fading by 0.63 leaves
        // about 0.51 of the strength.
        const float amp = std::sin(Mathf::PI * f) * (fadeOut ? 1.0f - t : 1.0f);
        T out = start;
        // Strength per axis, the x/y pair turned by the swing's angle.
        out.x += (strength.x * c - strength.y * s) * amp;
        out.y += (strength.x * s + strength.y * c) * amp;
        // z is outside the x/y turn, so it takes the sign directly; for x and y the sign is
        // already in c and s.
        if constexpr (std::is_same_v<T, Vector3>) out.z += strength.z * sign * amp;
        return out;
    };
}

// One angle per half swing, drawn when the tween is made rather than while it runs, so replaying
// the tween repeats the same shake. With randomness 0 nothing is drawn, which leaves the shared
// generator's sequence untouched, and the shake stays along the strength vector.
std::vector<float> ShakeAngles(int swings, float randomness) {
    std::vector<float> a(static_cast<std::size_t>(swings), 0.0f);
    if (randomness > 0)
        for (float& v : a) v = Random::Range(-randomness, randomness);
    return a;
}

// Adds hops on top of the straight path. The path follows the eased fraction while the hops follow
// the linear one, so they take equal time whatever the ease.
typename Tweener<Vector3>::Evaluate JumpEval(float power, int jumps) {
    return [power, jumps](const Vector3& start, const Vector3& end, float e, float t) {
        Vector3 p = tweenmath::Lerp(start, end, e);
        if (t >= 1.0f) return p;
        // f runs from 0 to 1 within each hop, and 4f(1 - f) is a parabola that peaks at 1 when f
        // is 0.5. With 2 jumps, t = 0.25 gives x = 0.5 and the full power; t = 0.5 gives f = 0,
        // back on the path. A jump count below 1 counts as 1.
        const float x = t * static_cast<float>(std::max(1, jumps));
        const float f = x - std::floor(x);
        p.y += power * 4.0f * f * (1.0f - f);
        return p;
    };
}

// Startup hook that rewrites the end so plain interpolation takes the short way: from 350 to 10
// the difference is +20, so the end becomes 370, the same facing. It has to wait for startup
// because it needs the start angles.
void ShortestWay(Vector3& start, Vector3& end) {
    end.x = start.x + Mathf::DeltaAngle(start.x, end.x);
    end.y = start.y + Mathf::DeltaAngle(start.y, end.y);
    end.z = start.z + Mathf::DeltaAngle(start.z, end.z);
}

// LocalAxisAdd tweens an offset on top of the rotation held at start; the other modes tween the
// Euler angles themselves, in local or world space.
Tween::Ptr RotateTween(Transform* t, Vector3 euler, float duration, RotateMode mode, bool local) {
    const Ref<Transform> r(t);
    if (mode == RotateMode::LocalAxisAdd) {
        // Shared by the setter and the startup hook, which are separate function objects: the hook
        // fills it, the setter reads it. Startup runs the hook before its own setter call, so a
        // "from" tween also finds it filled.
        auto base = std::make_shared<Quaternion>();
        auto tw = Make<Vector3>(
            nullptr,
            [r, base](Vector3 v) {
                // Multiplying on the right turns about the transform's own axes, so `local` makes
                // no difference in this mode.
                if (r) r->setLocalRotation(*base * Quaternion::Euler(v));
            },
            euler, duration, t);
        tw->SetStartValue({});
        tw->SetStartupHook([r, base](Vector3&, Vector3&) {
            if (r) *base = r->localRotation();
        });
        return tw;
    }
    auto get = [r, local] { return r ? (local ? r->localEulerAngles() : r->eulerAngles()) : Vector3{}; };
    auto set = [r, local](Vector3 v) {
        if (!r) return;
        if (local)
            r->setLocalEulerAngles(v);
        else
            r->setEulerAngles(v);
    };
    auto tw = Make<Vector3>(get, set, euler, duration, t);
    // FastBeyond360 gets no hook, so its angles are interpolated as given and a difference above
    // 180 is turned in full.
    if (mode == RotateMode::Fast) tw->SetStartupHook(ShortestWay);
    return tw;
}

// Tweens one component of the position; axis 0 is x, 1 is y and any other value is z.
Tween::Ptr MoveAxis(Transform* t, int axis, float to, float duration, bool local) {
    const Ref<Transform> r(t);
    auto get = [r, axis, local] {
        if (!r) return 0.0f;
        const Vector3 p = local ? r->localPosition() : r->position();
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    };
    auto set = [r, axis, local](float v) {
        if (!r) return;
        // Reads the position afresh at each step and replaces one component, so tweens on other
        // axes, or other code moving them, can run at the same time. Caching the vector would undo
        // their changes.
        Vector3 p = local ? r->localPosition() : r->position();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        if (local)
            r->setLocalPosition(p);
        else
            r->setPosition(p);
    };
    return Make<float>(get, set, to, duration, t);
}

// As MoveAxis, for the anchored position: the other axis is reread at each step and kept. Axis 0
// is x, anything else y.
Tween::Ptr AnchorAxis(RectTransform* t, int axis, float to, float duration) {
    const Ref<RectTransform> r(t);
    auto get = [r, axis] { return r ? (axis == 0 ? r->anchoredPosition().x : r->anchoredPosition().y) : 0.0f; };
    auto set = [r, axis](float v) {
        if (!r) return;
        Vector2 p = r->anchoredPosition();
        (axis == 0 ? p.x : p.y) = v;
        r->setAnchoredPosition(p);
    };
    return Make<float>(get, set, to, duration, t);
}

// Runs `fn` on the active tweens that match and returns how many it ran on.
template <class F>
int ForMatching(const TweenId& key, F&& fn) {
    // The copy keeps the loop valid and the tweens alive if `fn` leads to code that adds, detaches
    // or drops tweens. The state is tested just before each call, so one killed earlier in the
    // same loop is passed over, and tweens added meanwhile are not visited.
    const std::vector<Tween::Ptr> snapshot = List();
    int n = 0;
    for (const Tween::Ptr& t : snapshot) {
        if (t && t->IsActive() && t->Matches(key)) {
            fn(*t);
            ++n;
        }
    }
    return n;
}

}  // namespace

std::shared_ptr<Tweener<float>> Tweens::To(std::function<float()> get, std::function<void(float)> set, float end,
                                           float duration) {
    return Make<float>(std::move(get), std::move(set), end, duration);
}
std::shared_ptr<Tweener<int>> Tweens::To(std::function<int()> get, std::function<void(int)> set, int end,
                                         float duration) {
    return Make<int>(std::move(get), std::move(set), end, duration);
}
std::shared_ptr<Tweener<Vector2>> Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set,
                                             Vector2 end, float duration) {
    return Make<Vector2>(std::move(get), std::move(set), end, duration);
}
std::shared_ptr<Tweener<Vector3>> Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set,
                                             Vector3 end, float duration) {
    return Make<Vector3>(std::move(get), std::move(set), end, duration);
}
std::shared_ptr<Tweener<Color>> Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                                           float duration) {
    return Make<Color>(std::move(get), std::move(set), end, duration);
}
std::shared_ptr<Tweener<float>> Tweens::Value(float from, float to, float duration,
                                              std::function<void(float)> onUpdate) {
    // No getter is needed because the start is fixed on the next line. No target is set either, so
    // give the tween an id if it must be found by key.
    auto t = Make<float>(nullptr, std::move(onUpdate), to, duration);
    t->SetStartValue(from);
    return t;
}

// The lambdas hold a Ref and test it before use, a pattern repeated below. Update drops tweens
// whose target is lost, but control by key doesn't check for that, so the setter needs its own
// test.
Tween::Ptr Tweens::Move(Transform* t, Vector3 to, float duration) {
    const Ref<Transform> r(t);
    return Make<Vector3>([r] { return r ? r->position() : Vector3{}; },
                         [r](Vector3 v) {
                             if (r) r->setPosition(v);
                         },
                         to, duration, t);
}
Tween::Ptr Tweens::MoveX(Transform* t, float to, float d) { return MoveAxis(t, 0, to, d, false); }
Tween::Ptr Tweens::MoveY(Transform* t, float to, float d) { return MoveAxis(t, 1, to, d, false); }
Tween::Ptr Tweens::MoveZ(Transform* t, float to, float d) { return MoveAxis(t, 2, to, d, false); }
Tween::Ptr Tweens::LocalMove(Transform* t, Vector3 to, float duration) {
    const Ref<Transform> r(t);
    return Make<Vector3>([r] { return r ? r->localPosition() : Vector3{}; },
                         [r](Vector3 v) {
                             if (r) r->setLocalPosition(v);
                         },
                         to, duration, t);
}
Tween::Ptr Tweens::LocalMoveX(Transform* t, float to, float d) { return MoveAxis(t, 0, to, d, true); }
Tween::Ptr Tweens::LocalMoveY(Transform* t, float to, float d) { return MoveAxis(t, 1, to, d, true); }
Tween::Ptr Tweens::LocalMoveZ(Transform* t, float to, float d) { return MoveAxis(t, 2, to, d, true); }

Tween::Ptr Tweens::Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return RotateTween(t, euler, duration, mode, false);
}
Tween::Ptr Tweens::LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return RotateTween(t, euler, duration, mode, true);
}
// Interpolates the rotation itself by slerp instead of three Euler angles, so the turn doesn't
// depend on how the angles are split per axis.
Tween::Ptr Tweens::LocalRotateQuaternion(Transform* t, Quaternion to, float duration) {
    const Ref<Transform> r(t);
    return Make<Quaternion>([r] { return r ? r->localRotation() : Quaternion{}; },
                            [r](Quaternion q) {
                                if (r) r->setLocalRotation(q);
                            },
                            to, duration, t);
}

Tween::Ptr Tweens::Scale(Transform* t, Vector3 to, float duration) {
    const Ref<Transform> r(t);
    return Make<Vector3>([r] { return r ? r->localScale() : Vector3{}; },
                         [r](Vector3 v) {
                             if (r) r->setLocalScale(v);
                         },
                         to, duration, t);
}
Tween::Ptr Tweens::Scale(Transform* t, float uniform, float duration) {
    return Scale(t, Vector3{uniform, uniform, uniform}, duration);
}

Tween::Ptr Tweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The punch is passed as the end value, which PunchEval reads as an offset. The cast relies on
    // Scale making a Tweener<Vector3>; the other punch, shake and jump factories rely on their
    // base factory in the same way.
    auto tw = std::static_pointer_cast<Tweener<Vector3>>(Scale(t, punch, duration));
    tw->SetEvaluate(PunchEval<Vector3>(Swings(vibrato, duration), elasticity));
    return tw;
}
Tween::Ptr Tweens::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    auto tw = std::static_pointer_cast<Tweener<Vector3>>(LocalMove(t, punch, duration));
    tw->SetEvaluate(PunchEval<Vector3>(Swings(vibrato, duration), elasticity));
    return tw;
}
// Tweens an offset from the rotation captured at startup, as LocalAxisAdd does, so the punch turns
// about the local axes rather than being added to Euler angles.
Tween::Ptr Tweens::PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    const Ref<Transform> r(t);
    auto base = std::make_shared<Quaternion>();
    auto tw = Make<Vector3>(
        nullptr,
        [r, base](Vector3 v) {
            if (r) r->setLocalRotation(*base * Quaternion::Euler(v));
        },
        punch, duration, t);
    tw->SetStartValue({});
    tw->SetStartupHook([r, base](Vector3&, Vector3&) {
        if (r) *base = r->localRotation();
    });
    const int swings = Swings(vibrato, duration);
    // The zero offset at the end puts back exactly the captured rotation.
    tw->SetEvaluate([swings, elasticity](const Vector3&, const Vector3& p, float, float x) {
        return x >= 1.0f ? Vector3{} : p * PunchWave(x, swings, elasticity);
    });
    return tw;
}
Tween::Ptr Tweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                                 bool fadeOut) {
    // LocalMove supplies the getter and setter, so the shake is in local space and the start
    // position is read at startup, not here.
    auto tw = std::static_pointer_cast<Tweener<Vector3>>(LocalMove(t, strength, duration));
    const int swings = Swings(vibrato, duration);
    tw->SetEvaluate(ShakeEval<Vector3>(swings, ShakeAngles(swings, randomness), fadeOut));
    return tw;
}
Tween::Ptr Tweens::Jump(Transform* t, Vector3 end, float power, int jumps, float duration) {
    auto tw = std::static_pointer_cast<Tweener<Vector3>>(Move(t, end, duration));
    tw->SetEvaluate(JumpEval(power, jumps));
    return tw;
}
Tween::Ptr Tweens::LocalJump(Transform* t, Vector3 end, float power, int jumps, float duration) {
    auto tw = std::static_pointer_cast<Tweener<Vector3>>(LocalMove(t, end, duration));
    tw->SetEvaluate(JumpEval(power, jumps));
    return tw;
}

Tween::Ptr Tweens::AnchorPos(RectTransform* t, Vector2 to, float duration) {
    const Ref<RectTransform> r(t);
    return Make<Vector2>([r] { return r ? r->anchoredPosition() : Vector2{}; },
                         [r](Vector2 v) {
                             if (r) r->setAnchoredPosition(v);
                         },
                         to, duration, t);
}
Tween::Ptr Tweens::AnchorPosX(RectTransform* t, float to, float d) { return AnchorAxis(t, 0, to, d); }
Tween::Ptr Tweens::AnchorPosY(RectTransform* t, float to, float d) { return AnchorAxis(t, 1, to, d); }
Tween::Ptr Tweens::PunchAnchorPos(RectTransform* t, Vector2 punch, float duration, int vibrato, float elasticity) {
    auto tw = std::static_pointer_cast<Tweener<Vector2>>(AnchorPos(t, punch, duration));
    tw->SetEvaluate(PunchEval<Vector2>(Swings(vibrato, duration), elasticity));
    return tw;
}
Tween::Ptr Tweens::ShakeAnchorPos(RectTransform* t, float duration, Vector2 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    auto tw = std::static_pointer_cast<Tweener<Vector2>>(AnchorPos(t, strength, duration));
    const int swings = Swings(vibrato, duration);
    tw->SetEvaluate(ShakeEval<Vector2>(swings, ShakeAngles(swings, randomness), fadeOut));
    return tw;
}
Tween::Ptr Tweens::SizeDelta(RectTransform* t, Vector2 to, float duration) {
    const Ref<RectTransform> r(t);
    return Make<Vector2>([r] { return r ? r->sizeDelta() : Vector2{}; },
                         [r](Vector2 v) {
                             if (r) r->setSizeDelta(v);
                         },
                         to, duration, t);
}
Tween::Ptr Tweens::Fade(CanvasGroup* g, float to, float duration) {
    const Ref<CanvasGroup> r(g);
    return Make<float>([r] { return r ? r->alpha : 0.0f; },
                       [r](float a) {
                           if (r) r->alpha = a;
                       },
                       to, duration, g);
}
Tween::Ptr Tweens::Fade(Graphic* g, float to, float duration) {
    const Ref<Graphic> r(g);
    // The setter takes the graphic's present colour and replaces its alpha, so red, green and blue
    // may change while the fade runs.
    return Make<float>([r] { return r ? r->color.a : 0.0f; },
                       [r](float a) {
                           if (r) r->color = r->color.WithAlpha(a);
                       },
                       to, duration, g);
}
Tween::Ptr Tweens::ColorTo(Graphic* g, Color to, float duration) {
    const Ref<Graphic> r(g);
    return Make<Color>([r] { return r ? r->color : Color{}; },
                       [r](Color c) {
                           if (r) r->color = c;
                       },
                       to, duration, g);
}

// Here the object serves just as the tween's target. The two functions are used as passed, without
// a Ref test, so they must cope with the lifetime of whatever they capture.
std::shared_ptr<Tweener<float>> Tweens::FieldOfView(const Object* camera, std::function<float()> get,
                                                    std::function<void(float)> set, float to, float duration) {
    return Make<float>(std::move(get), std::move(set), to, duration, camera);
}

Tween::Ptr Tweens::FieldOfView(Camera* camera, float to, float duration) {
    const Ref<Camera> r(camera);
    return Make<float>([r] { return r ? r->fieldOfView : 0.0f; },
                       [r](float v) {
                           if (r) r->fieldOfView = v;
                       },
                       to, duration, camera);
}

// A sequence is listed like any other tween, so Update drives it. Its members leave the list
// through Detach; otherwise both the list and the sequence would advance them.
Sequence::SequencePtr Tweens::NewSequence() {
    auto s = Sequence::SequencePtr(new Sequence());
    Add(s);
    return s;
}

int Tweens::Kill(const TweenId& key, bool complete) {
    return ForMatching(key, [complete](Tween& t) { t.Kill(complete); });
}

int Tweens::KillAll(bool complete) {
    // Copied for the same reason as in ForMatching: killing may run code that changes the list.
    const std::vector<Tween::Ptr> snapshot = List();
    int n = 0;
    for (const Tween::Ptr& t : snapshot)
        if (t && t->IsActive()) t->Kill(complete), ++n;
    return n;
}

int Tweens::Complete(const TweenId& key) {
    return ForMatching(key, [](Tween& t) { t.Complete(); });
}
int Tweens::Rewind(const TweenId& key, bool includeDelay) {
    return ForMatching(key, [includeDelay](Tween& t) { t.Rewind(includeDelay); });
}
int Tweens::Restart(const TweenId& key, bool includeDelay) {
    return ForMatching(key, [includeDelay](Tween& t) { t.Restart(includeDelay); });
}
int Tweens::Pause(const TweenId& key) {
    return ForMatching(key, [](Tween& t) { t.Pause(); });
}
int Tweens::Play(const TweenId& key) {
    return ForMatching(key, [](Tween& t) { t.Play(); });
}

// A tween whose target has gone stays listed until Update next handles its type, so lost targets
// are ruled out here to keep the answer right in between.
bool Tweens::IsTweening(const TweenId& key, bool alsoCheckIfPlaying) {
    for (const Tween::Ptr& t : List()) {
        if (t && t->IsActive() && !t->TargetLost() && t->Matches(key) && (!alsoCheckIfPlaying || t->IsPlaying()))
            return true;
    }
    return false;
}

int Tweens::TotalActiveTweens() {
    return static_cast<int>(
        std::count_if(List().begin(), List().end(), [](const Tween::Ptr& t) { return t && t->IsActive(); }));
}

int Tweens::TotalPlayingTweens() {
    return static_cast<int>(
        std::count_if(List().begin(), List().end(), [](const Tween::Ptr& t) { return t && t->IsPlaying(); }));
}

void Tweens::Add(const Tween::Ptr& tween) {
    if (tween) List().push_back(tween);
}

// Empties the slot instead of erasing it, because this may be called while Update walks the list
// by index; erasing would shift the later tweens and one could miss its step. Update removes the
// empty slot afterwards.
void Tweens::Detach(const Tween* tween) {
    for (Tween::Ptr& t : List())
        if (t.get() == tween) t.reset();
}

// Steps the tweens of one update type; those of the other type are left for their own call, so no
// tween advances on both clocks.
void Tweens::Update(UpdateType type, float scaledDelta, float unscaledDelta) {
    auto& list = List();
    // Tweens made during this update wait for the next one.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy, not a reference: a setter run below may add a tween and move the vector's
        // storage, or detach this one. The copy keeps the tween alive to the end of its step.
        const Tween::Ptr t = list[i];
        if (!t || t->killed_ || t->updateType_ != type) continue;
        if (t->TargetLost()) {
            // The target is gone: end without touching it or calling back.
            t->killed_ = true;
            t->playing_ = false;
            continue;
        }
        if (!t->playing_) continue;
        // Independent tweens take the unscaled delta, but their own time scale still applies: a
        // delta of 0.02 at time scale 2 adds 0.04 s.
        const double dt = static_cast<double>(t->independent_ ? unscaledDelta : scaledDelta) * t->timeScale_;
        t->SetElapsed(t->elapsed_ + dt);
        // Tests killed_ again, since code run by SetElapsed may have killed the tween. One without
        // auto-kill stays listed but stopped, so Rewind, Restart or Play can still find it by key.
        if (t->complete_ && !t->killed_) {
            if (t->autoKill_)
                t->Kill();
            else
                t->playing_ = false;
        }
    }
    // Done once after the loop, so the indexes above hold. It also clears tweens of the other type
    // that were killed since the last call.
    std::erase_if(list, [](const Tween::Ptr& t) { return !t || t->killed_; });
}

void Tweens::Install() {
    static bool installed = false;
    // A second registration would call Update twice per phase and run tweens at double speed.
    if (installed) return;
    installed = true;
    World::AddPhaseHook(Phase::Animation,
                        [] { Update(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime()); });
    // Both deltas are the fixed step, so the independent flag has no effect on the speed of Fixed
    // tweens.
    World::AddPhaseHook(Phase::FixedStep,
                        [] { Update(UpdateType::Fixed, Time::fixedDeltaTime(), Time::fixedDeltaTime()); });
    World::AddResetHook([] { List().clear(); });
    AddStateHashHook("tween", [](Fnv1a64& h) {
        for (const Tween::Ptr& t : List()) {
            if (!t || !t->IsActive()) continue;
            const std::string id = t->id().HashText();
            h.Str(id.data(), id.size());
            h.F64(t->elapsed_);
            h.U32(static_cast<std::uint32_t>(t->completedLoops_));
            // Packs three flags into one number: a playing, independent tween gives 1 + 4 = 5, and
            // a finished one kept in the list gives 2. The order of the fields and the bit values
            // are part of the hash, so changing either changes it for the same state.
            h.U32((t->playing_ ? 1u : 0u) | (t->complete_ ? 2u : 0u) | (t->independent_ ? 4u : 0u));
        }
    });
}

}  // namespace engine
