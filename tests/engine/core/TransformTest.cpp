#include <cmath>

#include "CoreFixture.h"
#include "engine/core/Scene.h"
#include "tests/harness/MathExpect.h"

using namespace engine;
using namespace coretest;

namespace {

constexpr float kEps = 1e-4f;

void ExpectNear(Vector3 a, Vector3 b, float eps = kEps) { harness::ExpectNear(a, b, eps); }
// |q.p| within 1e-4 of 1, as a distance between the nearer of q and -q.
void ExpectSameRotation(Quaternion a, Quaternion b) { harness::ExpectSameRotation(a, b, 0.0142f); }

using TransformTest = CoreTest;

}  // namespace

TEST_F(TransformTest, AxesAreLeftHandedYUpZForward) {
    Transform* t = GameObject::Create("t")->transform();
    t->setEulerAngles({0, 90, 0});
    ExpectNear(t->forward(), {1, 0, 0});  // positive yaw turns right
    t->setEulerAngles({30, 0, 0});
    EXPECT_LT(t->forward().y, 0.0f);  // positive pitch looks down
    ExpectNear(t->right(), {1, 0, 0});
}

TEST_F(TransformTest, WorldPoseThroughAParent) {
    Transform* p = GameObject::Create("p")->transform();
    Transform* c = GameObject::Create("c", p)->transform();
    p->setPosition({10, 0, 0});
    p->setEulerAngles({0, 90, 0});
    p->setLocalScale({2, 2, 2});
    c->setLocalPosition({0, 0, 1});
    ExpectNear(c->position(), {12, 0, 0});
    ExpectNear(p->TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(p->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(p->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(p->TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(p->InverseTransformVector({2, 0, 0}), {0, 0, 1});
    ExpectNear(c->lossyScale(), {2, 2, 2});

    // The cache follows later changes of an ancestor.
    p->setPosition({0, 5, 0});
    ExpectNear(c->position(), {2, 5, 0});
    c->setPosition({1, 1, 1});
    ExpectNear(c->position(), {1, 1, 1});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPose) {
    struct Case {
        Vector3 parentPos, parentEuler, parentScale;
        Vector3 childPos, childEuler;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {0, 0, 0}},
        {{5, -2, 1}, {0, 45, 0}, {1, 1, 1}, {1, 2, 3}, {10, 20, 30}},
        {{1, 2, 3}, {30, 60, 90}, {2, 2, 2}, {-4, 0, 7}, {0, 180, 0}},
        {{0, 1, 0}, {0, 0, 0}, {2, 0.5f, 4}, {3, 3, 3}, {0, 0, 0}},
    };
    for (const Case& k : cases) {
        World::Reset();
        Transform* parent = GameObject::Create("parent")->transform();
        parent->setPosition(k.parentPos);
        parent->setEulerAngles(k.parentEuler);
        parent->setLocalScale(k.parentScale);
        Transform* child = GameObject::Create("child")->transform();
        child->setPosition(k.childPos);
        child->setEulerAngles(k.childEuler);
        const Quaternion before = child->rotation();

        child->SetParent(parent);
        ExpectNear(child->position(), k.childPos);
        ExpectSameRotation(child->rotation(), before);
        ExpectNear(child->lossyScale(), {1, 1, 1}, 1e-3f);
        EXPECT_EQ(parent->GetChild(0), child);

        child->SetParent(nullptr);  // detach to a root
        ExpectNear(child->position(), k.childPos);
        ExpectSameRotation(child->rotation(), before);
        EXPECT_EQ(child->parent(), nullptr);
    }
}

TEST_F(TransformTest, ReparentingCanKeepLocalValues) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->setPosition({10, 0, 0});
    Transform* child = GameObject::Create("child")->transform();
    child->setLocalPosition({1, 0, 0});
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), {1, 0, 0});
    ExpectNear(child->position(), {11, 0, 0});
}

TEST_F(TransformTest, RefusesCycles) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b", a)->transform();
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 set, read;
    };
    const Case cases[] = {
        {{-10, 0, 0}, {350, 0, 0}},     {{0, -90, 0}, {0, 270, 0}}, {{0, 450, 0}, {0, 90, 0}},
        {{20, 30, -40}, {20, 30, 320}}, {{0, 0, 0}, {0, 0, 0}},
    };
    Transform* t = GameObject::Create("t")->transform();
    for (const Case& c : cases) {
        t->setLocalEulerAngles(c.set);
        const Vector3 e = t->localEulerAngles();
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        ExpectNear(e, c.read, 1e-3f);
        ExpectNear(t->eulerAngles(), c.read, 1e-3f);
    }
}

TEST_F(TransformTest, LookAtTranslateRotate) {
    Transform* t = GameObject::Create("t")->transform();
    t->setPosition({1, 0, 1});
    t->LookAt(Vector3(1, 0, 5));
    ExpectNear(t->forward(), {0, 0, 1});
    t->LookAt(Vector3(5, 0, 1));
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->up(), {0, 1, 0});
    t->LookAt(Vector3(1, 0, 1));  // own position: unchanged
    ExpectNear(t->forward(), {1, 0, 0});

    t->Translate({0, 0, 2});  // local forward is +x now
    ExpectNear(t->position(), {3, 0, 1});
    t->Translate({0, 0, 2}, Space::World);
    ExpectNear(t->position(), {3, 0, 3});

    t->setRotation(Quaternion::identity());
    t->Rotate({0, 90, 0});
    ExpectNear(t->forward(), {1, 0, 0});
    t->Rotate(Vector3(0, 1, 0), -90, Space::World);
    ExpectNear(t->forward(), {0, 0, 1});

    t->setForward({0, 0, -1});
    ExpectNear(t->forward(), {0, 0, -1});
}

