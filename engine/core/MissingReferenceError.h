#pragma once
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// Thrown when a Ref is dereferenced whose target was destroyed (or that never had one): a bug
/// in the calling code, reported with the handle's type and what to do instead of reading freed
/// memory. Test the handle (`if (ref)`) before using it.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
/// Throws MissingReferenceError for a handle to `type`; `wasSet` tells a destroyed target from an
/// empty handle in the message.
[[noreturn]] void ThrowMissingReference(const std::type_info& type, bool wasSet);
}  // namespace detail

}  // namespace engine
