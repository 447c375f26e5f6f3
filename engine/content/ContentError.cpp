/*
 * Turns one error into a single line of its filled-in parts, and a list of errors into
 * newline-ended lines.
 */
#include "engine/content/ContentError.h"

namespace engine {

std::string ContentError::ToString() const {
    std::string out = file;
    auto part = [&out](const char* label, const std::string& value) {
        if (value.empty()) return;
        // The separator needs text before it, so an error without a file starts directly with its
        // first label.
        if (!out.empty()) out += ": ";
        out += label;
        out += " '";
        out += value;
        out += "'";
    };
    part("object", object);
    part("component", component);
    part("field", field);
    if (!out.empty()) out += ": ";
    out += message;
    return out;
}

std::string ToString(const ContentErrors& errors) {
    std::string out;
    for (const ContentError& e : errors) {
        out += e.ToString();
        out += '\n';
    }
    return out;
}

}  // namespace engine
