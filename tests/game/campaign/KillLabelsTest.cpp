// Combo kill labels: the queue with its 0.5 s gap, the drop of a label already playing, the blast
// and shot rules, the pool, the remote switch and a kind without a designer record.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/campaign/KillWindowsController.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/ABConfig.h"
#include "game/foundation/EntitiesLocator.h"
#include "tests/harness/Harness.h"

namespace {

using Kind = KillAchiveDate::TypeEventEnum;

// Each test calls Make() first, because Run() and ActiveLabels() follow controller_, which is null
// until then. The tests feed the controller through SetParams, CheckShotSniper and CheckExplosiv,
// then let Run() advance the frames and report which labels started. Waiting requests are read
// straight from _queue, before any frame has run.
class KillLabels : public ::testing::Test {
protected:
    // The level's label controller from its template, started (the pool filled).
    KillWindowsController& Make() {
        auto tpl = engine::Resources::Load<engine::GameObject>("prebaf/Level/KillWindows");
        EXPECT_TRUE(tpl);
        controller_ = engine::Object::Instantiate(tpl.get())->GetComponent<KillWindowsController>();
        // One frame lets the controller start and fill its pool; the pool test counts two cached
        // labels right after Make().
        harness_.StepFrames(1);
        return *controller_;
    }
    // Remote configuration that has loaded, with "combo_labels_on" as given.
    void RemoteLabels(bool on) {
        engine::GameObject* go = engine::GameObject::Create("ABConfig");
        go->SetActive(false);  // no fetch: only the loaded answer matters here
        ABConfig* config = go->AddComponent<ABConfig>();
        config->LoadingResult = ABConfig::LoadingResultType::FetchedAndActivated;
        config->cachedValues[ABConfigKeys::combo_labels_on] = on;
        ABConfig::Instance = config;
    }
    // Steps `seconds` and lists each label start: (seconds since the call, text).
    std::vector<std::pair<float, std::string>> Run(float seconds) {
        // A start is seen as _isPlaying going from false to true between two frames, so the times
        // are exact only to one frame.
        std::vector<std::pair<float, std::string>> shown;
        const float start = engine::Time::time();
        // Taken from the controller, not set to false, so that a label already playing when Run()
        // is called is not listed as a new start.
        bool playing = controller_->_isPlaying;
        // Frames are counted at 60 per second, and the added half rounds to the nearest: 0.1 s
        // gives 6.5, cut to 6 frames. Without it a product just under a whole number would lose a
        // frame.
        for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5f); ++f) {
            harness_.StepFrames(1);
            if (controller_->_isPlaying && !playing)
                shown.emplace_back(engine::Time::time() - start, controller_->_currShow.TextEvent);
            playing = controller_->_isPlaying;
        }
        return shown;
    }
    // Counts direct children only. A label that has gone back to the pool stays a child but is
    // inactive, so this number can be lower than children().size().
    int ActiveLabels() const {
        int n = 0;
        for (engine::Transform* child : controller_->transform()->children()) n += child->gameObject()->activeSelf();
        return n;
    }

    harness::Harness harness_;
    KillWindowsController* controller_ = nullptr;
};

TEST_F(KillLabels, AShotWithARunnerShowsGotYaThenDoubleKillHalfASecondApart) {
    KillWindowsController& c = Make();
    EXPECT_EQ(EntitiesLocator::Instance()->killWindowsController.get(), &c);
    // Both requests are made before a frame runs, so the order of the results shows that the queue
    // serves the oldest first.
    c.SetParams(Kind::gotYa);  // during the shot
    c.CheckShotSniper(2);      // after it
    const auto shown = Run(1.5f);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].second, "GOT YA!");
    EXPECT_EQ(shown[1].second, "DOUBLE KILL!");
    // The allowance is one frame, since starts are noticed only at frame ends, plus a little for
    // float error.
    EXPECT_NEAR(shown[1].first - shown[0].first, 0.5f, 1.0f / 60 + 1e-4f);
    // The label carries its record's text and colour.
    bool found = false;
    // The search includes inactive objects, so it does not depend on the label still being on
    // screen. The colour is compared with record 3, which has to remain the double kill's record.
    for (engine::Transform* child : c.transform()->children())
        if (auto* text = child->gameObject()->GetComponentInChildren<engine::Text>(true);
            text && text->text == "DOUBLE KILL!")
            found = text->color == c.AllKillAchiveData[3].ColorText;
    EXPECT_TRUE(found);
}

TEST_F(KillLabels, ARepeatWhilePlayingIsDroppedAndShowsAgainAfterTheGap) {
    KillWindowsController& c = Make();
    c.CheckShotSniper(2);
    ASSERT_EQ(Run(0.1f).size(), 1u);
    c.CheckShotSniper(2);  // 0.1 s in: the same label plays
    // An empty queue straight after the call shows that the repeat was refused, not left waiting
    // for the gap to pass.
    EXPECT_TRUE(c._queue.empty());
    // This run takes the clock past the 0.5 s gap, so a repeat that had been kept somewhere would
    // start here.
    EXPECT_TRUE(Run(0.5f).empty());
    c.CheckShotSniper(2);  // 0.6 s after the first
    const auto again = Run(0.2f);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].second, "DOUBLE KILL!");
}