TEST_F(TransformTest, SiblingOrderAndChildLookup) {
    Transform* row = GameObject::Create("row")->transform();
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n, row);
    Transform* c = row->GetChild(2);
    c->SetAsFirstSibling();
    EXPECT_EQ(row->GetChild(0)->gameObject()->name(), "c");
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    row->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(row->GetChild(2)->gameObject()->name(), "c");
    row->GetChild(0)->SetSiblingIndex(99);
    EXPECT_EQ(row->GetChild(2)->gameObject()->name(), "a");
    EXPECT_EQ(row->GetChild(3), nullptr);
    EXPECT_EQ(row->childCount(), 3);

    GameObject::Create("s_1", row->GetChild(0));
    EXPECT_NE(row->Find("b/s_1"), nullptr);
    EXPECT_EQ(row->Find("c/s_1"), nullptr);
    EXPECT_EQ(row->Find("b/s_1")->root(), row);
}

TEST_F(TransformTest, DestroyingManySiblingsKeepsTheOrderOfTheRest) {
    // Children of one parent and roots of the scene, destroyed at the end of the frame and at once,
    // in numbers past the point where removed slots are squeezed out mid-way.
    Transform* row = GameObject::Create("row")->transform();
    std::vector<GameObject*> kids, roots;
    for (int i = 0; i < 300; ++i) kids.push_back(GameObject::Create("k" + std::to_string(i), row));
    for (int i = 0; i < 300; ++i) roots.push_back(GameObject::Create("r" + std::to_string(i)));
    std::vector<std::string> keptKids, keptRoots;
    for (int i = 0; i < 300; ++i) {
        if (i % 3 == 0) {
            Object::Destroy(kids[static_cast<std::size_t>(i)]);
            Object::DestroyImmediate(roots[static_cast<std::size_t>(i)]);
        } else if (i % 3 == 1) {
            Object::DestroyImmediate(kids[static_cast<std::size_t>(i)]);
            Object::Destroy(roots[static_cast<std::size_t>(i)]);
        } else {
            keptKids.push_back("k" + std::to_string(i));
            keptRoots.push_back("r" + std::to_string(i));
        }
    }
    Frames(1);
    std::vector<std::string> kidNames, rootNames;
    for (int i = 0; i < row->childCount(); ++i) {
        EXPECT_EQ(row->GetChild(i)->GetSiblingIndex(), i);
        kidNames.push_back(row->GetChild(i)->gameObject()->name());
    }
    for (GameObject* g : World::activeScene()->roots()) {
        if (g->name() != "row") rootNames.push_back(g->name());
    }
    EXPECT_EQ(kidNames, keptKids);
    EXPECT_EQ(rootNames, keptRoots);

    // Order operations still work on the squeezed lists.
    Object::DestroyImmediate(row->GetChild(0)->gameObject());
    row->GetChild(row->childCount() - 1)->SetAsFirstSibling();
    EXPECT_EQ(row->GetChild(0)->gameObject()->name(), keptKids.back());
    EXPECT_EQ(row->GetChild(1)->gameObject()->name(), keptKids[1]);
    EXPECT_EQ(row->GetChild(1)->GetSiblingIndex(), 1);
    EXPECT_EQ(row->Find(keptKids[2])->GetSiblingIndex(), 2);
}

TEST_F(TransformTest, ReplacingTheTransformKeepsPoseAndLinks) {
    class Rect : public Transform {};
    Transform* parent = GameObject::Create("canvas")->transform();
    GameObject* go = GameObject::Create("panel", parent);
    GameObject::Create("label", go->transform());
    go->transform()->setLocalPosition({1, 2, 3});
    Rect* r = go->AddComponent<Rect>();
    EXPECT_EQ(go->transform(), r);
    EXPECT_EQ(go->componentCount(), 1);
    EXPECT_EQ(r->parent(), parent);
    EXPECT_EQ(parent->GetChild(0), r);
    EXPECT_EQ(r->GetChild(0)->parent(), r);
    ExpectNear(r->localPosition(), {1, 2, 3});
}

TEST_F(TransformTest, FindByPathTakesActiveObjectsThenRootPathsIncludingInactive) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* window = GameObject::Create("Window", canvas->transform());
    GameObject* ok = GameObject::Create("Ok", window->transform());
    GameObject* shop = GameObject::Create("Shop");
    GameObject* buy = GameObject::Create("Buy", shop->transform());
    window->SetActive(false);
    shop->SetActive(false);
    struct Case {
        const char* path;
        GameObject* found;
    };
    for (const Case c :
         {Case{"Canvas", canvas}, Case{"Canvas/Window/Ok", ok}, Case{"Canvas/Window", window}, Case{"Shop/Buy", buy},
          Case{"Shop", shop}, Case{"Window/Ok", nullptr}, Case{"Canvas/Nowhere", nullptr}, Case{"", nullptr}}) {
        EXPECT_EQ(GameObject::FindByPath(c.path), c.found) << c.path;
    }
    // An active object anywhere wins over a root path (as scripted clicks have always found it).
    window->SetActive(true);
    EXPECT_EQ(GameObject::FindByPath("Window/Ok"), ok);
}
