#include <algorithm>
#include <functional>

#include "CoreFixture.h"
#include "engine/core/FindLoaded.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReferenceError.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/content/SceneManager.h"

using namespace engine;
using namespace coretest;

namespace {

std::vector<std::string> TakeJournal() {
    std::vector<std::string> j;
    j.swap(Journal());
    return j;
}

// The journal without fixed steps (their count per frame depends on the step length).
std::vector<std::string> TakeFrameJournal() {
    std::vector<std::string> j = TakeJournal();
    std::erase_if(j, [](const std::string& e) { return e.ends_with(".FixedUpdate"); });
    return j;
}

/// Runs a hook in Update (so tests can act in the middle of a frame).
class OnUpdate : public Component {
public:
    std::function<void(OnUpdate&)> fn;
    void Update() override {
        if (fn) fn(*this);
    }
};

class LifecycleTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Journal().clear();
    }
};

}  // namespace

TEST_F(LifecycleTest, CallbackOrderOverTheFirstFrames) {
    Time::setFixedDeltaTime(kFrame);  // exactly one fixed step per frame
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.Awake", "A.OnEnable"}));

    World::Step(kFrame);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
    World::Step(kFrame);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));

    Object::Destroy(a);
    World::Step(kFrame);
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentsRunInCreationOrder) {
    for (const char* n : {"first", "second", "third"}) GameObject::Create(n)->AddComponent<Recorder>();
    TakeJournal();
    World::Step(kFrame);
    std::vector<std::string> updates;
    for (const auto& e : TakeJournal()) {
        if (e.ends_with(".Update")) updates.push_back(e);
    }
    EXPECT_EQ(updates, (std::vector<std::string>{"first.Update", "second.Update", "third.Update"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsUpdate) {
    GameObject* host = GameObject::Create("host");
    auto* spawner = host->AddComponent<OnUpdate>();
    spawner->fn = [](OnUpdate& self) {
        GameObject::Create("late")->AddComponent<Recorder>();
        self.fn = nullptr;
    };
    World::Step(kFrame);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    World::Step(kFrame);
    EXPECT_EQ(TakeFrameJournal(), (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    GameObject* go = GameObject::Create("G");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    World::Step(kFrame);
    EXPECT_TRUE(TakeJournal().empty());

    go->SetActive(true);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"G.Awake", "G.OnEnable"}));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"G.OnDisable", "G.OnEnable"}));

    r->setEnabled(false);
    World::Step(kFrame);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"G.OnDisable"}));  // disabled: no Start, no Update
    r->setEnabled(true);
    World::Step(kFrame);
    EXPECT_EQ(TakeFrameJournal(), (std::vector<std::string>{"G.OnEnable", "G.Start", "G.Update", "G.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndOwnFlagIsKept) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>();
    TakeJournal();
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"C.OnDisable"}));
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"C.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndRefTurnsFalse) {
    GameObject* go = GameObject::Create("victim");
    GameObject* child = GameObject::Create("child", go->transform());
    Ref<GameObject> ref = go;
    Ref<GameObject> childRef = child;
    Ref<Recorder> comp = go->AddComponent<Recorder>();

    bool seenDuringFrame = false;
    GameObject::Create("killer")->AddComponent<OnUpdate>()->fn = [&](OnUpdate& self) {
        Object::Destroy(ref.get());
        seenDuringFrame = static_cast<bool>(ref) && GameObject::Find("victim") != nullptr;
        self.fn = nullptr;
    };
    World::Step(kFrame);
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(comp);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateAndComponentDestroy) {
    GameObject* go = GameObject::Create("G");
    Ref<Recorder> r = go->AddComponent<Recorder>();
    TakeJournal();
    Object::Destroy(r.get());
    EXPECT_TRUE(r);
    World::Step(kFrame);
    EXPECT_FALSE(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"G.Start", "G.Update", "G.LateUpdate", "G.OnDisable", "G.OnDestroy"}));

    Ref<GameObject> g = go;
    Object::DestroyImmediate(go);
    EXPECT_FALSE(g);

    // A Transform cannot go on its own.
    GameObject* keep = GameObject::Create("keep");
    Object::DestroyImmediate(keep->transform());
    EXPECT_NE(keep->transform(), nullptr);
}

TEST_F(LifecycleTest, EarlierOfTwoDelayedDestroysWins) {
    struct Case {
        float first, second;
        int framesAlive;  // frames after which it is gone (60 fps)
    };
    for (const Case c : {Case{2.0f, 1.0f, 60}, Case{1.0f, 2.0f, 60}, Case{1.5f, 0.0f, 1}}) {
        World::Reset();
        GameObject* go = GameObject::Create("fx");
        Ref<GameObject> ref = go;
        Object::Destroy(go, c.first);
        Object::Destroy(go, c.second);
        int frames = 0;
        while (ref && frames < 500) {
            World::Step(kFrame);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesAlive) << c.first << " then " << c.second;
    }
}

