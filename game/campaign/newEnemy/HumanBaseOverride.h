#pragma once
#include "engine/core/ClassInfo.h"
#include "game/campaign/newEnemy/Human.h"

/// A Human on the two-gun bandit's model that stands and does nothing by itself: its animator is
/// the child "Bandit_double_hide_v2"'s, it has no path agent, and it never counts as running.
class HumanBaseOverride : public Human {
public:
    void Start() override;
    void Update() override {}
    bool IsRun() override { return false; }

    static void Bind(engine::ClassInfo<HumanBaseOverride>& c);
};
