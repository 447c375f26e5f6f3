#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Multicast event. Add appends (duplicates allowed); Remove drops the last matching entry;
/// Invoke calls the handlers of a snapshot taken when the raise starts, oldest first: a handler
/// may remove itself or others during the raise (the snapshot still runs to its end, as with a
/// copied delegate list), and handlers added during it wait for the next raise. A handler bound to
/// an engine object (a component's member function) is skipped once that object is destroyed.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    /// Identifies one added lambda for Remove.
    using Token = std::uint64_t;

    /// Appends a free handler; keep the token to remove it.
    Token Add(Handler handler) {
        Entry e;
        e.token = NextToken();
        e.fn = std::move(handler);
        Append(std::move(e));
        return lastToken_;
    }
    /// Appends `owner->method`. When the owner is an engine Object the handler is skipped once the
    /// owner is destroyed.
    template <class C, class R>
    void Add(C* owner, R (C::*method)(Args...)) {
        Entry e = MakeMember(owner, method);
        e.token = NextToken();
        e.fn = [owner, method](Args... a) { (owner->*method)(std::forward<Args>(a)...); };
        Append(std::move(e));
    }
    template <class C, class R>
    void Add(const C* owner, R (C::*method)(Args...) const) {
        Entry e = MakeMember(owner, method);
        e.token = NextToken();
        e.fn = [owner, method](Args... a) { (owner->*method)(std::forward<Args>(a)...); };
        Append(std::move(e));
    }
    /// Removes the last entry added with this token. False when none matched.
    bool Remove(Token token) {
        return RemoveLast([token](const Entry& e) { return e.token == token; });
    }
    /// Removes the last entry added for `owner->method`. False when none matched.
    template <class C, class R>
    bool Remove(C* owner, R (C::*method)(Args...)) {
        const Entry key = MakeMember(owner, method);
        return RemoveLast([&key](const Entry& e) {
            return e.owner == key.owner && e.methodType == key.methodType && e.method == key.method;
        });
    }
    template <class C, class R>
    bool Remove(const C* owner, R (C::*method)(Args...) const) {
        const Entry key = MakeMember(owner, method);
        return RemoveLast([&key](const Entry& e) {
            return e.owner == key.owner && e.methodType == key.methodType && e.method == key.method;
        });
    }
    /// Removes every handler bound to `owner`.
    void RemoveAll(const void* owner) {
        if (!list_) return;
        Own();
        std::erase_if(*list_, [owner](const Entry& e) { return e.owner == owner; });
    }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(Token token) {
        Remove(token);
        return *this;
    }

    /// Raises the event with the handlers present now.
    void Invoke(Args... args) const {
        const std::shared_ptr<const std::vector<Entry>> snapshot = list_;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) {
            if (e.life && e.life->object == nullptr) continue;
            e.fn(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    /// Drops every handler.
    void Clear() { list_.reset(); }
    /// Handlers present now (including ones whose owner was destroyed).
    [[nodiscard]] std::size_t size() const { return list_ ? list_->size() : 0; }
    [[nodiscard]] bool empty() const { return size() == 0; }

private:
    struct Entry {
        Token token = 0;
        Handler fn;
        const void* owner = nullptr;
        std::shared_ptr<detail::ObjectLife> life;  ///< Set for engine-object owners.
        const std::type_info* methodType = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
    };

    template <class C, class M>
    static Entry MakeMember(const C* owner, M method) {
        static_assert(sizeof(method) <= sizeof(Entry::method), "member pointer too large");
        Entry e;
        e.owner = owner;
        e.methodType = &typeid(method);
        std::memcpy(e.method.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Object, C>) {
            if (owner) e.life = static_cast<const Object*>(owner)->life();
        } else if constexpr (std::is_polymorphic_v<C>) {
            if (auto* obj = dynamic_cast<const Object*>(owner)) e.life = obj->life();
        }
        return e;
    }

    Token NextToken() { return ++lastToken_; }

    // Copy on write: a raise in progress keeps its snapshot while the list changes.
    void Own() {
        if (!list_)
            list_ = std::make_shared<std::vector<Entry>>();
        else if (list_.use_count() > 1)
            list_ = std::make_shared<std::vector<Entry>>(*list_);
    }
    void Append(Entry e) {
        Own();
        list_->push_back(std::move(e));
    }
    template <class Pred>
    bool RemoveLast(Pred pred) {
        if (!list_) return false;
        for (std::size_t i = list_->size(); i-- > 0;) {
            if (pred((*list_)[i])) {
                Own();
                list_->erase(list_->begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<std::vector<Entry>> list_;
    Token lastToken_ = 0;
};

}  // namespace engine
