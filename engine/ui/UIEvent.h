#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

/// The fixed argument of an editor call: none, int, float or string (a bool reads as 0 or 1).
/// JSON: a bool, number or string; absent for none.
struct CallArgument {
    MethodArg value;
};

template <>
struct FieldCodec<CallArgument> {
    static std::string Read(const nlohmann::json& v, CallArgument& out, ReferenceResolver& resolver);
    static void Write(const CallArgument& value, nlohmann::json& out);
};

/// One call an editor bound to a UI event: a method by name on a component (or on every component
/// of a game object), with an optional fixed argument. "SetActive" on a game object sets its
/// active flag from the argument. JSON: {"target": {"ref": "A/B", "component": "Type"},
/// "method": "Name", "arg": 1}.
struct PersistentCall {
    Ref<Object> target;     ///< Component or game object; a destroyed target is skipped.
    std::string method;     ///< Registered method name.
    CallArgument argument;  ///< Fixed argument.

    /// Calls it now; false when the target is gone or has no such method.
    [[nodiscard]] bool Invoke() const;
    static void Bind(ClassInfo<PersistentCall>& c);
};

/// Event of a UI control (a button's click, a slider's value change): the editor's persistent
/// calls, then the listeners added at run time, in the order added. Assigning a new UIEvent
/// replaces both (the old listeners are dropped); RemoveAllListeners drops the run-time ones only.
/// Content sets the editor's calls as {"calls": [call, ...]}; clones keep them (with references
/// inside the cloned hierarchy mapped to the clone) but not the run-time listeners.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Token = typename Event<Args...>::Token;

    /// Adds a run-time listener; keep the token to remove it.
    Token AddListener(Listener listener) { return listeners_.Add(std::move(listener)); }
    /// Adds `owner->method`, skipped once the owner (an engine object) is destroyed.
    template <class C, class R>
    void AddListener(C* owner, R (C::*method)(Args...)) {
        listeners_.Add(owner, method);
    }
    /// Removes one listener; false when none matched.
    bool RemoveListener(Token token) { return listeners_.Remove(token); }
    template <class C, class R>
    bool RemoveListener(C* owner, R (C::*method)(Args...)) {
        return listeners_.Remove(owner, method);
    }
    /// Drops every run-time listener (persistent calls stay).
    void RemoveAllListeners() { listeners_.Clear(); }
    /// Run-time listeners now.
    [[nodiscard]] std::size_t listenerCount() const { return listeners_.size(); }

    /// Persistent calls first, then the listeners.
    void Invoke(Args... args) const {
        // A call whose target is gone does nothing; the engine reports an unknown method once.
        for (const PersistentCall& c : persistentCalls) (void)c.Invoke();
        listeners_.Invoke(args...);
    }

    std::vector<PersistentCall> persistentCalls;  ///< Set by content.

    static void Bind(ClassInfo<UIEvent>& c) { c.Field("calls", &UIEvent::persistentCalls); }

private:
    Event<Args...> listeners_;
};

}  // namespace engine
