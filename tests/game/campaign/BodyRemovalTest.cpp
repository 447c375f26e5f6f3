// Body removal: one start per frame once due, the winning kill's objects left, None, the Fall and
// Scale moves, objects destroyed while they wait, and keys late in a long level.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/campaign/EnemyHideManager.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "tests/harness/Harness.h"
#include "tests/harness/MathExpect.h"

namespace {

using Type = EnemyHideManager::HideEnemyTypes;

// Each test calls Make once, then Body for every object it queues. The bone's kinematic flag, the
// body's position or its parent then tells whether a removal has begun.
class BodyRemoval : public ::testing::Test {
protected:
    // Call it before AddObject: the type is set before the one frame that runs Start.
    EnemyHideManager& Make(Type type) {
        gc_ = engine::GameObject::Create("GameController")->AddComponent<GameController>();
        manager_ = engine::GameObject::Create("EnemyHideManager")->AddComponent<EnemyHideManager>();
        manager_->hideEnemyType = type;
        harness_.StepFrames(1);  // Start: the locator and the controller
        return *manager_;
    }
    // A body with a rigid body on a child and a box collider, standing at `at`.
    engine::GameObject* Body(engine::Vector3 at) {
        engine::GameObject* body = engine::GameObject::Create("body");
        body->transform()->setPosition(at);
        engine::GameObject* bone = engine::GameObject::Create("bone", body->transform());
        // The first test reads this body's kinematic flag as the sign that a removal has started.
        bone->AddComponent<engine::Rigidbody>();
        bone->SetActive(false);  // inactive bodies are made kinematic too
        auto* box = body->AddComponent<engine::BoxCollider>();
        // The collider's centre lies one unit above the root, so a pivot placed at the root by
        // mistake would show.
        box->setCenter({0, 1, 0});
        return body;
    }

