#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Joins text pieces into one string, sized once.
inline std::string JoinText(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    std::string out;
    out.reserve(size);
    for (std::string_view part : parts) out += part;
    return out;
}

}  // namespace engine
