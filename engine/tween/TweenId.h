#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/Object.h"

namespace engine {

/// What a tween is known by for kill, complete, rewind and queries: a number, a text, or an
/// object (the tween's target or any object used as a key). Empty matches nothing.
class TweenId {
public:
    TweenId() = default;
    TweenId(int v) : v_(static_cast<std::int64_t>(v)) {}
    TweenId(std::int64_t v) : v_(v) {}
    TweenId(std::string v) : v_(std::move(v)) {}
    TweenId(const char* v) : v_(std::string(v)) {}
    /// An engine object as a key (its Object address, whichever base the pointer has).
    TweenId(const Object* o) {
        if (o) v_ = static_cast<const void*>(o);
    }
    /// Any other address as a key.
    static TweenId Key(const void* p) {
        TweenId t;
        if (p) t.v_ = p;
        return t;
    }

    [[nodiscard]] bool empty() const { return std::holds_alternative<std::monostate>(v_); }
    bool operator==(const TweenId&) const = default;
    /// Stable text for the state hash ("" for an object key: its address differs per run).
    [[nodiscard]] std::string HashText() const;

private:
    std::variant<std::monostate, std::int64_t, std::string, const void*> v_;
};

}  // namespace engine
