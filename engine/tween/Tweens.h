#pragma once
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Easing.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Transform;
class RectTransform;
class CanvasGroup;
class Graphic;
class Camera;

/// How a rotate tween turns to its Euler end: the short way per axis (Fast), the literal angles
/// (FastBeyond360: 0 to 360 is a full turn), or by the given angles about the local axes
/// (LocalAxisAdd, a "by" turn).
enum class RotateMode : std::int32_t { Fast = 0, FastBeyond360 = 1, LocalAxisAdd = 3 };

/// The tween library: makes tweens, advances them (in the Animation phase, or each physics step
/// for UpdateType::Fixed) and finds them by id or target. Durations are seconds (speeds with
/// SetSpeedBased). The default ease is OutQuad. Punch and shake tweens swing with a damped sine
/// over max(2, vibrato × duration) half swings and ignore the ease; elasticity scales the swings
/// back past the start (0: none, 1: as far as the forward ones); shake randomness turns each
/// swing by up to that many degrees (drawn from the engine's shared generator).
class Tweens {
public:
    /// The ease of tweens that set none.
    static constexpr Ease defaultEase = Ease::OutQuad;

    // ----- values through a getter and a setter -----
    static std::shared_ptr<Tweener<float>> To(std::function<float()> get, std::function<void(float)> set, float end,
                                              float duration);
    static std::shared_ptr<Tweener<int>> To(std::function<int()> get, std::function<void(int)> set, int end,
                                            float duration);
    static std::shared_ptr<Tweener<Vector2>> To(std::function<Vector2()> get, std::function<void(Vector2)> set,
                                                Vector2 end, float duration);
    static std::shared_ptr<Tweener<Vector3>> To(std::function<Vector3()> get, std::function<void(Vector3)> set,
                                                Vector3 end, float duration);
    static std::shared_ptr<Tweener<Color>> To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                                              float duration);
    /// A float from `from` to `to` handed to `onUpdate` each step (no getter).
    static std::shared_ptr<Tweener<float>> Value(float from, float to, float duration,
                                                 std::function<void(float)> onUpdate);

    // ----- transforms -----
    static Tween::Ptr Move(Transform* t, Vector3 to, float duration);
    static Tween::Ptr MoveX(Transform* t, float to, float duration);
    static Tween::Ptr MoveY(Transform* t, float to, float duration);
    static Tween::Ptr MoveZ(Transform* t, float to, float duration);
    static Tween::Ptr LocalMove(Transform* t, Vector3 to, float duration);
    static Tween::Ptr LocalMoveX(Transform* t, float to, float duration);
    static Tween::Ptr LocalMoveY(Transform* t, float to, float duration);
    static Tween::Ptr LocalMoveZ(Transform* t, float to, float duration);
    /// World rotation to Euler degrees.
    static Tween::Ptr Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
    /// Local rotation to Euler degrees (or by them, LocalAxisAdd).
    static Tween::Ptr LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween::Ptr LocalRotateQuaternion(Transform* t, Quaternion to, float duration);
    static Tween::Ptr Scale(Transform* t, Vector3 to, float duration);
    static Tween::Ptr Scale(Transform* t, float uniform, float duration);
    static Tween::Ptr PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween::Ptr PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                    float elasticity = 1);
    /// Punch of the local Euler angles.
    static Tween::Ptr PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                    float elasticity = 1);
    static Tween::Ptr ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                    float randomness = 90, bool fadeOut = true);
    /// Jumps to `end` (world position) in `jumps` hops `power` high; the ease shapes the way across.
    static Tween::Ptr Jump(Transform* t, Vector3 end, float power, int jumps, float duration);
    static Tween::Ptr LocalJump(Transform* t, Vector3 end, float power, int jumps, float duration);

    // ----- canvas -----
    static Tween::Ptr AnchorPos(RectTransform* t, Vector2 to, float duration);
    static Tween::Ptr AnchorPosX(RectTransform* t, float to, float duration);
    static Tween::Ptr AnchorPosY(RectTransform* t, float to, float duration);
    static Tween::Ptr PunchAnchorPos(RectTransform* t, Vector2 punch, float duration, int vibrato = 10,
                                     float elasticity = 1);
    static Tween::Ptr ShakeAnchorPos(RectTransform* t, float duration, Vector2 strength, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true);
    static Tween::Ptr SizeDelta(RectTransform* t, Vector2 to, float duration);
    static Tween::Ptr Fade(CanvasGroup* g, float to, float duration);
    /// The graphic's colour alpha (other channels kept).
    static Tween::Ptr Fade(Graphic* g, float to, float duration);
    static Tween::Ptr ColorTo(Graphic* g, Color to, float duration);

    /// A field of view through a setter (a camera's); `camera` is the target for kill and queries.
    static std::shared_ptr<Tweener<float>> FieldOfView(const Object* camera, std::function<float()> get,
                                                       std::function<void(float)> set, float to, float duration);

    /// A camera's field of view (degrees); the camera is the target.
    static Tween::Ptr FieldOfView(Camera* camera, float to, float duration);

    static Sequence::SequencePtr NewSequence();

    // ----- control by id or target -----
    /// Kills the tweens whose id or target matches; returns how many.
    static int Kill(const TweenId& idOrTarget, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const TweenId& idOrTarget);
    static int Rewind(const TweenId& idOrTarget, bool includeDelay = true);
    static int Restart(const TweenId& idOrTarget, bool includeDelay = true);
    static int Pause(const TweenId& idOrTarget);
    static int Play(const TweenId& idOrTarget);
    /// Whether an active tween has that id or target (and plays, when asked).
    static bool IsTweening(const TweenId& idOrTarget, bool alsoCheckIfPlaying = false);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    /// Advances the tweens of one clock; the frame and physics hooks call it.
    static void Update(UpdateType type, float scaledDelta, float unscaledDelta);
    /// Registers the frame and physics hooks, the reset (every tween dropped without callbacks)
    /// and the "tween" state hash (each active tween's elapsed time, loops and flags, in creation
    /// order). Call once at start-up (Engine::Init does).
    static void Install();
    /// Adds a made tween to the update list.
    static void Add(const Tween::Ptr& tween);
    /// Takes a tween off the update list (it joined a sequence).
    static void Detach(const Tween* tween);
};

}  // namespace engine
