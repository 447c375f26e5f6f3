#include "engine/core/Guid.h"

#include <cstdint>

#include "engine/core/Random.h"
#include "engine/core/internal/WorldState.h"

namespace engine {

std::string Guid::NewGuid() {
    std::uint64_t& state = detail::W().guidState;
    std::uint64_t hi = Random::SplitMix64(state);
    std::uint64_t lo = Random::SplitMix64(state);
    hi = (hi & ~0xF000ull) | 0x4000ull;                         // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 10
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    auto put = [&](std::uint64_t v, int nibbles) {
        for (int i = nibbles - 1; i >= 0; --i) out.push_back(hex[(v >> (i * 4)) & 0xF]);
    };
    put(hi >> 32, 8);
    out.push_back('-');
    put(hi >> 16, 4);
    out.push_back('-');
    put(hi, 4);
    out.push_back('-');
    put(lo >> 48, 4);
    out.push_back('-');
    put(lo, 12);
    return out;
}

}  // namespace engine
