/*
 * Keeps a Bullet world in step with the registered colliders and bodies and turns its contacts
 * into component callbacks. Changes to the structure only set dirty flags; Prepare later builds
 * shapes, standalone objects and compound bodies from them. Step then runs in a fixed order:
 * build, read poses from the transforms, simulate, write poses back, group contacts into pairs,
 * deliver events. Triggers and colliders without a body get their own static object, while other
 * colliders become children of their body's compound. The synced poses remembered on both sides
 * tell a move made by game code from one that physics wrote itself.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {
namespace {

constexpr std::uint32_t kAllLayers = 0xffffffffu;

btTransform PoseOf(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }

// Where a collider's shape sits in the world: the transform's pose moved by the scaled centre.
btTransform ColliderPose(const Collider* c, Vector3 centre) {
    // Only the centre is scaled here, since the shape was already built at scale. Position (1, 0,
    // 0), scale 2, no rotation and centre (0, 1, 0) give the origin (1, 2, 0).
    const Transform* t = c->transform();
    const Quaternion q = t->rotation();
    const Vector3 p = t->position() + q * Vector3::Scale(centre, t->lossyScale());
    return PoseOf(p, q);
}

// A body answers with the layer of its own object, even when a child collider's object is on
// another layer; CollectPairs checks the colliders' own layers later.
int LayerOfObject(const btCollisionObject* obj) {
    if (obj->getUserIndex() == kOwnerCollider)
        return static_cast<const Collider*>(obj->getUserPointer())->gameObject()->layer();
    if (obj->getUserIndex() == kOwnerBody)
        return static_cast<const Rigidbody*>(obj->getUserPointer())->gameObject()->layer();
    return 0;
}

// A trigger under a body is a static Bullet object of its own, yet it counts as having a body
// here, so it can still meet static colliders.
bool HasBody(const btCollisionObject* obj) {
    if (obj->getUserIndex() == kOwnerBody) return true;
    if (obj->getUserIndex() == kOwnerCollider)
        return static_cast<const Collider*>(obj->getUserPointer())->attachedRigidbody() != nullptr;
    return false;
}

bool IsDynamic(const Collider* c) {
    const Rigidbody* b = c->attachedRigidbody();
    return b != nullptr && !b->isKinematic();
}

}  // namespace

// Bullet asks this when two bounding boxes begin to overlap, in place of its own group and mask
// test. False means that no pair is made, so no contacts are computed for the two. The answer is
// not asked again while the pair lasts, which is why a layer change re-adds the object.
bool PhysicsWorld::Filter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (a->getUserIndex() == kOwnerNone || b->getUserIndex() == kOwnerNone) return false;
    // Two static colliders never report anything to each other.
    if (!HasBody(a) && !HasBody(b)) return false;
    return owner->LayersCollide(LayerOfObject(a), LayerOfObject(b));
}

PhysicsWorld& PhysicsWorld::Instance() {
    // Allocated once and never deleted, so the raw pointer captured by the hooks stays valid and
    // objects destroyed at process exit can still reach it.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

void PhysicsWorld::Install() {
    static bool done = false;
    if (done) return;
    done = true;
    PhysicsWorld* w = &Instance();
    World::AddPhaseHook(Phase::FixedStep, [w] { w->Step(Time::fixedDeltaTime()); });
    // The three hooks before game code runs pass a step of 0: poses are taken over from the
    // transforms, but no velocity is derived and move requests stay pending.
    World::AddPhaseHook(Phase::PreUpdate, [w] {
        w->Prepare();
        w->SyncPoses(0);
    });
    World::AddPhaseHook(Phase::Update, [w] {
        w->Prepare();
        w->SyncPoses(0);
    });
    World::AddPhaseHook(Phase::LateUpdate, [w] {
        w->Prepare();
        w->SyncPoses(0);
    });
    // Built at the frame's end, not by the first query after it: a ray cast between frames (a
    // tool, a pilot) would otherwise build them at another point of the structure's history than
    // the next frame does, and Bullet's object order (so its contacts) would follow the caller.
    World::AddPhaseHook(Phase::FrameEnd, [w] { w->Prepare(); });
    // Reset puts gravity, the layer matrix and the query switches back to defaults, so the
    // content's settings have to be applied again after it.
    World::AddResetHook([w] {
        w->Reset();
        (void)PhysicsSettings::ApplyFromContent();
    });
    AddStateHashHook("physics", [w](Fnv1a64& h) { w->Hash(h); });
}

PhysicsWorld& PhysicsWorld::Get() {
    PhysicsWorld& world = Instance();
    // Not at start-up: the content folder is chosen later. Applying calls back in here.
    static bool settingsApplied = false;
    if (!settingsApplied) {
        // Set before applying, because the nested call to Get would otherwise find the flag still
        // false and recurse without end.
        settingsApplied = true;
        (void)PhysicsSettings::ApplyFromContent();
    }
    return world;
}

PhysicsWorld::PhysicsWorld() {
    // Must precede Reset, which hands the filter to the new world; the filter reads the layer
    // matrix through this pointer.
    filter_.owner = this;
    Reset();
}

void PhysicsWorld::Reset() {
    // Constraints go first, while the world and the bodies they refer to still exist.
    RemoveJointsIf([](const Joint&) { return true; });
    // Objects still registered (none after World::Reset) are dropped from the old world first.
    for (Collider* c : colliders_) RemoveStandalone(c);
    for (Rigidbody* b : bodies_) {
        if (b->body_) world_->removeRigidBody(b->body_.get());
    }
    // The world holds plain pointers to the solver, broadphase and dispatcher, and the dispatcher
    // to the configuration, so they are torn down from user to used and built in the opposite
    // order.
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ =
        std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    gravity_ = {0, -9.81f, 0};
    world_->setGravity(ToBt(gravity_));
    collides.fill(kAllLayers);
    queriesHitTriggers = true;
    autoSyncTransforms = false;
    pairs_.clear();
    previous_.clear();
    contacts_.clear();
    // The Bullet bodies belonged to the old world. Dropping them and marking each shape dirty
    // makes the next Prepare build everything again for the objects that are still registered.
    for (Rigidbody* b : bodies_) {
        b->body_.reset();
        b->compoundDirty_ = true;
    }
    for (Collider* c : colliders_) c->shapeDirty_ = true;
    structureDirty_ = !colliders_.empty() || !bodies_.empty();
}

void PhysicsWorld::SetGravity(Vector3 g) {
    gravity_ = g;
    // Bullet passes a new world gravity only to bodies that are awake and do not opt out, so each
    // built body applies its own settings again afterwards. Bodies not built yet do so in
    // RebuildBody.
    world_->setGravity(ToBt(g));
    for (Rigidbody* b : bodies_) {
        if (b->body_) b->ApplyMassAndFlags();
    }
}

// ----- registration -----

void PhysicsWorld::Add(Collider* c) {
    colliders_.push_back(c);
    c->shapeDirty_ = true;
    structureDirty_ = true;
}

// Does nothing for a collider that is not registered. It leaves the list before the body is
// rebuilt, because RebuildBody gathers its children from that list. Its pairs are dropped too, so
// no exit event follows.
void PhysicsWorld::Remove(Collider* c) {
    auto it = std::find(colliders_.begin(), colliders_.end(), c);
    if (it == colliders_.end()) return;
    colliders_.erase(it);
    RemoveStandalone(c);
    DropPairsOf(c);
    Rigidbody* b = c->body_;
    c->body_ = nullptr;
    c->childIndex_ = -1;
    // The body's compound points at this collider's shape: rebuild it now, not later.
    if (b != nullptr && b->registered_) {
        auto& kids = b->colliders_;
        if (std::find(kids.begin(), kids.end(), c) != kids.end()) RebuildBody(b);
    }
    structureDirty_ = true;
}

void PhysicsWorld::Add(Rigidbody* b) {
    bodies_.push_back(b);
    b->compoundDirty_ = true;
    // Recording the current pose keeps the first SyncPoses from taking the body for teleported.
    b->syncedPosition_ = b->transform()->position();
    b->syncedRotation_ = b->transform()->rotation();
    structureDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody* b) {
    auto it = std::find(bodies_.begin(), bodies_.end(), b);
    if (it == bodies_.end()) return;
    bodies_.erase(it);
    // A constraint refers to both of its bodies, so it has to leave the world before either body
    // is freed.
    RemoveJointsIf([b](const Joint& j) { return j.a == b || j.b == b; });
    if (b->body_) {
        // Saved on the component so that RebuildBody can start from these velocities if the body
        // is registered again.
        b->velocity_ = FromBt(b->body_->getLinearVelocity());
        b->angularVelocity_ = FromBt(b->body_->getAngularVelocity());
        world_->removeRigidBody(b->body_.get());
    }
    b->body_.reset();
    b->compound_.reset();
    for (Collider* c : b->colliders_) {
        c->childIndex_ = -1;
        DropPairsOf(c);
    }
    b->colliders_.clear();
    // This also covers triggers, which name the body as their owner but are not among its compound
    // children. With no owner and no object, each collider is sorted anew by the next Prepare:
    // under a body further up, or standing alone.
    for (Collider* c : colliders_) {
        if (c->body_ == b) {
            c->body_ = nullptr;
            RemoveStandalone(c);
        }
    }
    b->compoundDirty_ = true;
    structureDirty_ = true;
}

void PhysicsWorld::AddBallJoint(const void* owner, Rigidbody* child, Rigidbody* parent, Vector3 pivot) {
    // Bodies registered since the last build have no Bullet body yet, and the check below would
    // turn them away.
    Prepare();
    if (child == parent || !child->body_ || !parent->body_) return;
    const btVector3 p = ToBt(pivot);
    // Each body keeps the pivot in its own space. With an unrotated child at (0, 2, 0), the parent
    // at the origin and the pivot at (0, 1, 0), the child stores (0, -1, 0) and the parent (0, 1,
    // 0).
    auto c = std::make_unique<btPoint2PointConstraint>(*child->body_, *parent->body_,
                                                       child->body_->getWorldTransform().inverse() * p,
                                                       parent->body_->getWorldTransform().inverse() * p);
    world_->addConstraint(c.get(), true);
    joints_.push_back({std::move(c), child, parent, owner});
}

void PhysicsWorld::RemoveJoints(const void* owner) {
    RemoveJointsIf([owner](const Joint& j) { return j.owner == owner; });
}

void PhysicsWorld::RemoveJointsIf(const std::function<bool(const Joint&)>& drop) {
    // Two passes: the constraints leave the Bullet world first, and only then does erasing the
    // entries free them. The predicate runs in both, so it must give the same answer twice and not
    // read the constraint, which may have been moved from.
    for (Joint& j : joints_) {
        if (drop(j) && world_) world_->removeConstraint(j.constraint.get());
    }
    joints_.erase(std::remove_if(joints_.begin(), joints_.end(), drop), joints_.end());
}

// The nearest registered body wins, starting at the collider's own object and climbing through the
// parents. Null means that the collider stands alone.
Rigidbody* PhysicsWorld::FindBody(Collider* c) const {
    for (Transform* t = c->transform(); t != nullptr; t = t->parent()) {
        GameObject* go = t->gameObject();
        for (int i = 1; i < go->componentCount(); ++i) {
            auto* b = dynamic_cast<Rigidbody*>(go->componentAt(i));
            if (b != nullptr && b->registered_) return b;
        }
    }
    return nullptr;
}

// ----- structure -----

void PhysicsWorld::BuildShape(Collider* c) {
    const Vector3 scale = c->transform()->lossyScale();
    c->shape_ = c->BuildShape(scale);
    // SyncPoses compares the live scale with this value to notice that the shape has to be built
    // again.
    c->builtScale_ = scale;
    c->shapeDirty_ = false;
}

void PhysicsWorld::AddStandalone(Collider* c) {
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(c->shape_.get());
    obj->setUserPointer(c);
    obj->setUserIndex(kOwnerCollider);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c->isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setCollisionFlags(flags);
    // Triggers stay awake so they see sleeping bodies come and go.
    obj->forceActivationState(c->isTrigger_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    obj->setWorldTransform(ColliderPose(c, c->shapeCenter()));
    c->syncedPosition_ = c->transform()->position();
    c->syncedRotation_ = c->transform()->rotation();
    // The layer counts only when Bullet pairs the object, so Prepare compares this value and adds
    // the object anew when it differs.
    c->builtLayer_ = c->gameObject()->layer();
    world_->addCollisionObject(obj.get());
    c->object_ = std::move(obj);
}

void PhysicsWorld::RemoveStandalone(Collider* c) {
    if (!c->object_) return;
    world_->removeCollisionObject(c->object_.get());
    c->object_.reset();
}

// Runs in two passes: colliders first, to settle owners and shapes and mark the bodies affected,
// then bodies, so that each one is rebuilt once however many of its children changed.
void PhysicsWorld::Prepare() {
    if (!structureDirty_) return;
    structureDirty_ = false;
    for (Collider* c : colliders_) {
        Rigidbody* b = FindBody(c);
        const bool standalone = c->isTrigger_ || b == nullptr;
        const bool reshape = c->shapeDirty_ || !c->shape_;
        const bool layerMoved = c->object_ && c->builtLayer_ != c->gameObject()->layer();
        // Nothing to do when the owner, the kind of object, the shape and the layer all still
        // match.
        if (b == c->body_ && standalone == (c->object_ != nullptr) && !reshape && !layerMoved) continue;
        // The former owner's compound still lists this shape as a child. This has to happen before
        // body_ and childIndex_ are overwritten, or that body would never be rebuilt.
        if (c->body_ != nullptr && c->childIndex_ >= 0) c->body_->compoundDirty_ = true;
        RemoveStandalone(c);
        c->body_ = b;
        c->childIndex_ = -1;
        if (reshape) BuildShape(c);
        if (standalone)
            AddStandalone(c);
        else
            b->compoundDirty_ = true;
    }
    for (Rigidbody* b : bodies_) {
        if (b->compoundDirty_ || !b->body_ || b->builtLayer_ != b->gameObject()->layer()) RebuildBody(b);
    }
}

// Replaces the compound but keeps an existing Bullet body, so joints that refer to it stay valid.
// The body leaves the world and is added again, which makes Bullet pair it afresh with the current
// layer. Velocity, pose and sleep state are carried across.
void PhysicsWorld::RebuildBody(Rigidbody* b) {
    b->compoundDirty_ = false;
    Vector3 v = b->velocity_, w = b->angularVelocity_;
    bool wasSleeping = false;
    if (b->body_) {
        v = FromBt(b->body_->getLinearVelocity());
        w = FromBt(b->body_->getAngularVelocity());
        wasSleeping = b->body_->getActivationState() == ISLAND_SLEEPING;
        world_->removeRigidBody(b->body_.get());
    }
    const Transform* t = b->transform();
    // An existing body keeps its simulated pose; the transform is used only for the first build.
    const btTransform bodyPose = b->body_ ? b->body_->getWorldTransform() : PoseOf(t->position(), t->rotation());
    const btTransform inv = bodyPose.inverse();

    auto compound = std::make_unique<btCompoundShape>(false);
    b->colliders_.clear();
    for (Collider* c : colliders_) {
        // Colliders with an object of their own, such as triggers, must not also be in the
        // compound, or they would push things as solid shapes.
        if (c->body_ != b || c->object_) continue;
        if (!c->shape_) BuildShape(c);
        // The index in the body's list equals the child index in the compound, and Resolve depends
        // on that to turn a contact back into a collider.
        c->childIndex_ = static_cast<int>(b->colliders_.size());
        b->colliders_.push_back(c);
        compound->addChildShape(inv * ColliderPose(c, c->shapeCenter()), c->shape_.get());
    }
    // The new compound replaces the old one only after the body stops using it.
    if (!b->body_) {
        // There is no motion state, so poses pass between Bullet and the transforms only through
        // SyncPoses and WriteBack.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, compound.get());
        info.m_startWorldTransform = bodyPose;
        b->body_ = std::make_unique<btRigidBody>(info);
        b->body_->setUserPointer(b);
        b->body_->setUserIndex(kOwnerBody);
    } else {
        b->body_->setCollisionShape(compound.get());
    }
    // Frees the old compound, which is safe only now that the body points at the new one.
    b->compound_ = std::move(compound);
    b->builtLayer_ = b->gameObject()->layer();
    b->ApplyMassAndFlags();
    world_->addRigidBody(b->body_.get());
    b->ApplyMassAndFlags();  // addRigidBody resets gravity for bodies that ignore it
    if (!b->isKinematic_) {
        b->body_->setLinearVelocity(ToBt(v));
        b->body_->setAngularVelocity(ToBt(w));
    }
    // Restored last, so that editing the structure does not wake a resting body.
    if (wasSleeping && !b->isKinematic_) b->body_->setActivationState(ISLAND_SLEEPING);
}

// Both lists are cleaned, since pairs_ becomes previous_ at the next step and would then yield an
// exit event for the removed collider.
void PhysicsWorld::DropPairsOf(const Collider* c) {
    auto gone = [c](const Pair& p) { return p.a.rawPointer() == c || p.b.rawPointer() == c; };
    previous_.erase(std::remove_if(previous_.begin(), previous_.end(), gone), previous_.end());
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), gone), pairs_.end());
}

// ----- stepping -----

void PhysicsWorld::SyncPoses(float dt) {
    // Shapes that changed scale and objects that changed layer are rebuilt first.
    for (Collider* c : colliders_) {
        if (c->transform()->lossyScale() != c->builtScale_ ||
            (c->object_ && c->gameObject()->layer() != c->builtLayer_)) {
            // A layer change alone needs a new object but not a new shape, so only a change of
            // scale marks the shape dirty.
            c->shapeDirty_ = c->shapeDirty_ || c->transform()->lossyScale() != c->builtScale_;
            structureDirty_ = true;
        }
    }
    if (structureDirty_) Prepare();
    // Bodies before their colliders: a child's offset is measured against the body's new pose.
    for (Rigidbody* b : bodies_) {
        if (!b->body_) continue;
        const Transform* t = b->transform();
        Vector3 p = t->position();
        Quaternion q = t->rotation();
        const bool moved = b->hasMovePosition_ || b->hasMoveRotation_;
        // An exact comparison works because the synced values are read back from the transform
        // after each write. Any difference therefore comes from outside physics.
        const bool teleported = p != b->syncedPosition_ || q != b->syncedRotation_;
        if (b->hasMovePosition_) p = b->movePosition_;
        if (b->hasMoveRotation_) q = b->moveRotation_;
        if (b->isKinematic_ || teleported || moved) {
            const btTransform target = PoseOf(p, q);
            if (b->isKinematic_ && dt > 0) {
                // The solver pushes others with the velocity that reaches the target this step.
                btVector3 lin(0, 0, 0), ang(0, 0, 0);
                // Measured from Bullet's current pose, so it has to come before setWorldTransform.
                // Moving 0.1 m with dt = 0.02 gives 5 m/s.
                btTransformUtil::calculateVelocity(b->body_->getWorldTransform(), target, dt, lin, ang);
                b->body_->setLinearVelocity(lin);
                b->body_->setAngularVelocity(ang);
            }
            b->body_->setWorldTransform(target);
            // Bullet keeps a second pose for interpolation; left at the old place, it would
            // disagree with the jump.
            b->body_->setInterpolationWorldTransform(target);
            if (!b->isKinematic_) b->body_->activate(true);
            world_->updateSingleAabb(b->body_.get());
            if (moved) b->transform()->SetPositionAndRotation(p, q);
            // Read back instead of storing p and q: going through a parent's space can round them,
            // and the next call would then see a teleport that never happened.
            b->syncedPosition_ = b->transform()->position();
            b->syncedRotation_ = b->transform()->rotation();
        }
        // Requests survive the calls with a step of 0 and are used up by a real step.
        if (dt > 0) {
            b->hasMovePosition_ = false;
            b->hasMoveRotation_ = false;
        }
    }
    for (Collider* c : colliders_) {
        Rigidbody* b = c->body_;
        // Children of a dynamic body keep the offset they had when the compound was built; only
        // those of a kinematic body follow their own transforms here.
        if (b != nullptr && c->childIndex_ >= 0 && b->body_ && b->compound_) {
            // A child that moved against its kinematic body (animated bones).
            if (!b->isKinematic_) continue;
            const btTransform local = b->body_->getWorldTransform().inverse() * ColliderPose(c, c->shapeCenter());
            const btTransform& old = b->compound_->getChildTransform(c->childIndex_);
            // Skips children that did not move, since an update recomputes the compound's bounds.
            if (!(local.getOrigin() == old.getOrigin() && local.getRotation() == old.getRotation())) {
                b->compound_->updateChildTransform(c->childIndex_, local, true);
                world_->updateSingleAabb(b->body_.get());
            }
            continue;
        }
        if (!c->object_) continue;
        const Transform* t = c->transform();
        const Vector3 p = t->position();
        const Quaternion q = t->rotation();
        if (p == c->syncedPosition_ && q == c->syncedRotation_) continue;
        c->syncedPosition_ = p;
        c->syncedRotation_ = q;
        c->object_->setWorldTransform(ColliderPose(c, c->shapeCenter()));
        world_->updateSingleAabb(c->object_.get());
    }
}

void PhysicsWorld::BeforeQuery() {
    Prepare();
    if (autoSyncTransforms) SyncPoses(0);
}

void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    Prepare();
    SyncPoses(dt);
    for (Rigidbody* b : bodies_) {
        if (!b->body_) continue;
        // Forces wake a sleeping body, which Bullet would not move otherwise. The accumulators are
        // cleared below even for kinematic bodies, so nothing carries over into a later step.
        if (!b->isKinematic_ && (b->force_ != Vector3::zero() || b->torque_ != Vector3::zero())) {
            b->body_->activate(true);
            b->body_->applyCentralForce(ToBt(b->force_));
            b->body_->applyTorque(ToBt(b->torque_));
        }
        b->force_ = {};
        b->torque_ = {};
        // Taken before the solver runs; Dispatch derives relative velocities from it.
        b->contactVelocity_ = FromBt(b->body_->getLinearVelocity());
    }
    stepping_ = true;
    // Zero substeps makes Bullet advance once by exactly dt, with no leftover time kept or
    // interpolated.
    world_->stepSimulation(dt, 0, dt);
    stepping_ = false;
    for (Rigidbody* b : bodies_) {
        if (b->body_ && b->isKinematic_) {
            // The velocity was meant only for the move within this step.
            b->body_->setLinearVelocity(btVector3(0, 0, 0));
            b->body_->setAngularVelocity(btVector3(0, 0, 0));
        }
    }
    // Transforms are written before events go out, so callbacks see the new poses. Dispatch comes
    // last because its callbacks may change the structure that the steps before it walk over.
    WriteBack();
    CollectPairs();
    Dispatch();
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* b : bodies_) {
        // Kinematic bodies are driven by their transforms, and a sleeping body has not moved, so
        // neither is written.
        if (!b->body_ || b->isKinematic_ || !b->body_->isActive()) continue;
        const btTransform& pose = b->body_->getWorldTransform();
        b->transform()->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        // Marks this pose as known, so the next SyncPoses does not treat physics' own write as a
        // teleport and wake the body.
        b->syncedPosition_ = b->transform()->position();
        b->syncedRotation_ = b->transform()->rotation();
    }
    // Standalone colliders under moved bodies (triggers on a body) follow at once.
    for (Collider* c : colliders_) {
        if (!c->object_ || c->body_ == nullptr) continue;
        const Transform* t = c->transform();
        c->syncedPosition_ = t->position();
        c->syncedRotation_ = t->rotation();
        c->object_->setWorldTransform(ColliderPose(c, c->shapeCenter()));
        world_->updateSingleAabb(c->object_.get());
    }
}

Collider* PhysicsWorld::Resolve(const btCollisionObject* obj, int index) const {
    if (obj->getUserIndex() == kOwnerCollider) return static_cast<Collider*>(obj->getUserPointer());
    if (obj->getUserIndex() != kOwnerBody) return nullptr;
    const auto* b = static_cast<const Rigidbody*>(obj->getUserPointer());
    if (b->colliders_.empty()) return nullptr;
    // An index that names no child falls back to the body's first collider, so a contact with a
    // body that has colliders always finds one.
    if (index < 0 || index >= static_cast<int>(b->colliders_.size())) return b->colliders_.front();
    return b->colliders_[static_cast<std::size_t>(index)];
}

void PhysicsWorld::CollectPairs() {
    contacts_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Bullet keeps contact points for shapes that are near but still apart; points beyond
            // the offset do not count as touching.
            if (pt.getDistance() > Physics::kContactOffset) continue;
            Collider* a = Resolve(m->getBody0(), pt.m_index0);
            Collider* b = Resolve(m->getBody1(), pt.m_index1);
            if (a == nullptr || b == nullptr || a == b) continue;
            // Solid pairs need at least one dynamic body. Two kinematic bodies, or a kinematic one
            // and a static collider, report nothing unless one side is a trigger.
            if (!a->isTrigger_ && !b->isTrigger_ && !IsDynamic(a) && !IsDynamic(b)) continue;
            // Repeated here because the broadphase filter saw the body's layer instead of the
            // child collider's, and because the matrix may have changed since the pair was made.
            if (!LayersCollide(a->gameObject()->layer(), b->gameObject()->layer())) continue;
            Contact ct{a,
                       b,
                       FromBt(pt.getPositionWorldOnA()),
                       FromBt(pt.getPositionWorldOnB()),
                       FromBt(pt.m_normalWorldOnB),
                       pt.getDistance()};
            // The lower id always comes first, so a pair has the same key in each step whichever
            // way round Bullet reports it. The normal flips with the swap, so it still points from
            // b toward a.
            if (a->GetInstanceID() > b->GetInstanceID()) {
                std::swap(ct.a, ct.b);
                std::swap(ct.pointOnA, ct.pointOnB);
                ct.normalOnB = -ct.normalOnB;
            }
            contacts_.push_back(ct);
        }
    }
    // Brings the contacts of one pair together even when they come from several manifolds, and
    // puts pairs in the id order that the merge in Dispatch needs. Being stable, it leaves
    // contacts within a pair in Bullet's order.
    std::stable_sort(contacts_.begin(), contacts_.end(), [](const Contact& x, const Contact& y) {
        if (x.a->GetInstanceID() != y.a->GetInstanceID()) return x.a->GetInstanceID() < y.a->GetInstanceID();
        return x.b->GetInstanceID() < y.b->GetInstanceID();
    });
    // The last step's pairs become previous_, and the older list's storage is reused for the new
    // one.
    std::swap(previous_, pairs_);
    pairs_.clear();
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        const Contact& ct = contacts_[i];
        // Contacts keyed (1,2), (1,2), (3,4) become two pairs: first 0 with count 2, and first 2
        // with count 1.
        if (!pairs_.empty() && pairs_.back().a.rawPointer() == ct.a && pairs_.back().b.rawPointer() == ct.b) {
            ++pairs_.back().count;
            continue;
        }
        Pair p;
        p.a = Ref<Collider>(ct.a);
        p.b = Ref<Collider>(ct.b);
        p.idA = ct.a->GetInstanceID();
        p.idB = ct.b->GetInstanceID();
        p.trigger = ct.a->isTrigger_ || ct.b->isTrigger_;
        p.first = i;
        p.count = 1;
        pairs_.push_back(std::move(p));
    }
}

namespace {

enum class EventKind { Enter, Stay, Exit };

// Components of the collider's object, then of its body's object when that is another object.
void Deliver(Collider* self, const std::function<void(Component&)>& call) {
    GameObject* targets[2] = {self->gameObject(), nullptr};
    if (Rigidbody* b = self->attachedRigidbody(); b != nullptr && b->gameObject() != targets[0])
        targets[1] = b->gameObject();
    for (GameObject* go : targets) {
        if (go == nullptr || !go->activeInHierarchy()) continue;
        // The components are copied as references before the first call, since a callback may add
        // or remove some. One that has been destroyed by its turn reads as null and is skipped.
        std::vector<Ref<Component>> comps;
        comps.reserve(static_cast<std::size_t>(go->componentCount()));
        for (int i = 1; i < go->componentCount(); ++i) comps.emplace_back(go->componentAt(i));
        for (const auto& r : comps) {
            if (Component* c = r.get()) call(*c);
        }
    }
}

}  // namespace

void PhysicsWorld::Dispatch() {
    // Events are listed first: callbacks may add, remove or move colliders.
    struct Event {
        EventKind kind;
        bool trigger;
        Ref<Collider> a, b;
        std::vector<ContactPoint> onA, onB;  // contacts as each side sees them (collisions only)
    };
    std::vector<Event> events;
    // Contacts report velocities from before the solver resolved them (a landing is not 0 m/s).
    auto contactVelocity = [](const Collider* c) {
        const Rigidbody* b = c->attachedRigidbody();
        return b != nullptr ? b->contactVelocity_ : Vector3{};
    };
    std::size_t i = 0, j = 0;
    auto key = [](const Pair& p) { return std::pair(p.idA, p.idB); };
    // Merges two lists sorted by id. With (1,2), (3,4) now and (1,2), (2,5) before, the result is
    // Stay for (1,2), Exit for (2,5) and Enter for (3,4).
    while (i < pairs_.size() || j < previous_.size()) {
        const bool takeNew = j >= previous_.size() || (i < pairs_.size() && key(pairs_[i]) <= key(previous_[j]));
        const bool takeOld = i >= pairs_.size() || (j < previous_.size() && key(previous_[j]) <= key(pairs_[i]));
        Event e;
        if (takeNew && takeOld) {
            const Pair& p = pairs_[i];
            e.kind = EventKind::Stay;
            e.trigger = p.trigger;
            e.a = p.a;
            e.b = p.b;
            ++i;
            ++j;
        } else if (takeNew) {
            const Pair& p = pairs_[i];
            e.kind = EventKind::Enter;
            e.trigger = p.trigger;
            e.a = p.a;
            e.b = p.b;
            ++i;
        } else {
            const Pair& p = previous_[j];
            e.kind = EventKind::Exit;
            e.trigger = p.trigger;
            e.a = p.a;
            e.b = p.b;
            ++j;
        }
        // A collider destroyed since its pair was recorded gets no event. Both cursors have
        // already moved on, so skipping cannot stall the loop.
        if (!e.a || !e.b) continue;
        // An exit has no contacts to show: its range points into the contact list of an earlier
        // step, which has been overwritten.
        if (!e.trigger && e.kind != EventKind::Exit) {
            // The cursor was already advanced above, so the current pair is one back.
            const Pair& p = pairs_[i - 1];
            for (std::size_t k = p.first; k < p.first + p.count; ++k) {
                const Contact& ct = contacts_[k];
                e.onA.push_back({ct.pointOnB, ct.normalOnB, ct.distance, e.a, e.b});
                e.onB.push_back({ct.pointOnA, -ct.normalOnB, ct.distance, e.b, e.a});
            }
        }
        events.push_back(std::move(e));
    }
    for (Event& e : events) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? e.a : e.b).get();
            Collider* other = (side == 0 ? e.b : e.a).get();
            // Callbacks on the first side may have destroyed either collider; the second side is
            // then not told.
            if (self == nullptr || other == nullptr) break;
            if (e.trigger) {
                Ref<Collider> otherRef(other);
                Deliver(self, [&](Component& c) {
                    // Checked before each component, because an earlier one in the same delivery
                    // may have destroyed the other collider.
                    if (!otherRef) return;
                    if (e.kind == EventKind::Enter)
                        c.OnTriggerEnter(*otherRef);
                    else if (e.kind == EventKind::Stay)
                        c.OnTriggerStay(*otherRef);
                    else
                        c.OnTriggerExit(*otherRef);
                });
            } else {
                Collision col;
                col.collider = Ref<Collider>(other);
                col.rigidbody = Ref<Rigidbody>(other->attachedRigidbody());
                // The other's motion as seen from this side: falling at (0, -5, 0) onto a static
                // collider gives (0, 5, 0), and a collider without a body counts as still.
                col.relativeVelocity = contactVelocity(other) - contactVelocity(self);
                col.contacts = side == 0 ? e.onA : e.onB;
                Deliver(self, [&](Component& c) {
                    if (e.kind == EventKind::Enter)
                        c.OnCollisionEnter(col);
                    else if (e.kind == EventKind::Stay)
                        c.OnCollisionStay(col);
                    else
                        c.OnCollisionExit(col);
                });
            }
        }
    }
}

// Walks bodies in registration order and pairs in id order, so equal histories give equal hashes.
// The counts go in ahead of the entries, which keeps lists of different lengths apart.
void PhysicsWorld::Hash(Fnv1a64& h) const {
    h.F32(gravity_.x);
    h.F32(gravity_.y);
    h.F32(gravity_.z);
    h.U32(static_cast<std::uint32_t>(bodies_.size()));
    h.U32(static_cast<std::uint32_t>(colliders_.size()));
    for (const Rigidbody* b : bodies_) {
        const Vector3 p = b->position(), v = b->velocity(), w = b->angularVelocity();
        const Quaternion q = b->rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z, w.x, w.y, w.z}) h.F32(f);
        // Bit 0 is kinematic and bit 1 is sleeping, so a sleeping dynamic body adds 2.
        h.U32((b->isKinematic_ ? 1u : 0u) | (b->IsSleeping() ? 2u : 0u));
    }
    h.U32(static_cast<std::uint32_t>(pairs_.size()));
    for (const Pair& p : pairs_) {
        h.U32(static_cast<std::uint32_t>(p.idA));
        h.U32(static_cast<std::uint32_t>(p.idB));
    }
}

}  // namespace engine::detail
