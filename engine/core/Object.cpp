#include "engine/core/Object.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/WorldState.h"

namespace engine {

using detail::W;

namespace detail {
void ThrowMissingReference(const std::type_info& type, bool wasSet) {
    const std::string handle = "Ref<" + ShortTypeName(type) + ">";
    throw MissingReferenceError(
        wasSet ? handle +
                     ": the object it points to has been destroyed, but it is still being used; test the handle "
                     "(if (ref)) before using it, or keep it only while the object lives"
               : handle + " is empty: it was never given an object; assign one (or test it) before using it");
}
}  // namespace detail

Object::Object() : life_(std::make_shared<detail::ObjectLife>()) {
    life_->object = this;
    instanceId_ = W().nextInstanceId++;
}

Object::Object(std::string name) : Object() { name_ = std::move(name); }

Object::~Object() { life_->object = nullptr; }

const ClassInfoBase* Object::classInfo() const {
    if (!classInfoLooked_) {
        classInfo_ = ClassRegistry::Find(std::type_index(typeid(*this)));
        classInfoLooked_ = true;
    }
    return classInfo_;
}

void Object::Destroy(Object* obj, float delaySeconds) {
    if (obj == nullptr) return;
    if (dynamic_cast<Transform*>(obj) != nullptr) {
        Log::Error("Destroy: a Transform cannot be destroyed; destroy its game object instead (" + obj->name() + ")");
        return;
    }
    if (dynamic_cast<GameObject*>(obj) == nullptr && dynamic_cast<Component*>(obj) == nullptr) {
        Log::Warning("Destroy: assets belong to Resources and are not destroyed (" + obj->name() + ")");
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(obj); go && go->scene() == W().templates.get()) {
        Log::Error("Destroy: '" + go->name() + "' is a template; templates are not destroyed");
        return;
    }
    auto& w = W();
    if (delaySeconds > 0) {
        w.delayedDestroys.push_back({w.time + delaySeconds, w.nextSeq++, Ref<Object>(obj)});
        std::push_heap(w.delayedDestroys.begin(), w.delayedDestroys.end(), detail::LaterFirst<detail::DelayedDestroy>);
        return;
    }
    if (obj->destroyPending_) return;
    obj->destroyPending_ = true;
    w.pendingDestroy.push_back(Ref<Object>(obj));
}

void Object::DestroyImmediate(Object* obj) {
    if (obj == nullptr) return;
    if (dynamic_cast<Transform*>(obj) != nullptr) {
        Log::Error("DestroyImmediate: a Transform cannot be destroyed; destroy its game object instead (" +
                   obj->name() + ")");
        return;
    }
    WorldAccess::DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (go == nullptr) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (go == nullptr) return;
    GameObject* root = go->transform()->root()->gameObject();
    Scene* persistent = W().persistent.get();
    if (root->scene() == persistent) return;
    if (!WorldAccess::IsLiveScene(root->scene())) {
        Log::Warning("DontDestroyOnLoad: '" + root->name() + "' is not in a loaded scene");
        return;
    }
    root->scene()->RemoveRoot(root);
    persistent->AddRoot(root);
    WorldAccess::SetSceneRecursive(root, persistent);
}

using detail::ClonePair;
using detail::MapRemap;

GameObject* WorldAccess::CloneDetached(const GameObject* src, MapRemap& remap, std::vector<ClonePair>& pairs) {
    auto* go = new GameObject(src->name());
    go->tag_ = src->tag_;
    go->layer_ = src->layer_;
    go->activeSelf_ = src->activeSelf_;
    go->isStatic_ = src->isStatic_;

    const Transform* st = src->transform();
    Transform* t = nullptr;
    if (typeid(*st) != typeid(Transform)) {
        const ClassInfoBase* info = st->classInfo();
        std::unique_ptr<Object> made = info ? info->Create() : nullptr;
        t = dynamic_cast<Transform*>(made.get());
        if (t) (void)made.release();  // the clone owns it from here, through the downcast pointer
    }
    if (t == nullptr) t = new Transform();
    t->gameObject_ = go;
    go->transform_ = t;
    go->components_.push_back(std::unique_ptr<Component>(t));
    t->localPosition_ = st->localPosition_;
    t->localRotation_ = st->localRotation_;
    t->localScale_ = st->localScale_;
    remap.map[src] = go;
    remap.map[st] = t;
    pairs.push_back({st, t});

    for (std::size_t i = 1; i < src->components_.size(); ++i) {
        const Component* sc = src->components_[i].get();
        const ClassInfoBase* info = sc->classInfo();
        std::unique_ptr<Object> made = info ? info->Create() : nullptr;
        auto* nc = dynamic_cast<Component*>(made.get());
        if (nc == nullptr) {
            Log::Error("Instantiate: component " + std::string(info ? info->name() : typeid(*sc).name()) + " on '" +
                       src->name() + "' cannot be created; skipped");
            continue;
        }
        (void)made.release();  // the clone owns it from here, through the downcast pointer
        nc->enabled_ = sc->enabled_;
        nc->gameObject_ = go;
        go->components_.push_back(std::unique_ptr<Component>(nc));
        remap.map[sc] = nc;
        pairs.push_back({sc, nc});
    }
    for (Transform* child : st->children()) {
        GameObject* cc = CloneDetached(child->gameObject(), remap, pairs);
        cc->transform_->parent_ = t;
        cc->transform_->siblingSlot_ = static_cast<int>(t->children_.size());
        t->children_.push_back(cc->transform_);
    }
    return go;
}

GameObject* WorldAccess::CloneInto(const GameObject* original, Scene* scene, Transform* parent, bool keepWorld,
                                   bool atPose, Vector3 position, Quaternion rotation, bool suffix) {
    if (original == nullptr) return nullptr;
    if (parent != nullptr) scene = parent->gameObject()->scene();
    if (scene == nullptr) scene = W().active.get();
    if (parent != nullptr &&
        WorldAccess::IsLiveScene(parent->gameObject()->scene()) != WorldAccess::IsLiveScene(scene)) {
        Log::Error("Instantiate: parent is not in the target scene");
        return nullptr;
    }

    const Vector3 worldPos = original->transform()->position();
    const Quaternion worldRot = original->transform()->rotation();

    MapRemap remap;
    std::vector<ClonePair> pairs;
    GameObject* clone = CloneDetached(original, remap, pairs);
    for (const ClonePair& p : pairs) {
        const ClassInfoBase* info = p.source->classInfo();
        if (info) info->CopyFields(info->Cast(p.source), info->Cast(p.clone), remap);
    }
    if (suffix) clone->setName(original->name() + "(Clone)");

    Transform* t = clone->transform();
    if (parent != nullptr) {
        t->AttachTo(parent, -1);
    } else {
        scene->AddRoot(clone);
    }
    if (atPose) {
        t->setPosition(position);
        t->setRotation(rotation);
    } else if (keepWorld) {
        t->setPosition(worldPos);
        t->setRotation(worldRot);
    }
    WorldAccess::SetSceneRecursive(clone, scene);
    return clone;
}

GameObject* Object::Instantiate(const GameObject* original) {
    return WorldAccess::CloneInto(original, nullptr, nullptr, true, false, {}, {}, true);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    return WorldAccess::CloneInto(original, nullptr, parent, instantiateInWorldSpace, false, {}, {}, true);
}

GameObject* Object::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return WorldAccess::CloneInto(original, nullptr, parent, false, true, position, rotation, true);
}

GameObject* Object::InstantiateIn(const GameObject* original, Scene* scene, Transform* parent) {
    return WorldAccess::CloneInto(original, scene, parent, false, false, {}, {}, false);
}

}  // namespace engine
