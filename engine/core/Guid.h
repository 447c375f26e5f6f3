#pragma once
#include <string>

namespace engine {

/// Unique id text.
class Guid {
public:
    /// A new id "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" (lower-case hex). Deterministic: drawn from
    /// its own generator restarted by World::Reset, so it never disturbs the shared Random sequence.
    static std::string NewGuid();
};

}  // namespace engine
