/*
 * Lays out small scenes of colliders and checks what ray casts, sphere casts, overlaps and bounds
 * report about them. The Lane tests share a row of colliders along +z that SetUp builds before
 * each test, so a test can disable, move or resize them for its own use. The other tests make
 * their own objects directly on PhysicsTest. Expected distances follow from the shapes: a surface
 * lies half a size or one radius in front of its centre. Where a Transform or layer was changed,
 * SyncTransforms runs before the next query.
 */
#include <algorithm>
#include <set>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace physicstest {
namespace {

// Along +z from the origin: a trigger zone at 5 on layer 9, bodies at 10 and 15 (one with its
// collider on a child object), a static wall at 20.
class Lane : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        trigger = Make<BoxCollider>("killBox", {0, 0, 5});
        trigger->setIsTrigger(true);
        trigger->gameObject()->setLayer(9);
        near = Body("near", {0, 0, 10});
        // This body has no collider of its own, only the sphere on its child "head". A hit on that
        // sphere therefore has to be traced up to the parent's Rigidbody, which the first test
        // checks.
        GameObject* far = GameObject::Create("far");
        far->transform()->setPosition({0, 0, 15});
        farBody = far->AddComponent<Rigidbody>();
        farBody->setIsKinematic(true);
        farHead = Make<SphereCollider>("head", {0, 0, 15}, far);
        wall = Make<BoxCollider>("wall", {0, 0, 20});
    }
    // Reduces hits to a set of collider names, so a comparison does not depend on the order of the
    // hits. A set also swallows duplicates, so a test that cares about them must check the count
    // separately.
    static std::set<std::string> Names(std::span<const RaycastHit> hits) {
        std::set<std::string> names;
        for (const RaycastHit& h : hits) names.insert(h.collider->name());
        return names;
    }
    BoxCollider* trigger = nullptr;
    Rigidbody* near = nullptr;
    Rigidbody* farBody = nullptr;
    SphereCollider* farHead = nullptr;
    BoxCollider* wall = nullptr;
};

TEST_F(Lane, RayAllCrossesTriggerAndBodiesAndMaskDropsTheTrigger) {
    // The mask -257 equals ~(1 << 8): it clears bit 8 alone, so the zone on layer 9 is still hit.
    // The length of 17 ends between the head, whose surface is at 14.5, and the wall centred at
    // 20.
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 17.0f, -257);
    // Counted before the names are compared, because a collider reported twice would vanish in the
    // set.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(Names(hits), (std::set<std::string>{"killBox", "near", "head"}));
    for (const RaycastHit& h : hits) {
        if (h.collider->name() == "head") {
            // The hit object is the body's, not the child collider's.
            EXPECT_EQ(h.gameObject()->name(), "far");
            EXPECT_EQ(h.rigidbody.get(), farBody);
            // The sphere's centre is at 15 and its radius is 0.5, so the ray enters at 15 - 0.5 =
            // 14.5. It also shows that the child was placed at z = 15 in the world and not 15
            // beyond its parent.
            EXPECT_NEAR(h.distance, 14.5f, 1e-3f);
            EXPECT_NEAR(h.point.z, 14.5f, 1e-3f);
            EXPECT_NEAR(h.normal.z, -1.0f, 1e-3f);
        }
        if (h.collider->name() == "killBox") {
            // The zone has no Rigidbody above it, so the hit carries none and the hit object is
            // the collider's own.
            EXPECT_FALSE(h.rigidbody);
            EXPECT_EQ(h.gameObject()->name(), "killBox");
        }
    }
    const int withoutZone = ~(1 << 9);
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 17.0f, withoutZone)),
              (std::set<std::string>{"near", "head"}));
    // Ignoring triggers drops it too; a longer ray reaches the wall.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 2}, 150.0f, -1, QueryTriggerInteraction::Ignore)),
              (std::set<std::string>{"near", "head", "wall"}));
}

TEST_F(Lane, SingleRayStopsAtFirstSolidWhenTriggersAreIgnored) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "near");
    // The near box is centred at 10 with a half size of 0.5, which puts its front face at 9.5.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    // The same ray without the Ignore argument stops at the trigger: by default triggers count as
    // hits.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f));
    EXPECT_EQ(hit.collider->name(), "killBox");
    // Too short, masked out, or aimed away: nothing.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100.0f));
    // A zero direction gives no ray to follow, and the query answers false.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.0f));
    near->gameObject()->setLayer(2);  // "Ignore Raycast" is outside the default mask
    Physics::SyncTransforms();
    // The near box still stands in the way at 10, but its layer is now masked out, so the next
    // solid thing is the head.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "head");
}

