#pragma once
#include <cstdint>
#include <string_view>

/// The recoil kinds a rifle may name; a recoil record is found by this name.
enum class RecoilType : std::int32_t {
    First = 0,
    Second = 1,
    empty = 2,
};

/// The kind's name as written ("First"); empty for a value outside the list.
std::string_view RecoilTypeName(RecoilType type);
