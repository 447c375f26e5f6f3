#include <map>

#include "CoreFixture.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace coretest;
using nlohmann::json;

namespace {

enum class WaveType { Died_go = 0, Died_to_died = 1 };

struct Spawn {
    int count = 0;
    std::vector<float> delays;
    static void Bind(ClassInfo<Spawn>& c) {
        c.Field("count", &Spawn::count);
        c.Field("delays", &Spawn::delays);
    }
};

class SkinAsset : public DataAsset {
public:
    float hp = 0;
    static void Bind(ClassInfo<SkinAsset>& c) { c.Field("hp", &SkinAsset::hp); }
};

class Mover : public Component {
public:
    float speed = 0;
    static void Bind(ClassInfo<Mover>& c) { c.Field("speed", &Mover::speed); }
};

struct IAgent {
    virtual ~IAgent() = default;
};

class Soldier : public Component, public IAgent {
public:
    bool alarmed = false;
    int hp = 0;
    float accuracy = 0;
    std::string nick;
    WaveType wave = WaveType::Died_go;
    Vector2 screen;
    Vector3 offset;
    Quaternion facing;
    Ref<GameObject> head;
    Ref<Mover> mover;
    Ref<IAgent> buddy;
    Ref<SkinAsset> skin;
    std::vector<Ref<GameObject>> waypoints;
    Spawn spawn;
    std::vector<Spawn> spawns;
    int notBound = 0;
    static void Bind(ClassInfo<Soldier>& c) {
        c.Field("alarmed", &Soldier::alarmed)
            .Field("hp", &Soldier::hp)
            .Field("accuracy", &Soldier::accuracy)
            .Field("nick", &Soldier::nick)
            .Field("wave", &Soldier::wave)
            .Field("screen", &Soldier::screen)
            .Field("offset", &Soldier::offset)
            .Field("facing", &Soldier::facing)
            .Field("head", &Soldier::head)
            .Field("mover", &Soldier::mover)
            .Field("buddy", &Soldier::buddy)
            .Field("skin", &Soldier::skin)
            .Field("waypoints", &Soldier::waypoints)
            .Field("spawn", &Soldier::spawn)
            .Field("spawns", &Soldier::spawns);
    }
};

class Boss : public Soldier {
public:
    float rage = 0;
    void Roar() {}
    static void Bind(ClassInfo<Boss>& c) {
        c.Base<Soldier>();
        c.Field("rage", &Boss::rage);
        c.Method("Roar", &Boss::Roar);
    }
};

}  // namespace

ENGINE_REGISTER_CLASS(Soldier)
ENGINE_REGISTER_CLASS(Boss)
ENGINE_REGISTER_CLASS(Mover)
ENGINE_REGISTER_CLASS(SkinAsset)

namespace {

/// Resolves paths inside one root object and a small asset table.
class TestResolver : public ReferenceResolver {
public:
    GameObject* root = nullptr;
    std::map<std::string, Object*> assets;
    GameObject* ResolveObject(std::string_view path) override {
        if (path == root->name()) return root;
        const std::string prefix = root->name() + "/";
        if (path.substr(0, prefix.size()) != prefix) return nullptr;
        Transform* t = root->transform()->Find(path.substr(prefix.size()));
        return t ? t->gameObject() : nullptr;
    }
    Object* ResolveAsset(std::string_view path) override {
        auto it = assets.find(std::string(path));
        return it == assets.end() ? nullptr : it->second;
    }
};

class ClassInfoTest : public CoreTest {
protected:
    GameObject* root = nullptr;
    GameObject* headObj = nullptr;
    Mover* moverComp = nullptr;
    Soldier* other = nullptr;
    SkinAsset skinAsset;
    TestResolver resolver;
    void SetUp() override {
        CoreTest::SetUp();
        root = GameObject::Create("Enemy");
        headObj = GameObject::Create("head", root->transform());
        moverComp = root->AddComponent<Mover>();
        other = GameObject::Create("Buddy", root->transform())->AddComponent<Soldier>();
        resolver.root = root;
        skinAsset.setResourcePath("ScriptableObjects/HeroSkin/HeroSkin_1");
        resolver.assets[skinAsset.resourcePath()] = &skinAsset;
    }
};

}  // namespace

