#pragma once
#include <string>
#include <vector>

namespace engine {

/// One problem found in a content file. Every part but `message` may be empty; ToString joins the
/// present ones as "file: object 'A/B': component 'T': field 'f': message".
struct ContentError {
    std::string file;       ///< Display name of the file, e.g. "content/scenes/x.scene.json".
    std::string object;     ///< Path of the object within the file (or within the built scene).
    std::string component;  ///< Component type name.
    std::string field;      ///< Field name.
    std::string message;    ///< What is wrong.

    /// The one-line text logged for this error.
    [[nodiscard]] std::string ToString() const;
};

/// Errors collected while reading content; empty means the content is sound.
using ContentErrors = std::vector<ContentError>;

/// All errors as lines, one per error (for logs and test failure messages).
std::string ToString(const ContentErrors& errors);

}  // namespace engine
