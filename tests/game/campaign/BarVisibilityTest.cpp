// Bar visibility: the first showing needs bar and head in sight, afterwards either keeps it; the
// first pass sets bars without animation; one actor every second frame; dead actors skipped; the
// rays leave out the people's layers and triggers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/campaign/EnemiesVisibilityManager.h"
#include "game/campaign/newEnemy/IEnemiesVisibility.h"
#include "tests/harness/Harness.h"

namespace {

// A person as the visibility manager sees it: a bar object and a head collider.
class Seen : public engine::Component, public IEnemiesVisibility {
public:
    engine::Ref<engine::GameObject> bar;
    engine::Ref<engine::Collider> head;
    bool dead = false;
    struct Call {
        bool v, withAnim;
    };
    std::vector<Call> calls;

    bool IsDeadF() const override { return dead; }
    engine::GameObject* GetHealthBar() override { return bar.get(); }
    engine::Collider* GetHead() override { return head.get(); }
    void SetBarActive(bool v, bool withAnim) override { calls.push_back({v, withAnim}); }
    [[nodiscard]] bool Shown() const { return !calls.empty() && calls.back().v; }
    static void Bind(engine::ClassInfo<Seen>&) {}
};

}  // namespace

ENGINE_REGISTER_CLASS(Seen)

namespace {

class BarVisibility : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Layers::SetName(9, "Human");
        engine::Layers::SetName(10, "ForNotBULLET");
        auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        cam->gameObject()->setTag("MainCamera");
        manager_ = engine::GameObject::Create("GameController")->AddComponent<EnemiesVisibilityManager>();
    }
    // A person 20 m ahead at x, its head at 1.7 m (on the "Human" layer) and its bar at 2.5 m.
    Seen* Person(float x) {
        engine::GameObject* body = engine::GameObject::Create("person");
        body->transform()->setPosition({x, 0, 20});
        body->setLayer(9);
        auto* seen = body->AddComponent<Seen>();
        engine::GameObject* head = engine::GameObject::Create("head", body->transform());
        head->setLayer(9);
        head->transform()->setLocalPosition({0, 1.7f, 0});
        auto* sphere = head->AddComponent<engine::SphereCollider>();
        sphere->setRadius(0.15f);
        seen->head = sphere;
        seen->bar = engine::GameObject::Create("bar");
        seen->bar->transform()->setPosition({x, 2.5f, 20});
        people_.emplace_back(seen);
        return seen;
    }
    // A thin wall at z = 15 over the heights [low, high] in front of x = 0.
    engine::GameObject* Wall(float low, float high, int layer = 0, bool trigger = false) {
        engine::GameObject* wall = engine::GameObject::Create("wall");
        wall->setLayer(layer);
        // The sight lines to heights 1.7 and 2.5 at 20 m cross z = 15 at three quarters of them.
        wall->transform()->setPosition({0, (low + high) * 0.75f / 2, 15});
        auto* box = wall->AddComponent<engine::BoxCollider>();
        box->setSize({1, (high - low) * 0.75f, 0.1f});
        box->setIsTrigger(trigger);
        return wall;
    }
    void Init() {
        std::vector<engine::Ref<IEnemiesVisibility>> list(people_.begin(), people_.end());
        manager_->Init(list);
    }
    bool Check(Seen* s) { return manager_->CheckVisibility(*s, true); }

    harness::Harness harness_;
    EnemiesVisibilityManager* manager_ = nullptr;
    std::vector<engine::Ref<Seen>> people_;
};

TEST_F(BarVisibility, BehindAWallTheBarWaitsForBarAndHeadThenTheHeadAloneKeepsIt) {
    Seen* s = Person(0);
    engine::GameObject* overBar = Wall(2.3f, 2.7f);  // the head peeks out under it
    Init();
    ASSERT_EQ(s->calls.size(), 1u);
    EXPECT_FALSE(s->calls[0].v);
    EXPECT_FALSE(s->calls[0].withAnim) << "the first pass sets bars at once";
    EXPECT_FALSE(manager_->isShownOnceDict[s]);
    EXPECT_FALSE(Check(s));

    engine::Object::DestroyImmediate(overBar);
    engine::GameObject* overHead = Wall(1.5f, 1.9f);  // now the bar is free and the head hidden
    EXPECT_FALSE(Check(s)) << "never shown: both are needed";

    engine::Object::DestroyImmediate(overHead);
    EXPECT_TRUE(Check(s));
    manager_->isShownOnceDict[s] = true;
    EXPECT_TRUE(s->calls.back().withAnim) << "the periodic tests animate";

    Wall(2.3f, 2.7f);
    EXPECT_TRUE(Check(s)) << "shown once: the head alone keeps it";
    Wall(1.5f, 1.9f);
    EXPECT_FALSE(Check(s));
}

TEST_F(BarVisibility, ABarInSightAtTheStartIsShownAtOnceAndCountsAsShown) {
    Seen* s = Person(0);
    Wall(2.3f, 2.7f, 9);        // on the "Human" layer: not in the mask
    Wall(1.5f, 1.9f, 0, true);  // a trigger: ignored
    Init();
    ASSERT_EQ(s->calls.size(), 1u);
    EXPECT_TRUE(s->calls[0].v);
    EXPECT_FALSE(s->calls[0].withAnim);
    EXPECT_TRUE(manager_->isShownOnceDict[s]);
}

TEST_F(BarVisibility, OneActorEverySecondFrameAndTheDeadAreSkipped) {
    for (int i = 0; i < 3; ++i) Person(static_cast<float>(i * 3));
    people_[1]->dead = true;
    Init();
    EXPECT_TRUE(people_[1]->calls.empty()) << "a dead actor's bar is not touched";
    harness_.StepFrames(12);  // six tests: each actor twice
    for (int i : {0, 2}) EXPECT_EQ(people_[static_cast<std::size_t>(i)]->calls.size(), 3u) << i;
    EXPECT_TRUE(people_[1]->calls.empty());
    EXPECT_EQ(manager_->currentIndex, 0);
}

}  // namespace
