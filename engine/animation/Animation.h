#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPose.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Fnv1a64;

/// The single-clip ("legacy") player: named clips ("IN_window", "Mining"), one playing at a time,
/// advanced in the Animation phase by game time and firing the clip's events on this object.
/// A non-looping clip stops at its end (isPlaying turns false) holding its last pose. The clip's
/// curves are sampled as an Animator's first layer samples them.
class Animation : public Component {
public:
    Animation();
    ~Animation() override;

    Ref<AnimationClip> clip;                ///< Default clip: played on start when playAutomatically.
    std::vector<Ref<AnimationClip>> clips;  ///< Clips by their names (the default clip is added too).
    bool playAutomatically = true;
    float speed = 1.0f;  ///< Multiplies game time; 0 freezes.

    /// Plays the default clip from its start; false when there is none.
    bool Play();
    /// Plays the clip named `name` from its start; false (logged) when there is none.
    bool Play(std::string_view name);
    /// Stops whatever plays (time back to 0).
    void Stop();
    /// True while a clip plays (a non-looping clip until its end).
    bool isPlaying() const;
    /// True while the clip named `name` plays.
    bool IsPlaying(std::string_view name) const;
    /// Adds (or replaces) a clip under `name`.
    void AddClip(Ref<AnimationClip> clip, std::string name);
    /// The clip named `name`, or null.
    AnimationClip* GetClip(std::string_view name) const;
    /// Name of the playing clip ("" when none) and seconds into it.
    const std::string& playingClip() const { return playing_; }
    float time() const { return static_cast<float>(time_); }
    int clipCount() const { return static_cast<int>(named_.size()); }

    /// Advances the playing clip by `deltaSeconds` × speed, fires the events passed and writes
    /// the clip's pose at the new time.
    void Sample(float deltaSeconds);
    void HashState(Fnv1a64& h) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Bind(ClassInfo<Animation>& c);

private:
    struct Named {
        std::string name;
        Ref<AnimationClip> clip;
    };
    void Collect();

    std::vector<Named> named_;
    std::string playing_;
    Ref<AnimationClip> playingClip_;
    double time_ = 0;
    bool fresh_ = false;
    ClipPose pose_;
};

}  // namespace engine