TEST_F(LifecycleTest, DelayedDestroyRunsOnGameTime) {
    GameObject* go = GameObject::Create("fx");
    Ref<GameObject> ref = go;
    Object::Destroy(go, 1.0f);
    Time::setTimeScale(0);
    Frames(120);
    EXPECT_TRUE(ref);
    Time::setTimeScale(0.5f);
    Frames(110);
    EXPECT_TRUE(ref);
    Frames(11);
    EXPECT_FALSE(ref);
}

namespace {
// The game keeps singletons in static fields; they must read as absent once their object is gone.
struct Registry {
    static inline Ref<Recorder> instance;
};
}  // namespace

TEST_F(LifecycleTest, StaleRefInStaticFieldReadsAsAbsentAcrossReset) {
    Registry::instance = GameObject::Create("service")->AddComponent<Recorder>();
    ASSERT_TRUE(Registry::instance);
    World::ActivateScene(std::make_unique<Scene>("level_2", 2));
    EXPECT_FALSE(Registry::instance);
    EXPECT_EQ(Registry::instance.get(), nullptr);

    Registry::instance = GameObject::Create("service")->AddComponent<Recorder>();
    World::Reset();
    EXPECT_FALSE(Registry::instance);
    Registry::instance.reset();
}

TEST_F(LifecycleTest, SceneActivationKeepsPersistentObjectsOnly) {
    GameObject* keep = GameObject::Create("keep");
    keep->AddComponent<Recorder>();
    GameObject* keepChild = GameObject::Create("keepChild", keep->transform());
    GameObject* gone = GameObject::Create("gone");
    gone->AddComponent<Recorder>();
    Object::DontDestroyOnLoad(keepChild);  // moves the whole root
    Ref<GameObject> keepRef = keep, goneRef = gone;
    World::Step(kFrame);
    TakeJournal();

    auto next = std::make_unique<Scene>("level_1", 1);
    GameObject* fresh = GameObject::Create("fresh", next.get());
    fresh->AddComponent<Recorder>();
    EXPECT_TRUE(TakeJournal().empty());  // off-line scene: no callbacks yet

    Scene* active = World::ActivateScene(std::move(next));
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"gone.OnDisable", "gone.OnDestroy", "fresh.Awake", "fresh.OnEnable"}));
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(active->name(), "level_1");
    EXPECT_EQ(active->buildIndex(), 1);
    EXPECT_EQ(keep->scene(), World::persistentScene());
    EXPECT_EQ(GameObject::Find("keep/keepChild"), keepChild);
    EXPECT_EQ(GameObject::Find("fresh"), fresh);

    World::Step(kFrame);
    std::vector<std::string> updates;
    for (const auto& e : TakeJournal()) {
        if (e.ends_with(".Update")) updates.push_back(e);
    }
    EXPECT_EQ(updates, (std::vector<std::string>{"keep.Update", "fresh.Update"}));  // creation order
}

TEST_F(LifecycleTest, TemplatesAndOfflineScenesAreNeitherFoundNorCalled) {
    GameObject* tmpl = GameObject::Create("enemy", World::templates());
    tmpl->AddComponent<Recorder>();
    World::Step(kFrame);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(GameObject::Find("enemy"), nullptr);
    EXPECT_TRUE(Object::FindObjectsOfType<Recorder>(true).empty());
}

TEST_F(LifecycleTest, FindingByNamePathTagAndType) {
    GameObject* stuff = GameObject::Create("Level_stuff");
    GameObject* human = GameObject::Create("human", stuff->transform());
    GameObject* hidden = GameObject::Create("hidden", stuff->transform());
    hidden->SetActive(false);
    human->setTag("Player");
    hidden->setTag("Player");
    auto* r1 = human->AddComponent<Recorder>();
    auto* r2 = hidden->AddComponent<Recorder>();

    EXPECT_EQ(GameObject::Find("Level_stuff/human"), human);
    EXPECT_EQ(GameObject::Find("/Level_stuff/human"), human);
    EXPECT_EQ(GameObject::Find("/human"), nullptr);  // anchored: not a root
    EXPECT_EQ(GameObject::Find("human"), human);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);  // inactive objects are not found by name
    EXPECT_EQ(stuff->transform()->Find("hidden")->gameObject(), hidden);
    EXPECT_EQ(GameObject::FindWithTag("Player"), human);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);

    EXPECT_EQ(Object::FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{r1}));
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>(true), (std::vector<Recorder*>{r1, r2}));
    // The per-frame finder answers the same, for a class and for a base of many, asked twice
    // (the second time from what it learnt of each class).
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(FindLoadedOfType<Recorder>(), Object::FindObjectsOfType<Recorder>());
        EXPECT_EQ(FindLoadedOfType<Recorder>(true), Object::FindObjectsOfType<Recorder>(true));
        EXPECT_EQ(FindLoadedOfType<Component>(true), Object::FindObjectsOfType<Component>(true));
    }
    EXPECT_EQ(stuff->GetComponentInChildren<Recorder>(), r1);
    EXPECT_EQ(stuff->GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(human->GetComponentInParent<Transform>(), human->transform());

    human->setTag("Untagged");  // tags follow run-time changes
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
}

