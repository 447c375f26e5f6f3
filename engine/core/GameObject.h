#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Scene;
class Transform;

/// How SendMessage treats an object with no component having the method.
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

/// An object in a scene: a name, a tag, a layer, an own active flag, a Transform (always its first
/// component) and further components. Created with Create or Instantiate; owned by its scene (or
/// by its parent); destroyed with Object::Destroy.
class GameObject final : public Object {
public:
    /// Creates an empty active object at the origin, as a root of the active scene. Objects made
    /// while no scene is active go into the active scene that World::Reset creates.
    static GameObject* Create(std::string name = "GameObject");
    /// Creates into `scene` (a scene being built off-line, the template store, or a live scene).
    /// Components added to objects of a scene that is not live get no callbacks until it goes live.
    static GameObject* Create(std::string name, Scene* scene);
    /// Creates as a child of `parent` (local pose identity), in the parent's scene.
    static GameObject* Create(std::string name, Transform* parent);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    /// The scene that holds this object (the persistent scene after DontDestroyOnLoad).
    Scene* scene() const { return scene_; }

    /// Renaming also clears the name class (below).
    void setName(std::string name) override;

    /// Free-text tag, "Untagged" by default; may change at run time (clearing the name class).
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) {
        tag_ = std::move(tag);
        nameClass_ = 0;
    }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    /// Bits a caller derives once from the name and tag and keeps here, so a hot path (a burst's
    /// hit filter) reads them instead of comparing strings. 0 means "not derived yet"; every
    /// setName and setTag sets it back to 0. A cache, not state: neither cloned nor hashed.
    std::uint32_t nameClass() const { return nameClass_; }
    void setNameClass(std::uint32_t bits) const { nameClass_ = bits; }

    /// Layer index 0-31 (values outside are clamped).
    int layer() const { return layer_; }
    void setLayer(int layer);

    /// Editor "static" flag (read by some game rays).
    bool isStatic() const { return isStatic_; }
    void setStatic(bool value) { isStatic_ = value; }

    /// The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Sets the own flag; objects that become active in the hierarchy get Awake (the first time)
    /// and OnEnable, those that stop being active get OnDisable and lose their routines.
    void SetActive(bool active);

    /// Adds a component of type T (Awake/OnEnable run now on an active object in a live scene).
    /// Null when the component's own Awake destroyed it (or its object) at once.
    /// Adding a Transform subclass replaces the Transform, keeping pose, parent and children.
    template <class T>
    T* AddComponent();
    /// Adds a component by registered class name; null (and an error logged) when unknown or not a component.
    Component* AddComponent(std::string_view typeName);
    /// Adds a component of a registered class.
    Component* AddComponent(const ClassInfoBase& info);

    /// First component that is a T (T may be an interface), or null.
    template <class T>
    T* GetComponent() const;
    /// First component whose class is registered as `typeName` (or derives from it), or null.
    Component* GetComponent(std::string_view typeName) const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    /// Every component that is a T, in order.
    template <class T>
    std::vector<T*> GetComponents() const;
    /// First T on this object or its descendants (depth first, child order); inactive objects only
    /// when asked (this object itself is always searched when it is active or asked).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every T on this object and its descendants, depth first in child order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// First T on this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    /// The components, the Transform first, in the order they were added.
    std::vector<Component*> components() const;
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* componentAt(int index) const { return components_[static_cast<std::size_t>(index)].get(); }

    /// Calls registered method `method` on every component of this object that has it. With
    /// RequireReceiver, an object without one logs an error.
    void SendMessage(std::string_view method, const MethodArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessage(std::string_view method, SendMessageOptions options) const { SendMessage(method, {}, options); }
    /// As SendMessage on this object and every ancestor.
    void SendMessageUpwards(std::string_view method, const MethodArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    /// As SendMessage on this object and every descendant that is active.
    void BroadcastMessage(std::string_view method, const MethodArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    /// Active object by name, or by path "A/B" (a leading "/" anchors A at a root), in the loaded
    /// scenes; null when none.
    static GameObject* Find(std::string_view nameOrPath);
    /// The object a test or a scripted click names: an active object by name or path, as Find;
    /// else the object at `path` counted from a root of the loaded scenes ("Canvas/Window/Ok"),
    /// active or not (the active scene's roots first). Null when neither.
    static GameObject* FindByPath(std::string_view path);
    /// First active object with this tag, or null.
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    /// Every active object with this tag, in hierarchy order.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    /// Visits this object and its descendants depth first in child order; objects inactive in the
    /// hierarchy (and their subtrees) are skipped unless `includeInactive`. Stop by returning false.
    /// Returns false when stopped.
    bool VisitHierarchy(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

private:
    friend class Object;
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class World;
    friend struct WorldAccess;

    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    void ForEachComponentInParents(bool includeInactive, const std::function<bool(Component&)>& visit) const;

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    mutable std::uint32_t nameClass_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // computed; true only in a live scene
    bool isStatic_ = false;
    bool awakeDone_ = false;
    bool destroying_ = false;
};

// ----- templates -----

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component class");
    EnsureRegistered<T>();
    T* added = new T();
    const std::shared_ptr<detail::ObjectLife> life = added->life();
    Attach(std::unique_ptr<Component>(added));
    return life->object != nullptr ? added : nullptr;  // null when its Awake destroyed it
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&found](GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitHierarchy(includeInactive, [&out](GameObject& go) {
        for (const auto& c : go.components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return true;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    T* found = nullptr;
    ForEachComponentInParents(includeInactive, [&found](Component& c) {
        found = dynamic_cast<T*>(&c);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    ForEachComponentInParents(includeInactive, [&out](Component& c) {
        if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
        return true;
    });
    return out;
}

namespace detail {
/// Visits every object of the loaded scenes (persistent scene last), hierarchy order.
void VisitLoadedObjects(bool includeInactive, const std::function<bool(GameObject&)>& visit);
/// Index of `component` on its object, used to find the matching component on a clone.
int ComponentIndex(const Component* component);
}  // namespace detail

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    detail::VisitLoadedObjects(includeInactive, [&out](GameObject& go) {
        for (int i = 0; i < go.componentCount(); ++i) {
            if (auto* t = dynamic_cast<T*>(go.componentAt(i))) out.push_back(t);
        }
        return true;
    });
    return out;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    detail::VisitLoadedObjects(includeInactive, [&found](GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
T* Object::Instantiate(const T* original) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate<T> clones a component's object");
    if (!original) return nullptr;
    GameObject* clone = Instantiate(original->gameObject());
    return clone ? static_cast<T*>(clone->componentAt(detail::ComponentIndex(original))) : nullptr;
}

template <class T>
T* Object::Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate<T> clones a component's object");
    if (!original) return nullptr;
    GameObject* clone = Instantiate(original->gameObject(), parent, instantiateInWorldSpace);
    return clone ? static_cast<T*>(clone->componentAt(detail::ComponentIndex(original))) : nullptr;
}

template <class T>
T* Object::Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate<T> clones a component's object");
    if (!original) return nullptr;
    GameObject* clone = Instantiate(original->gameObject(), position, rotation, parent);
    return clone ? static_cast<T*>(clone->componentAt(detail::ComponentIndex(original))) : nullptr;
}

}  // namespace engine
