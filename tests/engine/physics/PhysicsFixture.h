/*
 * Supplies the shared base for the physics tests: a world that is reset around each test, helpers
 * that build colliders and bodies, and two components that observe the simulation. StepCounter
 * measures how many fixed steps ran, and ContactLog records callbacks in static lists shared by
 * all its instances. Those lists outlive a world reset, so a test should call Clear before the
 * part it checks.
 */
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

/// A fresh world per test, fixed steps of 1/50 s in frames of 1/50 s (one step per frame).
class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override {
        engine::World::Reset();
        engine::Layers::ResetNames();
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::World::Step(kStep);
    }
    template <class C>
    static C* Make(const std::string& name, engine::Vector3 at, engine::GameObject* parent = nullptr) {
        engine::GameObject* go =
            parent ? engine::GameObject::Create(name, parent->transform()) : engine::GameObject::Create(name);
        // Set after parenting and given in world space: a head at y = 11 under hips at y = 10 ends
        // up at 11, not 21.
        go->transform()->setPosition(at);
        return go->AddComponent<C>();
    }
    static engine::Rigidbody* Body(const std::string& name, engine::Vector3 at, bool kinematic = false) {
        auto* box = Make<engine::BoxCollider>(name, at);
        // The collider is already there when the body is added, so it has a shape from the start.
        auto* rb = box->gameObject()->AddComponent<engine::Rigidbody>();
        rb->setIsKinematic(kinematic);
        return rb;
    }
};

/// Counts fixed steps (frames do not map one to one onto fixed steps).
class StepCounter : public engine::Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

/// Writes each trigger and collision callback as "object.Kind:other" into a shared journal.
class ContactLog : public engine::Component {
public:
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    static std::vector<engine::Collision>& Collisions() {
        static std::vector<engine::Collision> c;
        return c;
    }
    static void Clear() {
        Lines().clear();
        Collisions().clear();
    }
    void OnTriggerEnter(engine::Collider& o) override { Note("TriggerEnter", o); }
    void OnTriggerStay(engine::Collider& o) override { Note("TriggerStay", o); }
    void OnTriggerExit(engine::Collider& o) override { Note("TriggerExit", o); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Note("CollisionEnter", *c.collider);
        // Stores a copy, so tests can read the contact after the callback has returned.
        Collisions().push_back(c);
    }
    int Count(const std::string& entry) const {
        int n = 0;
        // Compares whole lines under this object's own name: on "zone", the entry
        // "TriggerEnter:hero" matches only "zone.TriggerEnter:hero". Objects with equal names are
        // counted together.
        for (const auto& l : Lines()) n += l == name() + "." + entry ? 1 : 0;
        return n;
    }

private:
    void Note(const char* kind, engine::Collider& o) { Lines().push_back(name() + "." + kind + ":" + o.name()); }
};

}  // namespace physicstest
