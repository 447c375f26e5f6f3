#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// Tweens and callbacks placed on one timeline and played as one tween. Append puts a tween after
/// everything so far; Join runs it with the last appended one; Insert places it at a time.
/// Nested tweens leave the library's own update list (the sequence drives them) and read their
/// start values when the sequence reaches them. A sequence's own ease (Linear unless set)
/// shapes its whole timeline. Nested endless loops count as one loop; a nested speed-based
/// tween keeps its value as a duration.
class Sequence : public Tween {
public:
    using SequencePtr = std::shared_ptr<Sequence>;

    SequencePtr Append(const Tween::Ptr& tween);
    SequencePtr Join(const Tween::Ptr& tween);
    SequencePtr Insert(float atSeconds, const Tween::Ptr& tween);
    SequencePtr Prepend(const Tween::Ptr& tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(Callback fn);
    SequencePtr InsertCallback(float atSeconds, Callback fn);

    /// Seconds of one pass of the timeline.
    float timelineDuration() const { return duration_; }

protected:
    void Startup() override {}
    void ApplyAt(int loopIndex, float fraction) override;
    void OnRewound() override {
        position_ = -1;
        lastLoop_ = 0;
    }

private:
    friend class Tweens;
    Sequence();
    struct Item {
        Tween::Ptr tween;  ///< Null for a callback.
        Callback callback;
        double at = 0;
    };
    bool Adopt(const Tween::Ptr& tween);
    static double Span(const Tween& t);
    bool killedWhileApplying() const { return !IsActive(); }
    SequencePtr Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

    std::vector<Item> items_;
    double lastAppendAt_ = 0;
    double position_ = -1;  // timeline time applied last; -1 before the first pass
    int lastLoop_ = 0;
};

}  // namespace engine
