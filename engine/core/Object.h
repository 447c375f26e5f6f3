#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Object;
class GameObject;
class Transform;
class Component;
class Scene;
class ClassInfoBase;

namespace detail {
/// Liveness block shared by an Object and every Ref to it. The object clears `object` when its
/// destruction takes effect, so a Ref held anywhere reads as absent from then on.
struct ObjectLife {
    Object* object = nullptr;  ///< The live object, or null once destroyed.
};
}  // namespace detail

/// Base of everything the engine can name, find, reference and destroy: game objects, components
/// and assets. Not copyable: clone scene objects with Instantiate.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The object's name. A component reads and writes its game object's name.
    virtual const std::string& name() const { return name_; }
    virtual void setName(std::string name) { name_ = std::move(name); }

    /// Unique id within the current world, increasing in creation order (reset by World::Reset).
    int GetInstanceID() const { return instanceId_; }

    /// Registered class description of this object's dynamic type, or null when unregistered.
    const ClassInfoBase* classInfo() const;

    /// True once Destroy was called on it (or on its game object); the object stays usable and
    /// Refs stay true until the destruction takes effect at the end of the frame.
    bool destroyPending() const { return destroyPending_; }

    /// Shared liveness block (Ref<T> uses it).
    const std::shared_ptr<detail::ObjectLife>& life() const { return life_; }

    /// Destroys a game object (with its children) or a component at the end of the current frame;
    /// with a delay, after that many seconds of game time. The earlier of two scheduled destructions
    /// wins. Null is ignored. Assets are owned by Resources and are not destroyed.
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    /// Destroys now: OnDisable/OnDestroy run inside this call and Refs read absent on return.
    static void DestroyImmediate(Object* obj);
    /// Moves the root of `obj`'s hierarchy into the persistent scene, so it survives scene activation.
    static void DontDestroyOnLoad(Object* obj);

    /// Clones `original` (a scene object or a template root) with its children into the active
    /// scene as a root, at the original's world position and rotation and its local scale. The
    /// clone is named name + "(Clone)"; its components are copied by their registered fields, and
    /// references pointing inside the source hierarchy are remapped to the clone's objects.
    /// Awake/OnEnable run before it returns.
    static GameObject* Instantiate(const GameObject* original);
    /// Clones under `parent` (null: a root). The clone keeps the original's local pose, or its world
    /// pose when `instantiateInWorldSpace`.
    static GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace = false);
    /// Clones at a world position and rotation, optionally under `parent`.
    static GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    /// Clones into `scene` (e.g. a scene being built off-line) under `parent` (null: a root),
    /// keeping the original's name and local pose; callbacks run only when `scene` is live.
    static GameObject* InstantiateIn(const GameObject* original, Scene* scene, Transform* parent = nullptr);
    /// Clones the game object of component `original` and returns the clone's matching component.
    template <class T>
    static T* Instantiate(const T* original);
    template <class T>
    static T* Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace = false);
    template <class T>
    static T* Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

    /// Every component of type T (or implementing interface T) in the loaded scenes (active and
    /// persistent), in hierarchy order; objects inactive in the hierarchy only when asked.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    /// The first of FindObjectsOfType<T>, or null.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

protected:
    Object();
    explicit Object(std::string name);

private:
    friend class World;
    friend struct WorldAccess;

    std::shared_ptr<detail::ObjectLife> life_;
    std::string name_;
    int instanceId_ = 0;
    bool destroyPending_ = false;
    mutable const ClassInfoBase* classInfo_ = nullptr;
    mutable bool classInfoLooked_ = false;
};

}  // namespace engine
