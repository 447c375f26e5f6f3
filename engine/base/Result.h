#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

/// What kind of failure a Result carries, for callers that branch on it; people read the message.
enum class ErrorCode : std::uint8_t {
    None,             ///< No failure (the code of a successful Result).
    InvalidArgument,  ///< A bad argument, or a call in the wrong state; the message says which.
    NotFound,         ///< A file, resource, scene, key or object that is not there.
    NotReady,         ///< Something has not finished starting; try again once it has.
    Damaged,          ///< Data that is there but is not what it claims to be (bad JSON, a torn save).
    TooLarge,         ///< Past a size, count or depth limit.
    IoFailed,         ///< The system refused a read or write (permissions, full disk, an I/O error).
    Unavailable,      ///< A service or the network cannot be reached.
    Failed,           ///< Anything else.
};

/// A failure: its kind and a message that says what went wrong and what to do about it, e.g.
/// "prefs.json: not valid JSON at byte 12; the file was kept as prefs.json.bad and defaults are used".
struct Error {
    ErrorCode code = ErrorCode::Failed;
    std::string message;

    /// The message with `context` in front ("loading level_3: " + message), same code.
    [[nodiscard]] Error In(std::string_view context) const& { return {code, std::string(context) + ": " + message}; }
    Error In(std::string_view context) && {
        message.insert(0, std::string(context) + ": ");
        return std::move(*this);
    }
};

/// The failure to return from a function that gives a Result: `return Fail(ErrorCode::NotFound, "...")`.
inline Error Fail(ErrorCode code, std::string message) { return {code, std::move(message)}; }

namespace detail {
[[noreturn]] inline void BadResultAccess(const char* what, const std::string& message) {
    // A programming error, not bad input: say where the error came from instead of reading garbage.
    std::fprintf(stderr, "engine::Result: %s (%s)\n", what, message.c_str());
    std::abort();
}
}  // namespace detail

template <class T>
class Result;

/// A result without a value: success, or an Error. Defined before the general template, whose Map
/// returns it: clang refuses a specialisation that comes after a use.
template <>
class [[nodiscard]] Result<void> {
public:
    using value_type = void;

    /// Success.
    Result() = default;
    Result(Error error) : error_(std::move(error)), failed_(true) {}

    [[nodiscard]] bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }

    /// The failure; stops the program when this is a success.
    [[nodiscard]] const Error& error() const& {
        if (ok()) detail::BadResultAccess("error() of a successful result", "");
        return error_;
    }
    Error&& error() && {
        if (ok()) detail::BadResultAccess("error() of a successful result", "");
        return std::move(error_);
    }
    [[nodiscard]] ErrorCode code() const { return ok() ? ErrorCode::None : error_.code; }
    [[nodiscard]] const std::string& message() const { return error_.message; }

    /// Result<U> of `fn()` on success; the same error otherwise.
    template <class F>
    auto Map(F&& fn) const -> Result<std::invoke_result_t<F>> {
        using U = std::invoke_result_t<F>;
        if (!ok()) return error_;
        if constexpr (std::is_void_v<U>) {
            std::forward<F>(fn)();
            return Result<void>();
        } else {
            return Result<U>(std::forward<F>(fn)());
        }
    }
    /// `fn()`, itself a Result, on success; the same error otherwise.
    template <class F>
    auto AndThen(F&& fn) const -> std::invoke_result_t<F> {
        if (!ok()) return error_;
        return std::forward<F>(fn)();
    }

private:
    Error error_{ErrorCode::None, {}};
    bool failed_ = false;
};

/// The one result type of the engine layer: a value of type T, or an Error. Nothing throws across
/// a module boundary; a failure is returned, and [[nodiscard]] makes dropping one a warning (a
/// caller that ignores one on purpose casts it to void and says why in a comment).
///
///     Result<Config> Load(std::string_view name) {
///         Result<std::string> text = ReadText(name);
///         if (!text) return std::move(text).error().In(name);   // propagate, with context
///         return Parse(*text);
///     }
///     auto size = Load("prefs.json").Map([](const Config& c) { return c.entries.size(); });
///
/// Reading value() of a failed Result (or error() of a successful one) is a programming error:
/// the program stops with the message. Not thread-safe beyond what T is.
template <class T>
class [[nodiscard]] Result {
    static_assert(!std::is_reference_v<T> && !std::is_same_v<std::remove_cv_t<T>, Error>,
                  "Result<T> holds a value: use a pointer or std::reference_wrapper for references");

public:
    using value_type = T;

    /// A success holding `value` (anything T is made from: `return "text";` for a Result<std::string>).
    template <class U = T,
              std::enable_if_t<std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Result> &&
                                   !std::is_same_v<std::remove_cvref_t<U>, Error>,
                               int> = 0>
    Result(U&& value) : state_(std::in_place_index<0>, std::forward<U>(value)) {}
    /// A failure (from Fail(...) or another Result's error()).
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    [[nodiscard]] bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    /// The value; stops the program when this is a failure.
    T& value() & { return Checked(); }
    [[nodiscard]] const T& value() const& { return const_cast<Result*>(this)->Checked(); }
    T&& value() && { return std::move(Checked()); }
    T& operator*() & { return Checked(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(Checked()); }
    T* operator->() { return &Checked(); }
    const T* operator->() const { return &value(); }
    /// The value, or `fallback` when this is a failure.
    template <class U>
    T value_or(U&& fallback) const& {
        return ok() ? std::get<0>(state_) : static_cast<T>(std::forward<U>(fallback));
    }

    /// The failure; stops the program when this is a success.
    [[nodiscard]] const Error& error() const& {
        if (ok()) detail::BadResultAccess("error() of a successful result", "");
        return std::get<1>(state_);
    }
    Error&& error() && {
        if (ok()) detail::BadResultAccess("error() of a successful result", "");
        return std::move(std::get<1>(state_));
    }
    /// ErrorCode::None on success.
    [[nodiscard]] ErrorCode code() const { return ok() ? ErrorCode::None : std::get<1>(state_).code; }
    /// Empty on success.
    [[nodiscard]] const std::string& message() const {
        static const std::string none;
        return ok() ? none : std::get<1>(state_).message;
    }

    /// Result<U> of `fn(value)` on success (U may be void); the same error otherwise.
    template <class F>
    auto Map(F&& fn) const& -> Result<std::invoke_result_t<F, const T&>> {
        using U = std::invoke_result_t<F, const T&>;
        if (!ok()) return std::get<1>(state_);
        if constexpr (std::is_void_v<U>) {
            std::forward<F>(fn)(std::get<0>(state_));
            return Result<void>();
        } else {
            return Result<U>(std::forward<F>(fn)(std::get<0>(state_)));
        }
    }
    /// `fn(value)`, itself a Result, on success; the same error otherwise (a chain of steps that
    /// each can fail).
    template <class F>
    auto AndThen(F&& fn) const& -> std::invoke_result_t<F, const T&> {
        if (!ok()) return std::get<1>(state_);
        return std::forward<F>(fn)(std::get<0>(state_));
    }
    template <class F>
    auto AndThen(F&& fn) && -> std::invoke_result_t<F, T&&> {
        if (!ok()) return std::move(std::get<1>(state_));
        return std::forward<F>(fn)(std::move(std::get<0>(state_)));
    }

private:
    T& Checked() {
        if (!ok()) detail::BadResultAccess("value() of a failed result", std::get<1>(state_).message);
        return std::get<0>(state_);
    }
    std::variant<T, Error> state_;
};

/// Success of a Result<void>: `return Ok();`.
inline Result<void> Ok() { return {}; }

}  // namespace engine
