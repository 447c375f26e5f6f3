#include "CoreFixture.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace coretest;

namespace {

class Wave : public Component {
public:
    std::vector<std::string> calls;
    void TurnOnPack() { calls.push_back("TurnOnPack@" + std::to_string(Time::frameCount())); }
    void GoToCoverDelay() { calls.push_back("GoToCoverDelay@" + std::to_string(Time::frameCount())); }
    void Damage(int v) { calls.push_back("Damage " + std::to_string(v)); }
    void Speed(float v) { calls.push_back("Speed " + std::to_string(static_cast<int>(v * 10))); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }
    void Hit(GameObject* g) { calls.push_back(std::string("Hit ") + (g ? g->name() : "none")); }
    static void Bind(ClassInfo<Wave>& c) {
        c.Method("TurnOnPack", &Wave::TurnOnPack)
            .Method("GoToCoverDelay", &Wave::GoToCoverDelay)
            .Method("Damage", &Wave::Damage)
            .Method("Speed", &Wave::Speed)
            .Method("Say", &Wave::Say)
            .Method("Hit", &Wave::Hit);
    }
};

class InvokeTest : public CoreTest {
protected:
    Wave* wave = nullptr;
    void SetUp() override {
        CoreTest::SetUp();
        wave = GameObject::Create("wave")->AddComponent<Wave>();
    }
};

}  // namespace

TEST_F(InvokeTest, DelayedCallRunsOnGameTime) {
    wave->Invoke("TurnOnPack", 0.5f);
    EXPECT_TRUE(wave->IsInvoking("TurnOnPack"));
    EXPECT_FALSE(wave->IsInvoking("GoToCoverDelay"));
    Frames(40);
    EXPECT_EQ(wave->calls, (std::vector<std::string>{"TurnOnPack@30"}));
    EXPECT_FALSE(wave->IsInvoking());
}

TEST_F(InvokeTest, CancelledBeforeItFires) {
    // Pressing again restarts the cover delay: cancel, then schedule anew.
    wave->Invoke("GoToCoverDelay", 0.25f);
    Frames(10);
    wave->CancelInvoke("GoToCoverDelay");
    EXPECT_FALSE(wave->IsInvoking("GoToCoverDelay"));
    wave->Invoke("GoToCoverDelay", 0.25f);
    wave->Invoke("TurnOnPack", 0.1f);
    Frames(10);
    wave->CancelInvoke();
    Frames(60);
    EXPECT_EQ(wave->calls, (std::vector<std::string>{"TurnOnPack@16"}));
    EXPECT_EQ(World::pending().delayedCalls, 0);
}

TEST_F(InvokeTest, RepeatingCalls) {
    wave->InvokeRepeating("TurnOnPack", 0.1f, 0.1f);
    Frames(31);  // 0.1, 0.2, 0.3, 0.4, 0.5 s
    EXPECT_EQ(wave->calls.size(), 5u);
    EXPECT_TRUE(wave->IsInvoking("TurnOnPack"));
    wave->CancelInvoke("TurnOnPack");
    Frames(30);
    EXPECT_EQ(wave->calls.size(), 5u);
}

TEST_F(InvokeTest, DroppedWithTheComponent) {
    wave->Invoke("TurnOnPack", 0.1f);
    wave->InvokeRepeating("GoToCoverDelay", 0.1f, 0.1f);
    Object::Destroy(wave);
    Frames(30);
    EXPECT_EQ(World::pending().delayedCalls, 0);
}

TEST_F(InvokeTest, UnknownMethodIsLoggedOnceAndNothingRuns) {
    LogCapture log;
    wave->Invoke("NoSuchMethod", 0.1f);
    wave->Invoke("NoSuchMethod", 0.2f);
    Frames(30);
    EXPECT_EQ(log.Count(LogType::Error, "NoSuchMethod"), 1);
    EXPECT_FALSE(wave->IsInvoking());
}

TEST_F(InvokeTest, MessagesByNameWithArguments) {
    GameObject* target = GameObject::Create("target");
    struct Case {
        const char* method;
        MethodArg arg;
        const char* call;
    };
    const Case cases[] = {
        {"Damage", MethodArg(25), "Damage 25"},
        {"Damage", MethodArg(2.9f), "Damage 2"},  // truncates toward zero
        {"Damage", MethodArg{}, "Damage 0"},
        {"Speed", MethodArg(1.5f), "Speed 15"},
        {"Say", MethodArg(std::string("hi")), "Say hi"},
        {"Hit", MethodArg(static_cast<Object*>(target)), "Hit target"},
        {"Hit", MethodArg(static_cast<Object*>(wave)), "Hit none"},  // not a GameObject
    };
    for (const Case& c : cases) {
        wave->calls.clear();
        wave->SendMessage(c.method, c.arg);
        EXPECT_EQ(wave->calls, (std::vector<std::string>{c.call})) << c.method;
    }

    LogCapture log;
    wave->gameObject()->SendMessage("Nobody");
    wave->gameObject()->SendMessage("Nobody", SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(log.Count(LogType::Error, "Nobody"), 1);
    EXPECT_TRUE(wave->CallMethod("TurnOnPack"));
    EXPECT_FALSE(wave->CallMethod("Nobody"));
}