TEST_F(ClassInfoTest, RegisteredByNameWithFactory) {
    const ClassInfoBase* info = ClassRegistry::Find("Soldier");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isComponent());
    EXPECT_TRUE(ClassRegistry::Find("SkinAsset")->isDataAsset());
    Component* c = root->AddComponent("Boss");
    ASSERT_NE(dynamic_cast<Boss*>(c), nullptr);
    EXPECT_EQ(root->GetComponent("Soldier"), c);                       // a Boss is a Soldier
    EXPECT_NE(ClassRegistry::Find("Boss")->FindField("hp"), nullptr);  // inherited
    EXPECT_NE(ClassRegistry::Find("Boss")->FindMethod("Roar"), nullptr);
    EXPECT_EQ(ClassRegistry::Find("Boss")->lineage(), (std::vector<std::string>{"Boss", "Soldier"}));

    LogCapture log;
    EXPECT_EQ(root->AddComponent("Nope"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "unknown component type 'Nope'"), 1);
}

TEST_F(ClassInfoTest, ReadsEveryFieldKind) {
    const json fields = json::parse(R"({
        "alarmed": 1, "hp": 120, "accuracy": 0.75, "nick": "Bob", "wave": 1,
        "screen": {"x": 3, "y": 4}, "offset": [1, 2, 3], "facing": {"euler": [0, 90, 0]},
        "head": {"ref": "Enemy/head"},
        "mover": {"ref": "Enemy", "component": "Mover"},
        "buddy": {"ref": "Enemy/Buddy"},
        "skin": {"asset": "ScriptableObjects/HeroSkin/HeroSkin_1"},
        "waypoints": [{"ref": "Enemy/head"}, null, {"ref": "Enemy"}],
        "spawn": {"count": 3, "delays": [0.5, 1]},
        "spawns": [{"count": 1}, {"count": 2, "delays": []}]
    })");
    Soldier s;
    const ClassInfoBase& info = EnsureRegistered<Soldier>();
    ASSERT_EQ(info.ReadFields(&s, fields, resolver), "");
    EXPECT_TRUE(s.alarmed);
    EXPECT_EQ(s.hp, 120);
    EXPECT_FLOAT_EQ(s.accuracy, 0.75f);
    EXPECT_EQ(s.nick, "Bob");
    EXPECT_EQ(s.wave, WaveType::Died_to_died);
    EXPECT_EQ(s.screen, Vector2(3, 4));
    EXPECT_EQ(s.offset, Vector3(1, 2, 3));
    EXPECT_NEAR((s.facing * Vector3::forward()).x, 1.0f, 1e-5f);
    EXPECT_EQ(s.head.get(), headObj);
    EXPECT_EQ(s.mover.get(), moverComp);
    EXPECT_TRUE(s.buddy == other);
    EXPECT_EQ(s.skin.get(), &skinAsset);
    ASSERT_EQ(s.waypoints.size(), 3u);
    EXPECT_EQ(s.waypoints[1], nullptr);
    EXPECT_EQ(s.spawn.count, 3);
    EXPECT_EQ(s.spawn.delays, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(s.spawns[1].count, 2);

    // Through the object form, as the content loader calls it.
    Soldier* live = GameObject::Create("live")->AddComponent<Soldier>();
    ASSERT_EQ(info.ReadFieldsOf(live, fields, resolver), "");
    EXPECT_EQ(info.WriteFieldsOf(live), info.WriteFields(&s));
    EXPECT_NE(info.ReadFieldsOf(moverComp, fields, resolver), "");

    // Written back, it reads the same.
    const json written = info.WriteFields(&s);
    Soldier t;
    ASSERT_EQ(info.ReadFields(&t, written, resolver), "");
    EXPECT_EQ(info.WriteFields(&t), written);
}