TEST_F(Lane, QueriesFollowDisabledMovedAndResizedColliders) {
    // Only the collider component is switched off; its object and body stay. The query below has
    // to leave it out without a SyncTransforms call in between.
    near->gameObject()->GetComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 17.0f)), (std::set<std::string>{"killBox", "head"}));
    wall->transform()->setPosition({0, 0, 12});
    Physics::SyncTransforms();
    RaycastHit hit;
    // With near disabled and the wall moved to 12, the wall's face at 11.5 comes before the head
    // at 14.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, -1, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "wall");
    farHead->setRadius(3.0f);
    // Cast backwards from z = 20: the head now reaches 15 + 3 = 18, so it is hit after 2, ahead of
    // the wall at 12.
    ASSERT_TRUE(Physics::Raycast({0, 0, 20}, {0, 0, -1}, hit, 100.0f));
    EXPECT_EQ(hit.collider->name(), "head");
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, OverlapListsEachColliderOnce) {
    // A body with two colliders, a mesh floor of many triangles, a trigger, and one far away.
    Rigidbody* body = Body("crate", {0, 0, 0});
    Make<SphereCollider>("crateTop", {0, 0.5f, 0}, body->gameObject());
    auto* floor = Make<MeshCollider>("floor", {0, -0.5f, 0});
    std::vector<Vector3> v;
    std::vector<int> t;
    for (int z = 0; z <= 4; ++z) {
        for (int x = 0; x <= 4; ++x) v.push_back({x - 2.0f, 0, z - 2.0f});
    }
    for (int z = 0; z < 4; ++z) {
        for (int x = 0; x < 4; ++x) {
            // Vertices run along x in rows of five, so i + 1 is the next one in x and i + 5 the
            // next in z. The order i, i + 5, i + 1 makes both triangles of a cell face up; 16
            // cells give 32 triangles.
            const int i = z * 5 + x;
            t.insert(t.end(), {i, i + 5, i + 1, i + 1, i + 5, i + 6});
        }
    }
    ASSERT_TRUE(floor->SetMesh(v, t));
    auto* zone = Make<SphereCollider>("zone", {1, 0, 0});
    zone->setIsTrigger(true);
    Make<BoxCollider>("faraway", {30, 0, 0});

    // The mask -5 equals ~(1 << 2) and leaves out layer 2 only.
    auto hits = Physics::OverlapSphere({0, 0, 0}, 3.2f, -5);
    std::vector<std::string> names;
    for (Collider* c : hits) names.push_back(c->name());
    // Sorted into a vector and not a set, so a floor listed once per touched triangle would fail
    // the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"crate", "crateTop", "floor", "zone"}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3.2f, -1, QueryTriggerInteraction::Ignore).size(), 3u);
    EXPECT_EQ(Physics::OverlapSphere({0, 5, 0}, 1.0f).size(), 0u);
    auto box = Physics::OverlapBox({30, 0, 0}, {1, 1, 1});
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0]->name(), "faraway");
}

TEST_F(PhysicsTest, SphereCastAllReportsStartOverlapsAndSweptHits) {
    Make<BoxCollider>("under", {0, 0, 0});
    Make<BoxCollider>("ahead", {0, 0, 3});
    Make<BoxCollider>("aside", {5, 0, 3});
    auto hits = Physics::SphereCastAll({0, 0, 0}, 0.2f, {0, 0, 1}, 5.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->name(), "under");
    // The sphere already overlaps this box where it starts, which is reported as a hit at distance
    // zero and not skipped.
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].collider->name(), "ahead");
    // The front face is at 3 - 0.5 = 2.5, and the sphere's centre stops one radius short of it:
    // 2.5 - 0.2 = 2.3.
    EXPECT_NEAR(hits[1].distance, 2.3f, 0.05f);
}

TEST_F(PhysicsTest, ColliderBoundsFollowScaleRotationAndCentre) {
    auto* box = Make<BoxCollider>("box", {1, 2, 3});
    box->setSize({2, 4, 6});
    box->setCenter({0, 1, 0});
    box->transform()->setLocalScale({2, 1, 1});
    // The half size {1, 2, 3} times the scale {2, 1, 1} gives extents {2, 2, 3}, and the centre
    // offset lifts y from 2 to 3.
    const Bounds b = box->bounds();
    EXPECT_NEAR(b.center.y, 3.0f, 1e-5f);
    EXPECT_NEAR(b.extents.x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.extents.y, 2.0f, 1e-5f);
    box->transform()->setRotation(Quaternion::Euler(0, 90, 0));
    // A quarter turn about y swaps the x and z extents of the world-aligned bounds.
    EXPECT_NEAR(box->bounds().extents.x, 3.0f, 1e-4f);
    EXPECT_NEAR(box->bounds().extents.z, 2.0f, 1e-4f);
    auto* capsule = Make<CapsuleCollider>("capsule", {0, 0, 0});
    capsule->setHeight(3);
    capsule->setRadius(0.25f);
    // The height of 3 includes the round caps, so half of it is 1.5 with no radius added.
    EXPECT_NEAR(capsule->bounds().extents.y, 1.5f, 1e-5f);
    EXPECT_NEAR(capsule->bounds().extents.x, 0.25f, 1e-5f);
}

