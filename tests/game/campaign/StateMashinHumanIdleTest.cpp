// The animator hooks: an idle bandit takes its relax pose before the alarm, a runLoop walker runs,
// and after the alarm neither hook changes the animation.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "tests/game/campaign/HumanFixture.h"

TEST_F(HumanLevel, RelaxPosesApplyOnlyBeforeTheAlarm) {
    Human* aiming =
        Spawn("prebaf/Human/Bandit", {0, 0, 0}, [](Human& h) { h.relaxIdleType = Human::HumanRelaxIdleTypeEnum::aim; });
    Human* plain = Spawn("prebaf/Human/Bandit", {3, 0, 0});
    Human* runner = Spawn("prebaf/Human/Bandit", {6, 0, 0}, [&](Human& h) {
        h.humanType = Human::HumanType::runLoop;
        h.wayPoints = {Point("r1", {6, 0, 8}), Point("r2", {6, 0, -8})};
    });
    harness_.StepFrames(3);
    EXPECT_TRUE(aiming->anim->GetCurrentAnimatorStateInfo(0).IsName("aim"));
    EXPECT_TRUE(plain->anim->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    runner->anim->SetTrigger("goToPoing");
    harness_.StepFrames(2);
    EXPECT_TRUE(runner->anim->GetCurrentAnimatorStateInfo(0).IsName("run_loop"));

    aiming->_isAttempt = true;
    aiming->anim->Play("idle");
    harness_.StepFrames(2);
    EXPECT_TRUE(aiming->anim->GetCurrentAnimatorStateInfo(0).IsName("idle")) << "alarmed: the hook leaves it";
}
