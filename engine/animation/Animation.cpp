/*
 * Plays one named clip at a time and poses its game object from it. Play picks the clip and
 * rewinds the time; each Sample then moves the time on, sends the events passed and applies the
 * curves. An empty playing_ means stopped, so it changes together with playingClip_. Awake puts
 * the component in AnimationSystem's list, whose tick calls Sample.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StateHash.h"

ENGINE_REGISTER_CLASS(engine::Animation)

namespace engine {

Animation::Animation() { AnimationSystem::Init(); }
// Repeats OnDestroy's call, which is harmless because erasing an absent pointer does nothing. The
// list holds raw pointers, so none may outlive its component.
Animation::~Animation() { AnimationSystem::Unregister(this); }

void Animation::Awake() {
    AnimationSystem::Register(this);
    Collect();
}

void Animation::Start() {
    // The playing_ test keeps a clip that was played before Start from being rewound.
    if (playAutomatically && clip && playing_.empty()) Play();
}

void Animation::OnDestroy() { AnimationSystem::Unregister(this); }

void Animation::Collect() {
    // Clips set by content after construction join the named list the first time they are needed.
    auto add = [this](const Ref<AnimationClip>& c) {
        // The first clip under a name wins, so one given through AddClip is not displaced here.
        if (c && !GetClip(c->name())) named_.push_back({c->name(), c});
    };
    add(clip);
    for (const auto& c : clips) add(c);
}

void Animation::AddClip(Ref<AnimationClip> c, std::string n) {
    if (!c) return;
    for (Named& e : named_) {
        if (e.name == n) {
            e.clip = c;
            return;
        }
    }
    named_.push_back({std::move(n), std::move(c)});
}

AnimationClip* Animation::GetClip(std::string_view n) const {
    for (const Named& e : named_)
        if (e.name == n) return e.clip.get();
    return nullptr;
}

bool Animation::Play() {
    if (!clip) return false;
    Collect();
    for (const Named& e : named_) {
        // Matches the clip itself, since AddClip may have listed it under another name. The
        // Collect inside the named Play finds nothing left to add, so the view of e.name stays
        // valid.
        if (e.clip.get() == clip.get()) return Play(e.name);
    }
    return false;
}

bool Animation::Play(std::string_view n) {
    Collect();
    AnimationClip* c = GetClip(n);
    // A failed lookup leaves the current clip playing untouched.
    if (!c) {
        Log::Warning("Animation on '" + name() + "': no clip named '" + std::string(n) + "'");
        return false;
    }
    playing_ = std::string(n);
    playingClip_ = Ref<AnimationClip>(c);
    pose_.Reset();  // bound to the previous clip's curves
    time_ = 0;
    // Lets the first Sample send events placed at time 0.
    fresh_ = true;
    return true;
}

void Animation::Stop() {
    playing_.clear();
    playingClip_.reset();
    time_ = 0;
}

bool Animation::isPlaying() const { return !playing_.empty() && playingClip_; }
bool Animation::IsPlaying(std::string_view n) const { return isPlaying() && playing_ == n; }

void Animation::Sample(float deltaSeconds) {
    AnimationClip* c = playingClip_.get();
    if (!c || playing_.empty()) return;
    const double from = time_;
    const double d = std::isfinite(deltaSeconds) ? static_cast<double>(deltaSeconds) * speed : 0.0;
    // A negative speed runs backwards and stops at 0; FireEvents sends nothing on the way back.
    time_ = std::max(0.0, time_ + d);
    const bool includeStart = fresh_;
    fresh_ = false;
    const Ref<Animation> self(this);
    const std::string played = playing_;
    AnimationClip::FireEvents(c->events, c->length, c->loop, from, time_, includeStart, *gameObject());
    if (!self || playing_ != played) return;  // an event played another clip or destroyed us
    if (!c->curves.empty()) {
        pose_.Begin();
        pose_.SampleOver(*gameObject(), c->curves, time_, c->length, c->loop);
        pose_.Apply();
    }
    // Ends only after the pose is applied, so the object keeps it. A 1 s clip at 0.98 given 0.05
    // reaches 1.03, sends its event at 1.0, poses, then rests at 1.0.
    if (!c->loop && time_ >= c->length) {
        playing_.clear();
        playingClip_.reset();
        time_ = c->length;
    }
}

void Animation::HashState(Fnv1a64& h) const {
    h.U32(static_cast<std::uint32_t>(GetInstanceID()));
    h.Str(playing_.data(), playing_.size());
    h.F64(time_);
    pose_.Hash(h);
}

void Animation::Bind(ClassInfo<Animation>& c) {
    c.Field("clip", &Animation::clip);
    c.Field("clips", &Animation::clips);
    c.Field("playAutomatically", &Animation::playAutomatically);
    c.Field("speed", &Animation::speed);
    c.Method("Play", static_cast<bool (Animation::*)(std::string_view)>(&Animation::Play));
    c.Method("Stop", &Animation::Stop);
}

}  // namespace engine
