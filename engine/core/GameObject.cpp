/*
 * Builds and tears down game objects, adds components to them, and walks the resulting tree for
 * messages and searches. Parent and child links live in the Transform, which sits at index 0 of
 * the owned component list, and the rest of the code relies on that position. Creation fills that
 * slot directly; later additions go through Attach, which also registers and activates components
 * in live scenes. Tree searches and broadcasts go through VisitHierarchy, whose visitor returns
 * false to stop. Code that runs callbacks holds Refs or a life record, since a callback may
 * destroy what it was called on.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/WorldState.h"

namespace engine {

using detail::W;

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Set first, so that Attach neither registers nor activates a component added during teardown.
    destroying_ = true;
    if (transform_ != nullptr) {
        // Children go first; they are unlinked so they do not touch this object while it dies.
        std::vector<Transform*> kids;
        // Swapping leaves children_ empty, and the hole count is reset to match. Entries may be
        // null, hence the check in the loop.
        kids.swap(transform_->children_);
        transform_->childHoles_ = 0;
        for (Transform* k : kids) {
            if (k == nullptr) continue;
            k->parent_ = nullptr;
            k->siblingSlot_ = -1;
            // Deleting the object also frees k, which its component list owns, so k must be
            // unlinked before this and not used after.
            delete k->gameObject();
        }
    }
    while (components_.size() > 1) components_.pop_back();
    // Later components have gone in reverse order of adding; the Transform goes last, so
    // transform_ stays valid while they are destroyed.
    components_.clear();
    transform_ = nullptr;
}

GameObject* GameObject::Create(std::string name) { return Create(std::move(name), World::activeScene()); }

GameObject* GameObject::Create(std::string name, Scene* scene) {
    auto* go = new GameObject(std::move(name));
    auto* t = new Transform();
    t->gameObject_ = go;
    go->transform_ = t;
    // The Transform is pushed directly because Attach treats any Transform as a replacement and
    // reads the old one, which does not exist yet.
    go->components_.push_back(std::unique_ptr<Component>(t));
    if (scene == nullptr) scene = World::activeScene();
    scene->AddRoot(go);
    WorldAccess::SetSceneRecursive(go, scene);
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (parent == nullptr) return Create(std::move(name));
    auto* go = new GameObject(std::move(name));
    auto* t = new Transform();
    t->gameObject_ = go;
    go->transform_ = t;
    go->components_.push_back(std::unique_ptr<Component>(t));
    t->AttachTo(parent, -1);
    // The object is reached through its parent, so it is not added to the scene's roots and only
    // takes over the parent's scene.
    WorldAccess::SetSceneRecursive(go, parent->gameObject()->scene());
    return go;
}

void GameObject::setName(std::string name) {
    Object::setName(std::move(name));
    nameClass_ = 0;
}

// For example, 40 is stored as 31 and -3 as 0, without an error.
void GameObject::setLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void GameObject::SetActive(bool active) {
    // Setting the present value returns here, so repeated calls cause no refresh.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    WorldAccess::RefreshActive(this);
}

// Takes ownership and returns the raw pointer. Activation can destroy the component before this
// returns, so both AddComponent versions take its life record beforehand and check it afterwards.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    if (auto* nt = dynamic_cast<Transform*>(raw)) {
        // A Transform subclass takes the place of the plain Transform, with its pose and links.
        Transform* old = transform_;
        nt->localPosition_ = old->localPosition_;
        nt->localRotation_ = old->localRotation_;
        nt->localScale_ = old->localScale_;
        nt->parent_ = old->parent_;
        nt->siblingSlot_ = old->siblingSlot_;
        // Holes must go before the move: the loop below dereferences every child without a null
        // check, and the hole count is not carried over to nt.
        old->CompactChildren();
        nt->children_ = std::move(old->children_);
        old->children_.clear();
        for (Transform* k : nt->children_) k->parent_ = nt;
        // The parent's list still points at the old Transform. Overwriting the same slot keeps the
        // sibling order: a child in slot 2 stays in slot 2. A root has no such slot to patch.
        if (nt->parent_ != nullptr) nt->parent_->children_[static_cast<std::size_t>(nt->siblingSlot_)] = nt;
        old->parent_ = nullptr;
        // Switched before the old Transform is deleted, so transform_ never points at freed
        // memory.
        transform_ = nt;
        components_[0] = std::move(component);  // deletes the old one
        nt->MarkDirty();
        return nt;
    }
    components_.push_back(std::move(component));
    // In a scene that is not live the component is only stored. In a live one it is registered
    // first, then activated if the object is active in the hierarchy.
    if (WorldAccess::IsLiveScene(scene_) && !destroying_) {
        WorldAccess::RegisterLive(raw);
        if (activeInHierarchy_) WorldAccess::ActivateComponent(raw);
    }
    return raw;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const ClassInfoBase* info = ClassRegistry::Find(typeName);
    if (info == nullptr || !info->isComponent()) {
        Log::Error("AddComponent: unknown component type '" + std::string(typeName) + "' on '" + name() + "'");
        return nullptr;
    }
    return AddComponent(*info);
}

Component* GameObject::AddComponent(const ClassInfoBase& info) {
    std::unique_ptr<Object> made = info.Create();
    // If the cast fails, `made` still owns the instance and frees it on return.
    auto* c = dynamic_cast<Component*>(made.get());
    if (c == nullptr) {
        Log::Error("AddComponent: type '" + info.name() + "' cannot be added to '" + name() + "'");
        return nullptr;
    }
    (void)made.release();  // the object owns it from here, through the downcast pointer
    // The record is shared, so it outlives the component; its object pointer reads null once the
    // component is destroyed, when `attached` would dangle.
    const std::shared_ptr<detail::ObjectLife> life = c->life();
    Component* attached = Attach(std::unique_ptr<Component>(c));
    return life->object != nullptr ? attached : nullptr;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    const ClassInfoBase* info = ClassRegistry::Find(typeName);
    // Unlike AddComponent, an unknown name gives null without logging.
    if (info == nullptr) return nullptr;
    for (const auto& c : components_) {
        if (info->IsInstance(c.get())) return c.get();
    }
    return nullptr;
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (const auto& c : components_) out.push_back(c.get());
    return out;
}

bool GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    // Returning true skips this subtree but lets the caller go on to the next sibling; false would
    // end the whole walk.
    if (!includeInactive && !activeInHierarchy_) return true;
    auto* self = const_cast<GameObject*>(this);
    if (!visit(*self)) return false;
    // Index loop: a visitor may add children.
    for (std::size_t i = 0; i < transform_->children_.size(); ++i) {
        // The size and the slot are read afresh on each pass, so children appended by a visitor
        // are visited too, and a reallocated list does no harm.
        const Transform* c = transform_->children_[i];
        if (c != nullptr && !c->gameObject()->VisitHierarchy(includeInactive, visit)) return false;
    }
    return true;
}

void GameObject::ForEachComponentInParents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent_) {
        const GameObject* go = t->gameObject();
        // Skips only this object and keeps climbing: a switched-off child under an active parent
        // still has the parent's components visited. The visitor must not add or remove components
        // on the object being visited.
        if (!includeInactive && !go->activeInHierarchy_) continue;
        for (const auto& c : go->components_) {
            if (!visit(*c)) return;
        }
    }
}

namespace {

bool SendTo(const GameObject& go, std::string_view method, const MethodArg& arg) {
    bool found = false;
    // The list is fixed before the first call. A component destroyed by an earlier handler reads
    // as null and is skipped; one added by a handler does not get this message.
    std::vector<Ref<Component>> comps;
    comps.reserve(go.componentCount());
    for (int i = 0; i < go.componentCount(); ++i) comps.emplace_back(go.componentAt(i));
    for (const auto& ref : comps) {
        Component* c = ref.get();
        if (c == nullptr) continue;
        const ClassInfoBase* info = c->classInfo();
        if (info == nullptr) continue;
        void* self = info->Cast(c);
        if (info->Call(self, method, arg)) found = true;
    }
    return found;
}

}  // namespace

void GameObject::SendMessage(std::string_view method, const MethodArg& arg, SendMessageOptions options) const {
    if (!SendTo(*this, method, arg) && options == SendMessageOptions::RequireReceiver) {
        Log::Error("SendMessage " + std::string(method) + " has no receiver on '" + name() + "'");
    }
}

void GameObject::SendMessageUpwards(std::string_view method, const MethodArg& arg, SendMessageOptions options) const {
    bool found = false;
    std::vector<Ref<GameObject>> chain;
    // Ancestors are collected before any handler runs, so reparenting in a handler does not change
    // who receives the message. Inactive ancestors are included.
    for (const Transform* t = transform_; t != nullptr; t = t->parent_) chain.emplace_back(t->gameObject());
    for (const auto& g : chain) {
        if (g && SendTo(*g, method, arg)) found = true;
    }
    if (!found && options == SendMessageOptions::RequireReceiver) {
        Log::Error("SendMessageUpwards " + std::string(method) + " has no receiver on '" + name() + "'");
    }
}

void GameObject::BroadcastMessage(std::string_view method, const MethodArg& arg, SendMessageOptions options) const {
    std::vector<Ref<GameObject>> all;
    // Activity is tested only while collecting: an object deactivated by an earlier handler still
    // receives the message. Called on an inactive object, this collects nothing and counts as
    // having no receiver.
    VisitHierarchy(false, [&all](GameObject& g) {
        all.emplace_back(&g);
        return true;
    });
    bool found = false;
    for (const auto& g : all) {
        if (g && SendTo(*g, method, arg)) found = true;
    }
    if (!found && options == SendMessageOptions::RequireReceiver) {
        Log::Error("BroadcastMessage " + std::string(method) + " has no receiver on '" + name() + "'");
    }
}

namespace detail {

void VisitLoadedObjects(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    for (Scene* s : World::loadedScenes()) {
        // A copy, so a visitor that creates roots does not disturb the loop; those new roots are
        // not visited in this pass.
        const std::vector<GameObject*> roots = s->roots();
        for (GameObject* r : roots) {
            if (!r->VisitHierarchy(includeInactive, visit)) return;
        }
    }
}

// With components Transform, A, B, the index of B is 2. Instantiate casts the clone's component at
// that index without checking its type, so clones must keep the component order.
int ComponentIndex(const Component* component) {
    const GameObject* go = component->gameObject();
    for (int i = 0; i < go->componentCount(); ++i) {
        if (go->componentAt(i) == component) return i;
    }
    return 0;
}

}  // namespace detail

namespace {

// Empty pieces are dropped: "/A//B" gives "A", "B", and "/" gives nothing. The parts are views
// into `path`, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Walks `parts` below `t` (parts[from..]), active objects only.
GameObject* WalkActive(const Transform* t, const std::vector<std::string_view>& parts, std::size_t from) {
    if (from == parts.size()) return t->gameObject();
    for (Transform* c : t->children()) {
        if (!c->gameObject()->activeInHierarchy() || c->gameObject()->name() != parts[from]) continue;
        // A failed branch falls through to the next sibling, so with two children named "A", "A/B"
        // is found even if only the second has a "B".
        if (GameObject* g = WalkActive(c, parts, from + 1)) return g;
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos) {
        GameObject* found = nullptr;
        detail::VisitLoadedObjects(false, [&](GameObject& g) {
            if (g.name() == nameOrPath) found = &g;
            return found == nullptr;
        });
        return found;
    }
    const bool anchored = nameOrPath.front() == '/';
    const std::vector<std::string_view> parts = SplitPath(nameOrPath);
    // A path of slashes alone has no parts; leaving here keeps parts[0] valid below.
    if (parts.empty()) return nullptr;
    GameObject* found = nullptr;
    if (anchored) {
        for (Scene* s : World::loadedScenes()) {
            for (GameObject* r : s->roots()) {
                if (r->activeInHierarchy() && r->name() == parts[0]) found = WalkActive(r->transform(), parts, 1);
                if (found) return found;
            }
        }
        return nullptr;
    }
    // Without a leading slash, an active object at any depth can be the start: "B/C" finds C in
    // A/B/C.
    detail::VisitLoadedObjects(false, [&](GameObject& g) {
        if (g.name() == parts[0]) found = WalkActive(g.transform(), parts, 1);
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindByPath(std::string_view path) {
    if (path.empty()) return nullptr;
    if (GameObject* go = Find(path)) return go;
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Scene* s : World::loadedScenes()) {
        for (GameObject* root : s->roots()) {
            if (root->name() != rootName) continue;
            if (slash == std::string_view::npos) return root;
            // This pass does not test activity. For "Canvas/Window/Ok" the root must be named
            // "Canvas" and "Window/Ok" is looked up below it; if that fails, the next root of the
            // same name is tried.
            if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    detail::VisitLoadedObjects(false, [&](GameObject& g) {
        if (g.tag_ == tag) found = &g;
        // Stops the walk through all scenes at the first match, so hierarchy order decides between
        // objects sharing a tag.
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    detail::VisitLoadedObjects(false, [&](GameObject& g) {
        if (g.tag_ == tag) out.push_back(&g);
        return true;
    });
    return out;
}

}  // namespace engine
