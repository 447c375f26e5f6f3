#include "CoreFixture.h"
#include "engine/core/Event.h"

using namespace engine;
using namespace coretest;

namespace {

using EventTest = CoreTest;

class Listener : public Component {
public:
    int hits = 0;
    Event<>* source = nullptr;
    void OnAlarm() { ++hits; }
    void OnAlarmOnce() {
        ++hits;
        source->Remove(this, &Listener::OnAlarmOnce);
    }
};

}  // namespace

TEST_F(EventTest, HandlerUnsubscribesDuringRaise) {
    Event<> alarm;
    std::vector<std::string> order;
    Event<>::Token self = 0;
    alarm.Add([&] { order.push_back("a"); });
    self = alarm.Add([&] {
        order.push_back("b");
        alarm.Remove(self);
    });
    alarm.Add([&] { order.push_back("c"); });
    alarm.Invoke();
    alarm.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "a", "c"}));
}

TEST_F(EventTest, SnapshotSemantics) {
    Event<int> e;
    std::vector<int> seen;
    Event<int>::Token second = 0;
    e.Add([&](int v) {
        seen.push_back(v);
        e.Remove(second);                                // the snapshot still calls it this time
        e.Add([&](int w) { seen.push_back(100 + w); });  // waits for the next raise
    });
    second = e.Add([&](int v) { seen.push_back(10 + v); });
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 11}));
    seen.clear();
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 102}));
}

TEST_F(EventTest, RemoveDropsTheLastMatchingEntry) {
    Listener* l = GameObject::Create("l")->AddComponent<Listener>();
    Event<> e;
    e.Add(l, &Listener::OnAlarm);
    e.Add(l, &Listener::OnAlarm);  // duplicates allowed
    e.Invoke();
    EXPECT_EQ(l->hits, 2);
    EXPECT_TRUE(e.Remove(l, &Listener::OnAlarm));
    e.Invoke();
    EXPECT_EQ(l->hits, 3);
    EXPECT_TRUE(e.Remove(l, &Listener::OnAlarm));
    EXPECT_FALSE(e.Remove(l, &Listener::OnAlarm));
    EXPECT_TRUE(e.empty());

    l->source = &e;
    e.Add(l, &Listener::OnAlarmOnce);
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(l->hits, 4);
}

TEST_F(EventTest, DestroyedSubscribersAreSkipped) {
    Listener* a = GameObject::Create("a")->AddComponent<Listener>();
    Listener* b = GameObject::Create("b")->AddComponent<Listener>();
    Event<> e;
    e.Add(a, &Listener::OnAlarm);
    e.Add(b, &Listener::OnAlarm);
    Object::DestroyImmediate(a->gameObject());
    e.Invoke();  // would touch freed memory without the liveness check
    EXPECT_EQ(b->hits, 1);
}
