/*
 * Plays tweens and callbacks from one list of timed items, as a single Tween. The building methods
 * place items in seconds from the start of the timeline and stretch duration_ to cover them. Once
 * playing, the base class calls ApplyAt with a loop and a fraction, which become one timeline
 * time, and each nested tween is moved to its own local time from that. position_ and lastLoop_
 * remember the previous call, which is how crossed callbacks and new passes are recognised.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Left Unset, the ease would fall back to Tweens::defaultEase and bend the whole timeline.
Sequence::Sequence() { ease_ = Ease::Linear; }

// Delay 0.5, duration 2 and 3 loops give 6.5 seconds; with endless loops it is 2.5.
double Sequence::Span(const Tween& t) {
    const int loops = t.loops_ < 0 ? 1 : t.loops_;
    return static_cast<double>(t.delay_) + static_cast<double>(t.duration_) * loops;
}

// Takes a tween over, or returns false and leaves it unchanged; callers must then leave the
// timeline alone too. Null, killed and self are refused without a log line.
bool Sequence::Adopt(const Tween::Ptr& tween) {
    if (!tween || !tween->IsActive() || tween.get() == this) return false;
    if (tween->inSequence_) {
        Log::Error("tween already belongs to a sequence; create a new tween for this one");
        return false;
    }
    if (startedUp_ || elapsed_ > 0) {
        Log::Error("sequence already started; add its tweens before it plays");
        return false;
    }
    tween->inSequence_ = true;
    tween->playing_ = true;
    Tweens::Detach(tween.get());
    return true;
}

// Extends the timeline only if the new part ends later: in a 3-second sequence, a 1-second tween
// at 1 changes nothing, at 2.5 it makes 3.5. lastAppendAt_ stays, so Join still follows the last
// Append.
Sequence::SequencePtr Sequence::Insert(float at, const Tween::Ptr& tween) {
    if (!Adopt(tween)) return Self();
    const double when = std::max(0.0f, at);
    items_.push_back({tween, {}, when});
    duration_ = static_cast<float>(std::max(static_cast<double>(duration_), when + Span(*tween)));
    return Self();
}

Sequence::SequencePtr Sequence::Append(const Tween::Ptr& tween) {
    const double at = duration_;
    if (!Adopt(tween)) return Self();
    lastAppendAt_ = at;
    items_.push_back({tween, {}, at});
    duration_ = static_cast<float>(at + Span(*tween));
    return Self();
}

// With nothing appended or prepended yet, this is time 0.
Sequence::SequencePtr Sequence::Join(const Tween::Ptr& tween) {
    return Insert(static_cast<float>(lastAppendAt_), tween);
}

Sequence::SequencePtr Sequence::Prepend(const Tween::Ptr& tween) {
    if (!Adopt(tween)) return Self();
    const double span = Span(*tween);
    for (Item& i : items_) i.at += span;
    // Moves along with the items, so a later Join still meets the last appended tween.
    lastAppendAt_ += span;
    items_.insert(items_.begin(), {tween, {}, 0.0});
    duration_ = static_cast<float>(duration_ + span);
    return Self();
}

// A gap is no item, only a later end for the next Append.
Sequence::SequencePtr Sequence::AppendInterval(float seconds) {
    duration_ += std::max(0.0f, seconds);
    return Self();
}

Sequence::SequencePtr Sequence::PrependInterval(float seconds) {
    const double s = std::max(0.0f, seconds);
    for (Item& i : items_) i.at += s;
    lastAppendAt_ += s;
    duration_ = static_cast<float>(duration_ + s);
    return Self();
}

Sequence::SequencePtr Sequence::AppendCallback(Callback fn) { return InsertCallback(duration_, std::move(fn)); }

Sequence::SequencePtr Sequence::InsertCallback(float at, Callback fn) {
    const double when = std::max(0.0f, at);
    items_.push_back({nullptr, std::move(fn), when});
    duration_ = static_cast<float>(std::max(static_cast<double>(duration_), when));
    return Self();
}

// On odd Yoyo loops time runs back: loop 1 at fraction 0.25 of a linear 4-second timeline gives 3
// seconds.
void Sequence::ApplyAt(int loopIndex, float fraction) {
    float t = fraction;
    const bool backward = loopType() == LoopType::Yoyo && (loopIndex % 2) == 1;
    if (backward) t = 1 - t;
    const double now = static_cast<double>(Eased(t)) * duration_;
    if (loopIndex != lastLoop_) {
        // A new pass of a restarting sequence starts its parts over (callbacks run again).
        if (loopType() == LoopType::Restart && loopIndex > lastLoop_) {
            // Silent, and last to first, so where several parts drive one value the earliest has
            // the final say.
            for (auto it = items_.rbegin(); it != items_.rend(); ++it)
                if (it->tween && it->tween->startedUp_) it->tween->SetElapsed(0, false);
            position_ = -1;
        }
        lastLoop_ = loopIndex;
    }
    const bool forward = now >= position_;
    const double before = position_;
    auto visit = [&](Item& item) {
        if (item.tween) {
            Tween& tw = *item.tween;
            if (tw.killed_ || tw.TargetLost()) return;
            const double local = now - item.at;
            // Starting it early would capture start values before the parts ahead of it have run.
            if (local < 0 && !tw.startedUp_) return;
            if (tw.complete_ && local >= Span(tw)) return;  // finished parts stay as they ended
            tw.SetElapsed(std::clamp(local, 0.0, Span(tw)), true);
        } else if (item.callback && forward && !backward) {
            // Runs once per crossing: a callback at 1 runs on the step from 0.9 to 1.1, not on the
            // next. The initial -1 lets one at time 0 run.
            const bool passed = (before < item.at || (before < 0 && item.at == 0)) && item.at <= now;
            if (passed) item.callback();
        }
    };
    // Backward passes visit in reverse so the earliest part restores the first value.
    if (forward) {
        // Stops as soon as a callback kills this sequence.
        for (std::size_t i = 0; i < items_.size() && !killedWhileApplying(); ++i) visit(items_[i]);
    } else {
        for (std::size_t i = items_.size(); i-- > 0 && !killedWhileApplying();) visit(items_[i]);
    }
    position_ = now;
}

}  // namespace engine