TEST_F(KillLabels, ShotAndBlastRules) {
    struct Case {
        int shotKills;
        int blastVictims;
        std::vector<std::string> shown;
    };
    // One kill by a shot earns no label, two and three earn different ones. A blast with one or
    // two victims gives only the blast label, while four put the mega kill in front of it. Each
    // row makes both calls, so the rows also show that zero shot kills and an empty victim list
    // add nothing.
    for (const Case& k :
         {Case{1, 0, {}}, Case{2, 0, {"DOUBLE KILL!"}}, Case{3, 0, {"MULTI KILL!"}}, Case{0, 1, {"BLOWN UP!"}},
          Case{0, 2, {"BLOWN UP!"}}, Case{0, 4, {"MEGA KILL!", "BLOWN UP!"}}}) {
        SCOPED_TRACE(testing::Message() << k.shotKills << " shot kills, " << k.blastVictims << " blast victims");
        harness::Harness fresh;
        // Every row gets its own controller, so neither its queue nor a label still playing can
        // carry over from the row before.
        KillWindowsController& c = Make();
        c.CheckShotSniper(k.shotKills);
        std::vector<engine::GameObject*> victims;
        // The victims are bare objects without a Human, so none of them can pass for the escaping
        // target.
        for (int i = 0; i < k.blastVictims; ++i) victims.push_back(engine::GameObject::Create("victim"));
        c.CheckExplosiv(victims);
        std::vector<std::string> texts;
        for (const auto& [at, text] : Run(2)) texts.push_back(text);
        EXPECT_EQ(texts, k.shown);
    }
}

TEST_F(KillLabels, OnlyTheEscapingTargetCaughtAloneGoesToTheMoon) {
    KillWindowsController& c = Make();
    engine::GameObject* target = engine::GameObject::Create("target");
    // The target is inactive when the blast is checked, and its Human must still be recognised.
    target->SetActive(false);
    target->AddComponent<Human>()->humanBanditType = Human::HumanBanditType::target;
    engine::GameObject* bandit = engine::GameObject::Create("bandit");
    c.CheckExplosiv({target});
    EXPECT_EQ(c._queue.back().TextEvent, "BLOWN UP!") << "no escape zone";
    // Empties the queue and lets the label finish its turn. Otherwise the next back() could read
    // an old entry, or a repeat of the same kind could be dropped.
    Run(1);
    engine::GameObject::Create("Escape_Zone");
    c.CheckExplosiv({target});
    EXPECT_EQ(c._queue.back().TextEvent, "TO THE MOON!");
    Run(1);
    c.CheckExplosiv({target, bandit});
    // The second victim has no Human and still counts as company. The single entry shows that the
    // ordinary label replaces the moon label and is not added to it.
    ASSERT_EQ(c._queue.size(), 1u);
    EXPECT_EQ(c._queue.back().TextEvent, "BLOWN UP!");
}

TEST_F(KillLabels, ThePoolStartsWithTwoGrowsByOneAndTakesLabelsBackWhenTheirAnimationEnds) {
    KillWindowsController& c = Make();
    EXPECT_EQ(c._cache.size(), 2u);
    EXPECT_EQ(ActiveLabels(), 0);
    // Three different kinds are used because a repeat of a playing label would be dropped and the
    // pool would not run dry.
    for (Kind kind : {Kind::gotYa, Kind::doubleKill, Kind::blownUp}) c.SetParams(kind);
    // The starts fall near 0, 0.5 and 1.0 s, so at 1.1 s the third has begun and the first has not
    // yet ended.
    Run(1.1f);  // three labels started 0.5 s apart; the first lives 1.2 s
    EXPECT_EQ(ActiveLabels(), 3);
    EXPECT_EQ(c.transform()->children().size(), 3u) << "two from the start and one made when the pool ran dry";
    Run(1.5f);  // every "Kill_slot" animation has called AnimEnd
    EXPECT_EQ(ActiveLabels(), 0);
    // The extra label is kept after use, so the pool has grown from two to three.
    EXPECT_EQ(c._cache.size(), 3u);
}

TEST_F(KillLabels, SwitchedOffRemotelyNothingIsQueuedOrShown) {
    // Set before Make(), so the controller finds the switch already off when it starts.
    RemoteLabels(false);
    KillWindowsController& c = Make();
    c.CheckShotSniper(3);
    c.SetParams(Kind::gotYa);
    c.CheckExplosiv({engine::GameObject::Create("victim")});
    // Checked before any frame runs: the requests are refused on entry, not merely hidden later.
    EXPECT_TRUE(c._queue.empty());
    EXPECT_TRUE(Run(1).empty());
    EXPECT_EQ(ActiveLabels(), 0);
}

TEST_F(KillLabels, AKindWithoutARecordShowsNothingAndIsLoggedOnce) {
    engine::LogCapture log;
    KillWindowsController& c = Make();
    // Erasing moves the later records down by one place. Only requests for the erased kind and for
    // none follow, and both must find no record.
    c.AllKillAchiveData.erase(c.AllKillAchiveData.begin() + 4);  // gotYa's record
    c.SetParams(Kind::gotYa);
    // The second request for the same kind must not add a second warning, while none gets a
    // warning of its own: the limit is one for each kind.
    c.SetParams(Kind::gotYa);
    c.SetParams(Kind::none);
    EXPECT_TRUE(Run(1).empty());
    EXPECT_EQ(log.Count(engine::LogType::Warning, "no AllKillAchiveData record for kind 5"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "no AllKillAchiveData record for kind 0"), 1);
}

}  // namespace