namespace {
struct ITarget {
    virtual ~ITarget() = default;
    [[nodiscard]] virtual int Points() const = 0;
};
class Target : public Component, public ITarget {
public:
    int Points() const override { return 7; }
};
}  // namespace

TEST_F(LifecycleTest, InterfacesThroughGetComponentInParentAndRef) {
    GameObject* root = GameObject::Create("trap");
    GameObject* mid = GameObject::Create("mid", root->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    auto* t = root->AddComponent<Target>();
    ITarget* found = leaf->GetComponentInParent<ITarget>();
    ASSERT_EQ(found, static_cast<ITarget*>(t));
    Ref<ITarget> ref = found;
    EXPECT_EQ(ref->Points(), 7);
    EXPECT_TRUE(ref == t);
    Ref<Target> asTarget = ref.As<Target>();
    EXPECT_EQ(asTarget.get(), t);
    Object::DestroyImmediate(root);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(asTarget);
    EXPECT_TRUE(ref == asTarget);  // both absent
}

TEST_F(LifecycleTest, ApplicationMessagesReachAwakeComponents) {
    GameObject::Create("a")->AddComponent<Recorder>();
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    off->AddComponent<Recorder>();
    TakeJournal();
    World::SendApplicationPause(true);
    World::SendApplicationPause(false);
    World::SendApplicationQuit();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"a.Pause", "a.Resume", "a.Quit"}));
}

TEST_F(LifecycleTest, DestroyingDuringCallbacksIsSafe) {
    // OnDestroy that destroys a sibling immediately, and Awake that destroys its own object.
    class Greedy : public Component {
    public:
        Ref<GameObject> other;
        void OnDestroy() override { Object::DestroyImmediate(other.get()); }
    };
    class SelfDestruct : public Component {
    public:
        void Awake() override { Object::DestroyImmediate(gameObject()); }
    };
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Recorder>();
    a->AddComponent<Greedy>()->other = b;
    Ref<GameObject> rb = b;
    Object::DestroyImmediate(a);
    EXPECT_FALSE(rb);

    GameObject* c = GameObject::Create("c");
    Ref<GameObject> rc = c;
    EXPECT_EQ(c->AddComponent<SelfDestruct>(), nullptr);
    EXPECT_FALSE(rc);
    World::Step(kFrame);
}

TEST_F(LifecycleTest, TemplatesAreNotDestroyedByGameCode) {
    GameObject* tmpl = GameObject::Create("prefab", World::templates());
    Ref<GameObject> ref = tmpl;
    LogCapture log;
    Object::Destroy(tmpl);
    World::Step(kFrame);
    EXPECT_TRUE(ref);
    EXPECT_EQ(log.Count(LogType::Error, "template"), 1);
}

namespace {
// The "first one wins" service: every scene carries one, the first kept copy stays.
class KeptManager : public Recorder {
public:
    static inline Ref<KeptManager> instance;
    void Awake() override {
        Recorder::Awake();
        if (instance && instance.get() != this) {
            Object::Destroy(gameObject());
            return;
        }
        instance = this;
        Object::DontDestroyOnLoad(gameObject());
    }
};

std::unique_ptr<Scene> SceneWithManager(const std::string& scene, const std::string& manager) {
    auto s = std::make_unique<Scene>(scene);
    GameObject::Create(manager, s.get())->AddComponent<KeptManager>();
    return s;
}
ENGINE_REGISTER_CLASS(KeptManager)
}  // namespace