TEST_F(PhysicsTest, BadMeshIsRefusedAndTheOldOneKept) {
    auto* mesh = Make<MeshCollider>("mesh", {0, 0, 0});
    ASSERT_TRUE(mesh->SetMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2}));
    // Indices 1 and 2 point past the single vertex.
    EXPECT_FALSE(mesh->SetMesh({{0, 0, 0}}, {0, 1, 2}));
    // Two indices do not make a whole triangle.
    EXPECT_FALSE(mesh->SetMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1}));
    EXPECT_EQ(mesh->triangles().size(), 3u);
    // The first mesh must still answer queries: (0.2, 0.2) lies inside its triangle, which faces
    // up towards the ray.
    EXPECT_TRUE(Physics::Raycast({0.2f, 1, 0.2f}, {0, -1, 0}, 2.0f));
}

// A closed 2 m box as a triangle mesh, every face wound so that its normal points out.
void BoxMesh(MeshCollider* mesh) {
    std::vector<Vector3> v;
    std::vector<int> t;
    // Outward normal n and two edges u, v with u x v = n.
    const Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    const Vector3 faces[6][3] = {{x, y, z}, {-x, z, y}, {y, z, x}, {-y, x, z}, {z, x, y}, {-z, y, x}};
    for (const auto& f : faces) {
        const int i = static_cast<int>(v.size());
        // Each face gets four vertices of its own, going round the square from -u-v to -u+v. For
        // the x face they start at (1, -1, -1) and (1, 1, -1).
        v.insert(v.end(), {f[0] - f[1] - f[2], f[0] + f[1] - f[2], f[0] + f[1] + f[2], f[0] - f[1] + f[2]});
        // Both triangles keep that turning order, so their normals point along n; reversing it
        // would turn the box inside out.
        t.insert(t.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
    ASSERT_TRUE(mesh->SetMesh(v, t));
}

TEST_F(PhysicsTest, MeshCollidersAreHitOnlyFromTheFront) {
    BoxMesh(Make<MeshCollider>("room", {0, 0, 0}));
    // A one-sided floor tile off to the side, facing up.
    Make<MeshCollider>("tile", {10, 0, 0})->SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}}, {0, 1, 2});
    struct Case {
        const char* what;
        Vector3 origin, direction;
        const char* hit;  // nullptr: nothing
        float distance;
    };
    for (const Case& c : {Case{"into the box from outside", {0, 0, -5}, {0, 0, 1}, "room", 4},
                          Case{"out of the box from inside", {0, 0, 0}, {0, 0, 1}, nullptr, 0},
                          Case{"up from inside the box", {0, 0, 0.5f}, {0, 1, 0}, nullptr, 0},
                          Case{"down onto the tile", {9.5f, 2, -0.5f}, {0, -1, 0}, "tile", 2},
                          Case{"up through the tile from below", {9.5f, -2, -0.5f}, {0, 1, 0}, nullptr, 0}}) {
        RaycastHit hit;
        const bool any = Physics::Raycast(c.origin, c.direction, hit, 100.0f);
        auto all = Physics::RaycastAll(c.origin, c.direction, 100.0f);
        if (c.hit == nullptr) {
            // The message is only built when the expectation fails, so hit.collider is not read on
            // an ordinary miss.
            EXPECT_FALSE(any) << c.what << ": hit " << hit.collider->name() << " at " << hit.distance;
            EXPECT_TRUE(all.empty()) << c.what;
            continue;
        }
        ASSERT_TRUE(any) << c.what;
        EXPECT_EQ(hit.collider->name(), c.hit) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
        EXPECT_NEAR(Vector3::Dot(hit.normal, c.direction), -1.0f, 1e-3f) << c.what;
        // The ray into the box also leaves through the far wall, but meets that one from behind,
        // so exactly one hit is left.
        ASSERT_EQ(all.size(), 1u) << c.what;
        EXPECT_NEAR(all[0].distance, c.distance, 1e-3f) << c.what;
    }
}

}  // namespace
}  // namespace physicstest