TEST_F(ClassInfoTest, RefusedValuesSayWhy) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"hp": "ten"})", "hp: expected an integer, got string"},
        {R"({"hp": 1.5})", "hp: expected an integer, got 1.5"},
        {R"({"accuracy": true})", "accuracy: expected a number, got bool"},
        {R"({"alarmed": 2})", "alarmed: expected a bool, got integer"},
        {R"({"offset": [1, 2]})", "offset: expected 3 numbers, got 2"},
        {R"({"speedy": 1})", "unknown field 'speedy' of Soldier"},
        {R"({"head": {"ref": "Enemy/missing"}})", "head: object 'Enemy/missing' not found"},
        {R"({"head": "Enemy/head"})", "head: expected a reference"},
        {R"({"mover": {"ref": "Enemy/head"}})", "mover: 'Enemy/head' has no component"},
        {R"({"mover": {"ref": "Enemy", "component": "Ghost"}})", "mover: unknown component type 'Ghost'"},
        {R"({"skin": {"asset": "ScriptableObjects/none"}})", "skin: asset 'ScriptableObjects/none' not found"},
        {R"({"skin": {"ref": "Enemy"}})", "skin: 'Enemy' has no component"},
        {R"({"waypoints": [{"ref": "Enemy"}, 3]})", "waypoints: [1]: expected a reference"},
        {R"({"spawn": {"count": "x"}})", "spawn: count: expected an integer"},
    };
    const ClassInfoBase& info = EnsureRegistered<Soldier>();
    for (const Case& c : cases) {
        Soldier s;
        const std::string err = info.ReadFields(&s, json::parse(c.json), resolver);
        EXPECT_EQ(err.rfind(c.error, 0), 0u) << c.json << " -> " << err;
    }
}

TEST_F(ClassInfoTest, InstantiateRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject* outside = GameObject::Create("Outside");
    Soldier* s = root->AddComponent<Soldier>();
    s->hp = 55;
    s->head = headObj;     // inside: follows the clone
    s->mover = moverComp;  // inside, a component
    s->buddy = other;      // inside, through an interface
    s->waypoints = {Ref<GameObject>(outside), Ref<GameObject>(headObj)};
    s->notBound = 9;
    moverComp->speed = 3;
    moverComp->setEnabled(false);
    root->setTag("enemy");
    root->setLayer(8);

    GameObject* clone = Object::Instantiate(root, Vector3(5, 0, 0), Quaternion::identity());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Enemy(Clone)");
    EXPECT_EQ(clone->tag(), "enemy");
    EXPECT_EQ(clone->layer(), 8);
    EXPECT_EQ(clone->transform()->position(), Vector3(5, 0, 0));
    Soldier* cs = clone->GetComponent<Soldier>();
    ASSERT_NE(cs, nullptr);
    ASSERT_NE(cs, s);
    EXPECT_EQ(cs->hp, 55);
    EXPECT_EQ(cs->notBound, 0);  // only bound fields are copied
    EXPECT_EQ(cs->head.get(), clone->transform()->Find("head")->gameObject());
    EXPECT_EQ(cs->mover.get(), clone->GetComponent<Mover>());
    EXPECT_FALSE(clone->GetComponent<Mover>()->enabled());
    EXPECT_FLOAT_EQ(clone->GetComponent<Mover>()->speed, 3);
    EXPECT_TRUE(cs->buddy == clone->transform()->Find("Buddy")->gameObject()->GetComponent<Soldier>());
    EXPECT_EQ(cs->waypoints[0].get(), outside);
    EXPECT_EQ(cs->waypoints[1].get(), clone->transform()->Find("head")->gameObject());

    // Component form returns the matching component; parent form keeps local values.
    Soldier* again = Object::Instantiate(s, outside->transform());
    EXPECT_EQ(again->transform()->parent(), outside->transform());
    EXPECT_EQ(again->gameObject()->name(), "Enemy(Clone)");
}

namespace {
struct Counter : Component {
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};
}  // namespace

TEST_F(ClassInfoTest, InstantiatedTemplateWakesInTheActiveScene) {
    Counter::awakes = 0;
    GameObject* tmpl = GameObject::Create("Bullet", World::templates());
    GameObject::Create("trail", tmpl->transform())->AddComponent<Counter>();
    tmpl->AddComponent<Counter>();
    EXPECT_EQ(Counter::awakes, 0);
    GameObject* b = Object::Instantiate(tmpl);
    EXPECT_EQ(Counter::awakes, 2);
    EXPECT_EQ(b->scene(), World::activeScene());
    EXPECT_EQ(GameObject::Find("Bullet(Clone)/trail")->transform()->parent(), b->transform());
}

