#pragma once
#include <optional>
#include <string>
#include <utility>

namespace engine::io {

/// A value or the message saying why there is none. Nothing throws across the io layer.
template <class T>
class Outcome {
public:
    Outcome(T value) : value_(std::move(value)) {}
    static Outcome Fail(std::string message) { return Outcome(std::move(message), 0); }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    /// The value; only valid when ok().
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    /// Empty when ok().
    const std::string& error() const { return error_; }

private:
    Outcome(std::string message, int) : error_(std::move(message)) {}
    std::optional<T> value_;
    std::string error_;
};

}  // namespace engine::io