    harness::Harness harness_;
    GameController* gc_ = nullptr;
    EnemyHideManager* manager_ = nullptr;
};

TEST_F(BodyRemoval, FiveBodiesOfOneFrameStartOnFiveConsecutiveFramesOnceDue) {
    EnemyHideManager& m = Make(Type::Fall);
    EXPECT_EQ(EntitiesLocator::Instance()->enemyHideManager.get(), &m);
    std::vector<engine::GameObject*> bodies;
    for (int i = 0; i < 5; ++i) {
        bodies.push_back(Body({static_cast<float>(i), 0, 0}));
        m.AddObject(bodies.back());
    }
    m.AddObject(bodies[0]);  // already queued
    ASSERT_EQ(m.hideObjects.size(), 5u);
    // Negative means no key seen yet, so the first entry has nothing to be compared with.
    float previous = -1;
    for (const auto& [key, obj] : m.hideObjects) {
        if (previous >= 0) {
            // The tolerance is 2% of the spacing, which leaves room for float rounding in the
            // keys.
            EXPECT_NEAR(key - previous, 0.0001f, 2e-6f);
        }
        previous = key;
    }
    // -1 marks a body not yet started. At 60 frames a second, 80 frames cover the one-second wait
    // and five starts, and end before a body started at frame 60 has finished its one-second sink.
    std::vector<int> startFrame(5, -1);
    for (int frame = 1; frame <= 80; ++frame) {
        harness_.StepFrames(1);
        for (int i = 0; i < 5; ++i)
            if (startFrame[i] < 0 &&
                bodies[i]->transform()->GetChild(0)->gameObject()->GetComponent<engine::Rigidbody>()->isKinematic())
                startFrame[i] = frame;
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(startFrame[i], 60) << "not before one second";
        if (i > 0) {
            // If body 0 starts at frame 61, body 4 must start at 65; two starts in one frame or a
            // skipped frame both fail.
            EXPECT_EQ(startFrame[i], startFrame[i - 1] + 1) << "body " << i;
        }
    }
    harness_.StepSeconds(1.2f);  // each sinks 10 units over a second and is destroyed
    EXPECT_EQ(engine::GameObject::Find("body"), nullptr);
}

TEST_F(BodyRemoval, TheWinningKillsObjectsStayAndNoneRemovesNothing) {
    EnemyHideManager& m = Make(Type::Fall);
    gc_->TargetDead() = true;  // the level's last counted death: counters complete
    EXPECT_FALSE(m.CanAdd());
    m.AddObject(Body({}));
    EXPECT_TRUE(m.hideObjects.empty());
    // Without this reset the None half would find the queue empty because of CanAdd, whatever the
    // type does.
    gc_->TargetDead() = false;
    EXPECT_TRUE(m.CanAdd());

    m.hideEnemyType = Type::None;
    engine::GameObject* body = Body({0, 0, 5});
    m.AddObject(body);
    // Three times the one-second wait, so a removal that did begin would have moved the body by
    // now.
    harness_.StepSeconds(3);
    EXPECT_EQ(m.hideObjects.size(), 1u) << "queued, never removed";
    harness::ExpectNear(body->transform()->position(), {0, 0, 5});
}

TEST_F(BodyRemoval, FallSinksTenUnitsAndScaleShrinksAboutTheBoundsCentre) {
    EnemyHideManager& m = Make(Type::Fall);
    engine::GameObject* sinking = Body({0, 2, 0});
    // The raw pointer can't tell that its object is gone; the Ref turns false once it is
    // destroyed.
    const engine::Ref<engine::GameObject> sunk = sinking;
    m.AddObject(sinking);
    harness_.StepSeconds(1.5f);  // due at 1 s, half way down at 1.5 s
    const float y = sinking->transform()->position().y;
    // From y = 2 a full sink ends at -8, so a value strictly between shows a move begun and not
    // finished.
    EXPECT_LT(y, 2);
    EXPECT_GT(y, -8);
    harness_.StepSeconds(0.6f);
    EXPECT_FALSE(sunk) << "destroyed at the end of the move";

    m.hideEnemyType = Type::Scale;
    engine::GameObject* parent = engine::GameObject::Create("Level_stuff");
    engine::GameObject* shrinking = Body({3, 0, 0});
    // With a parent of its own, the body shows that the pivot is inserted between the two and not
    // left at the scene's root.
    shrinking->transform()->SetParent(parent->transform(), true);
    engine::Ref<engine::GameObject> kept = shrinking;
    m.AddObject(shrinking);
    // About 0.1 s into the shrink: the scale is already below 1, while the body and its pivot
    // still exist to be read.
    harness_.StepSeconds(1.1f);
    engine::Transform* pivot = shrinking->transform()->parent();
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->gameObject()->name(), "HidePivot");
    EXPECT_EQ(pivot->parent(), parent->transform());
    harness::ExpectNear(pivot->position(), {3, 1, 0}, 1e-4f);  // the collider's centre
    EXPECT_LT(pivot->localScale().x, 1);
    harness_.StepSeconds(1);
    EXPECT_FALSE(kept) << "the pivot is destroyed with its contents";
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(BodyRemoval, AnObjectDestroyedWhileWaitingLeavesTheQueueAtItsTurn) {
    EnemyHideManager& m = Make(Type::Scale);
    engine::GameObject* gone = Body({});
    engine::GameObject* next = Body({1, 0, 0});
    m.AddObject(gone);
    m.AddObject(next);
    // It was added first, so its turn comes before the other's; a dead entry that stayed would
    // hold up the queue.
    engine::Object::Destroy(gone);
    harness_.StepSeconds(1.05f);
    EXPECT_TRUE(m.hideObjects.empty());
    // Body creates its object without a parent, so a parent here can only come from the Scale
    // removal.
    EXPECT_NE(next->transform()->parent(), nullptr) << "the next one has started its removal";
}

TEST_F(BodyRemoval, KeysStayDistinctLateInALongLevel) {
    // None removes nothing, so the final count depends on the keys alone.
    EnemyHideManager& m = Make(Type::None);
    engine::Time::setMaximumDeltaTime(10);
    engine::Time::setTimeScale(120);  // two game seconds a frame
    // 1100 frames of two seconds give about 2200 s. Floats there are about 0.00024 apart, so 2200
    // + 0.0001 rounds back to 2200, and keys spaced by that sum alone would collide.
    harness_.StepFrames(1100);        // past 2048 s, where 0.0001 is below one float step
    // Guards the premise: if the long frames were cut short, the clock would stay where 0.0001
    // still separates keys and the test would prove nothing.
    ASSERT_GT(engine::Time::time(), 2100);
    for (int i = 0; i < 4; ++i) m.AddObject(Body({}));
    m.AddObject(Body({}));
    EXPECT_EQ(m.hideObjects.size(), 5u);
}

}  // namespace
