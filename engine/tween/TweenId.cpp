/*
 * Builds a key's text with a kind prefix, so number 5 ("#5") and text "5" ("$5") differ.
 */
#include "engine/tween/TweenId.h"

namespace engine {

std::string TweenId::HashText() const {
    if (auto* i = std::get_if<std::int64_t>(&v_)) return "#" + std::to_string(*i);
    if (auto* s = std::get_if<std::string>(&v_)) return "$" + *s;
    return empty() ? "" : "@";
}

}  // namespace engine
