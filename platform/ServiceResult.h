#pragma once
#include <string>
#include <utility>

namespace platform {

/// Why a service call was refused.
enum class ServiceError {
    None,        ///< The call went through.
    NotStarted,  ///< The service has not finished starting; try again once it has.
    Invalid,     ///< A bad argument or a call in the wrong state; the message says which.
    Failed,      ///< The service (as configured in the settings) failed the call.
};

/// Outcome of a service call that answers at once: ok, or the error and a message saying what to do.
struct [[nodiscard]] ServiceResult {
    ServiceError error = ServiceError::None;
    std::string message;  ///< Empty when ok.
    explicit operator bool() const { return error == ServiceError::None; }
    static ServiceResult Ok() { return {}; }
    static ServiceResult Fail(ServiceError error, std::string message) { return {error, std::move(message)}; }
};

}  // namespace platform