namespace squad {
class Medic : public Component {};
}  // namespace squad
namespace rivals {
class Medic : public Component {};
}  // namespace rivals
ENGINE_REGISTER_CLASS(squad::Medic)
ENGINE_REGISTER_CLASS_AS(rivals::Medic, "rivals.Medic")

TEST_F(ClassInfoTest, NamespacedNamesAndExplicitNames) {
    const ClassInfoBase* a = ClassRegistry::Find("Medic");
    const ClassInfoBase* b = ClassRegistry::Find("rivals.Medic");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(dynamic_cast<squad::Medic*>(root->AddComponent("Medic")), nullptr);
    EXPECT_NE(dynamic_cast<rivals::Medic*>(root->AddComponent("rivals.Medic")), nullptr);
    EXPECT_EQ(root->AddComponent<rivals::Medic>()->classInfo(), b);
}

namespace rivals {
class Scout : public Component {};
}  // namespace rivals

// Another file's use (a field of that type, a GetComponent) can register a class before its own
// registration runs: the explicit name still wins, and the short one is free again.
TEST_F(ClassInfoTest, AnExplicitNameWinsOverAnEarlierUseOfTheClass) {
    EXPECT_EQ(EnsureRegistered<rivals::Scout>().name(), "Scout");
    const ClassInfoBase* named = &EnsureRegistered<rivals::Scout>("=rivals.Scout");
    EXPECT_EQ(ClassRegistry::Find("rivals.Scout"), named);
    EXPECT_EQ(ClassRegistry::Find("Scout"), nullptr);
    EXPECT_EQ(EnsureRegistered<rivals::Scout>().lineage().front(), "rivals.Scout");
    EXPECT_NE(dynamic_cast<rivals::Scout*>(root->AddComponent("rivals.Scout")), nullptr);
}

namespace {
/// A module's own field kind: a colour written as "#rrggbb".
struct Tint {
    int rgb = 0;
    bool operator==(const Tint&) const = default;
};
}  // namespace

template <>
struct engine::FieldCodec<Tint> {
    static std::string Read(const json& v, Tint& out, ReferenceResolver&) {
        const std::string text = v.is_string() ? v.get<std::string>() : std::string();
        if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdef", 1) != std::string::npos) {
            return "expected \"#rrggbb\"";
        }
        out.rgb = std::stoi(text.substr(1), nullptr, 16);
        return {};
    }
    static void Write(const Tint& t, json& out) {
        char text[8];
        std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(t.rgb));
        out = text;
    }
};

namespace {
class Painter : public Component {
public:
    Tint tint;
    std::vector<Tint> palette;
    static void Bind(ClassInfo<Painter>& c) {
        c.Field("tint", &Painter::tint);
        c.Field("palette", &Painter::palette);
    }
};
}  // namespace

TEST_F(ClassInfoTest, ModuleKindsReadWriteAndCopyThroughTheirCodec) {
    auto* painter = GameObject::Create("Painter")->AddComponent<Painter>();
    const ClassInfoBase& info = EnsureRegistered<Painter>();
    const json fields = json::parse(R"({"tint": "#ff8000", "palette": ["#000001", "#000002"]})");
    ASSERT_EQ(info.ReadFields(painter, fields, resolver), "");
    EXPECT_EQ(painter->tint, Tint{0xff8000});
    EXPECT_EQ(painter->palette, (std::vector<Tint>{{1}, {2}}));
    EXPECT_EQ(info.WriteFields(painter), fields);

    // A refused element leaves the whole list as it was.
    EXPECT_EQ(info.ReadFields(painter, json::parse(R"({"palette": ["#000003", "red"]})"), resolver),
              "palette: [1]: expected \"#rrggbb\"");
    EXPECT_EQ(painter->palette, (std::vector<Tint>{{1}, {2}}));

    auto* copy = Object::Instantiate(painter);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->tint, painter->tint);
    EXPECT_EQ(copy->palette, painter->palette);
}
