#pragma once
#include <functional>
#include <string_view>

namespace engine::io {

/// The steps of a storage operation that a test can make fail.
enum class StorageStep {
    Write,   ///< Writing the temporary file (fails after half the bytes, like a full disk).
    Sync,    ///< Flushing the temporary file to the disk.
    Rename,  ///< Renaming the temporary file over the old one (like a crash just before it).
    Read,    ///< Opening an existing file for reading (fails like an I/O error).
    Append,  ///< Appending to a log (fails after half the bytes, like a full disk).
};

/// Test seam: asked before each step with the step and the plain file name; returning true makes
/// that step fail as the real call would. Empty (the default) fails nothing.
using StorageFaultHook = std::function<bool(StorageStep step, std::string_view name)>;

/// Installs the hook for every following operation; pass {} to remove it. Main thread only.
void SetStorageFaultHook(StorageFaultHook hook);

}  // namespace engine::io
