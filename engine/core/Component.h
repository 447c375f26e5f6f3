#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

namespace detail {
struct InvokeEntry;
}

/// Part of a game object that gives it behaviour. Derive from it, override the callbacks you need
/// and register the class (Bind + ENGINE_REGISTER_CLASS) so content can create it and name its
/// fields and methods.
///
/// Callbacks, in frame order (see World): Awake when the object is first active in a live scene,
/// then OnEnable (when enabled); Start before the component's first Update (a component created
/// during Update starts next frame); FixedUpdate per fixed step, Update, LateUpdate per frame, only
/// while enabled on an object active in the hierarchy; OnDisable when it stops being both; OnDestroy
/// when its destruction takes effect (only if Awake ran). The world keeps each of FixedUpdate,
/// Update and LateUpdate in a list of the components whose class overrides it, so a callback a
/// class does not override costs nothing per frame, and neither does a disabled or inactive one.
class Component : public Object {
public:
    Component();
    ~Component() override;

    /// The object this component is attached to (never null while it lives).
    GameObject* gameObject() const { return gameObject_; }
    /// The object's Transform.
    Transform* transform() const;
    /// The game object's name.
    const std::string& name() const override;
    void setName(std::string name) override;
    /// The game object's tag.
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    /// The component's own enabled flag; changing it on an active object sends OnEnable/OnDisable.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled and on an object active in the hierarchy of a live scene.
    bool isActiveAndEnabled() const;

    /// Shorthands for the same calls on gameObject().
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* AddComponent();

    // ----- callbacks (override as needed) -----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    /// Camera callbacks: sent to the components of a camera's object around its drawing.
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
    /// Physics callbacks (sent by the physics module).
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    /// Sent after the object's parent changed.
    virtual void OnTransformParentChanged() {}

    // ----- routines -----
    /// Starts `routine` on this component; its first step runs before this returns. The routine
    /// lives with this component: it stops when the object is deactivated or the component
    /// destroyed (not when merely disabled). On an inactive object nothing starts (logged) and the
    /// handle is empty.
    Coroutine StartCoroutine(Routine routine);
    /// Stops a routine started on this component (at its next suspension if it is running now).
    void StopCoroutine(const Coroutine& handle);
    /// Stops every routine started on this component.
    void StopAllCoroutines();

    // ----- calls by name -----
    /// Calls registered method `method` after `delaySeconds` of game time (at the earliest in the
    /// next routine phase). An unknown name is logged once as an error and nothing is scheduled.
    void Invoke(std::string_view method, float delaySeconds);
    /// As Invoke, then again every `repeatRateSeconds` (a rate of 0 or less calls it once).
    void InvokeRepeating(std::string_view method, float delaySeconds, float repeatRateSeconds);
    /// Cancels every pending delayed call of this component.
    void CancelInvoke();
    /// Cancels the pending delayed calls of `method` on this component.
    void CancelInvoke(std::string_view method);
    /// True while a delayed call of this component (of `method`) is pending.
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;
    /// Calls `method` on every component of this object that has it (see GameObject::SendMessage).
    void SendMessage(std::string_view method, const MethodArg& arg = {}) const;
    /// Calls registered method `method` on this component now; false when it has no such method.
    bool CallMethod(std::string_view method, const MethodArg& arg = {});

private:
    friend class GameObject;
    friend class World;
    friend struct WorldAccess;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;         // Awake ran
    bool enabledState_ = false;   // OnEnable ran without a matching OnDisable
    bool started_ = false;        // Start ran
    bool destroyed_ = false;      // OnDestroy ran / being torn down
    bool startQueued_ = false;    // waiting in the world's Start queue
    std::uint8_t callbacks_ = 0;  // frame callbacks the class overrides (ClassInfoBase::frameCallbacks)
    int liveIndex_ = -1;          // slot in the world's component list, -1 when not live
    std::uint64_t order_ = 0;     // when it went live: its place within every phase
    // Per frame callback: index in the world's list of that phase (-1 none, <= -2 joining), and
    // the list's epoch the index belongs to (a left slot stays ours until the list is rebuilt).
    int phaseSlot_[3] = {-1, -1, -1};
    std::uint32_t phaseEpoch_[3] = {0, 0, 0};
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::vector<detail::InvokeEntry*> invokes_;
};

/// Components with an enabled flag: here every Component has one.
using Behaviour = Component;

namespace detail {
// A callback T does not override names Component's own, so &T::Update has Component's type.
// One that cannot be named from here (private, overloaded) counts as overridden.
template <class T, class M>
constexpr bool Overrides(M T::*) {
    return !std::is_same_v<T, Component>;
}

template <class T>
struct FrameCallbacksOf {
    static constexpr unsigned value = [] {
        if constexpr (requires { &T::FixedUpdate; })
            return Overrides(&T::FixedUpdate) ? 1u : 0u;
        else
            return 1u;
    }() | [] {
        if constexpr (requires { &T::Update; })
            return Overrides(&T::Update) ? 2u : 0u;
        else
            return 2u;
    }() | [] {
        if constexpr (requires { &T::LateUpdate; })
            return Overrides(&T::LateUpdate) ? 4u : 0u;
        else
            return 4u;
    }();
};
}  // namespace detail

// ----- templates -----

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::AddComponent() {
    return gameObject_->AddComponent<T>();
}

}  // namespace engine
