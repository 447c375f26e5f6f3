#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/tweens/TweenBase.h"

/// Drives a list of tweens together (editor bindings).
class TweenSequence : public engine::Component {
public:
    std::string sequenceName;          ///< Editor label; not read.
    bool testSequenceOnStart = false;  ///< BeginSequence() when it starts.
    std::vector<engine::Ref<TweenBase>> tweenSequence;

    void Start() override;
    void BeginSequence();
    void StopSequence();
    void ResumeSequence();
    void ResetSequence();
    /// ResetSequence() then ResumeSequence() (no Begin()).
    void ResetAndPlaySequence();
    /// The member with the greatest duration above 0.4 s, else a default tween that drives nothing.
    TweenBase* GetLongestTween();

    static void Bind(engine::ClassInfo<TweenSequence>& c);

private:
    std::unique_ptr<TweenBase> _defaultTween;
};
