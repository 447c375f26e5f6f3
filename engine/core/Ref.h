#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/MissingReferenceError.h"
#include "engine/core/Object.h"

namespace engine {

/// Weak handle to an engine object (or to an interface a component implements). It tests false
/// once the target's destruction took effect (end of frame, DestroyImmediate or World::Reset), so a
/// stale handle in a static field or a service locator reads as absent, never as freed memory.
/// Cheap to copy. Two handles compare equal when they point at the same live object; every handle
/// to a destroyed object equals nullptr (and every other such handle). Dereferencing (-> or *) a
/// handle whose target is gone throws MissingReferenceError; get() returns null instead.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Refers to `p` (null gives an empty handle). T may be an interface: the object is found by
    /// dynamic_cast, so `p` must belong to an engine Object.
    Ref(T* p) { Assign(p); }
    /// Upcast from a handle to a derived type.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : life_(o.life()), ptr_(o.rawPointer()) {}

    /// A handle to `obj` if it is a T (dynamic_cast), else an empty one.
    static Ref FromObject(Object* obj) {
        Ref r;
        if (obj == nullptr) return r;
        T* p = dynamic_cast<T*>(obj);
        if (p == nullptr) return r;
        r.life_ = obj->life();
        r.ptr_ = p;
        return r;
    }

    /// The target, or null once it was destroyed.
    [[nodiscard]] T* get() const { return (life_ && life_->object) ? ptr_ : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    /// The target as an engine Object, or null once destroyed.
    [[nodiscard]] Object* object() const { return life_ ? life_->object : nullptr; }
    /// Forgets the target.
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    /// The same target viewed as U (dynamic_cast), or an empty handle.
    template <class U>
    [[nodiscard]] Ref<U> As() const {
        return Ref<U>::FromObject(object());
    }

    /// Internal: liveness block and cached pointer (for conversions).
    [[nodiscard]] const std::shared_ptr<detail::ObjectLife>& life() const { return life_; }
    [[nodiscard]] T* rawPointer() const { return ptr_; }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return object() == o.object();
    }
    template <class U>
    bool operator==(U* p) const {
        return SameAddress(get(), p);
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    [[nodiscard]] T* Checked() const {
        T* p = get();
        if (p == nullptr) detail::ThrowMissingReference(typeid(T), life_ != nullptr);
        return p;
    }

    template <class A, class B>
    static bool SameAddress(A* a, B* b) {
        if (a == nullptr || b == nullptr) return a == nullptr && b == nullptr;
        return dynamic_cast<const void*>(a) == dynamic_cast<const void*>(b);
    }

    void Assign(T* p) {
        if (p == nullptr) return;
        Object* obj;
        if constexpr (std::is_base_of_v<Object, T>) {
            obj = const_cast<Object*>(static_cast<const Object*>(p));
        } else {
            obj = const_cast<Object*>(dynamic_cast<const Object*>(p));
        }
        if (obj == nullptr) return;
        life_ = obj->life();
        ptr_ = p;
    }

    std::shared_ptr<detail::ObjectLife> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