TEST_F(LifecycleTest, KeptManagerDestroysItsLaterCopyBeforeTheCopyRuns) {
    Time::setFixedDeltaTime(kFrame);
    for (bool inFrame : {false, true}) {
        World::Reset();
        KeptManager::instance = nullptr;
        World::ActivateScene(SceneWithManager("first", "manager"));
        Frames(1);
        TakeJournal();

        // Outside a frame (a test, a tool), or a scene load activating in the frame's last phase.
        if (inFrame) {
            ASSERT_TRUE(SceneManager::LoadSceneFromText(
                R"({"objects": [{"name": "copy", "components": [{"type": "KeptManager"}]}]})", "second"));
            bool found = true;
            const auto token =
                SceneManager::sceneLoaded().Add([&found](Scene*) { found = GameObject::Find("copy") != nullptr; });
            Frames(1);
            SceneManager::sceneLoaded().Remove(token);
            EXPECT_EQ(World::activeScene()->name(), "second");
            EXPECT_FALSE(found);
        } else {
            World::ActivateScene(SceneWithManager("second", "copy"));
        }
        EXPECT_EQ(GameObject::Find("copy"), nullptr) << inFrame;
        EXPECT_EQ(Object::FindObjectsOfType<KeptManager>(true).size(), 1u) << inFrame;
        Frames(2);
        std::vector<std::string> copyCalls;
        for (const auto& e : TakeJournal()) {
            if (e.starts_with("copy.")) copyCalls.push_back(e);
        }
        EXPECT_EQ(copyCalls,
                  (std::vector<std::string>{"copy.Awake", "copy.OnEnable", "copy.OnDisable", "copy.OnDestroy"}))
            << inFrame;
        EXPECT_EQ(KeptManager::instance->name(), "manager");
    }
    KeptManager::instance = nullptr;
}

namespace {
class OrderProbe : public Component {
public:
    static inline std::vector<int>* seen = nullptr;
    int id = 0;
    void Update() override { seen->push_back(id); }
};
}  // namespace

TEST_F(LifecycleTest, ReenabledComponentsKeepTheirPlaceInTheFrame) {
    std::vector<int> seen;
    OrderProbe::seen = &seen;
    std::vector<OrderProbe*> probes;
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("p" + std::to_string(i));
        if (i % 5 == 0) go->SetActive(false);  // never started until activated
        probes.push_back(go->AddComponent<OrderProbe>());
        probes.back()->id = i;
    }
    auto expectAscending = [&](std::size_t count, const char* when) {
        Frames(1);
        EXPECT_EQ(seen.size(), count) << when;
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << when;
        seen.clear();
    };
    expectAscending(160, "first frame");
    // Off and on again in reverse order, few (slots kept) and many (lists rebuilt) at a time.
    for (int step : {50, 2}) {
        for (int i = 0; i < 200; i += step) probes[static_cast<std::size_t>(i)]->setEnabled(false);
        for (int i = 199; i >= 0; --i) {
            if (i % step == 0) probes[static_cast<std::size_t>(i)]->setEnabled(true);
        }
        expectAscending(160, "after toggles");
    }
    for (int i = 0; i < 200; i += 5) probes[static_cast<std::size_t>(i)]->gameObject()->SetActive(true);
    expectAscending(200, "after activation");
    for (int i = 0; i < 200; i += 3) probes[static_cast<std::size_t>(i)]->gameObject()->SetActive(false);
    expectAscending(133, "after deactivation");
    OrderProbe::seen = nullptr;
}

namespace {
class UpdateOnly : public Component {
public:
    void Update() override {}
};
class AddsLate : public UpdateOnly {
public:
    void LateUpdate() override {}
};
class Hidden : public Component {
    void FixedUpdate() override {}
};
class Quiet : public Component {
public:
    void Awake() override {}
};
}  // namespace

TEST_F(LifecycleTest, FrameCallbacksAreKnownPerClass) {
    struct Case {
        const ClassInfoBase& info;
        unsigned mask;  // FixedUpdate 1, Update 2, LateUpdate 4
    };
    for (const Case& c : {Case{EnsureRegistered<UpdateOnly>(), 2u}, Case{EnsureRegistered<AddsLate>(), 6u},
                          Case{EnsureRegistered<Hidden>(), 1u}, Case{EnsureRegistered<Quiet>(), 0u},
                          Case{EnsureRegistered<Recorder>(), 7u}}) {
        EXPECT_EQ(c.info.frameCallbacks(), c.mask) << c.info.name();
    }
}

TEST_F(LifecycleTest, UsingAHandleWhoseTargetIsGoneIsAClearError) {
    Ref<Recorder> r = GameObject::Create("gone")->AddComponent<Recorder>();
    Object::DestroyImmediate(r->gameObject());
    EXPECT_EQ(r.get(), nullptr);
    for (const Ref<Recorder>& handle : {r, Ref<Recorder>()}) {
        try {
            (void)handle->label;
            ADD_FAILURE() << "no error";
        } catch (const MissingReferenceError& e) {
            EXPECT_NE(std::string(e.what()).find("Ref<Recorder>"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(handle.life() ? "destroyed" : "empty"), std::string::npos) << e.what();
        }
        EXPECT_THROW((void)*handle, MissingReferenceError);
    }
}
