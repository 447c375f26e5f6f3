#pragma once
#include <optional>

#include <nlohmann/json.hpp>

namespace engine::io {

/// A float as JSON: the shortest decimal that reads back as the same float (0.1f is written
/// 0.1, not 0.10000000149011612). NaN and the infinities, which JSON numbers cannot hold, are
/// the strings "NaN", "Infinity" and "-Infinity".
nlohmann::json FloatToJson(float value);
/// Reads what FloatToJson writes, and any JSON number; nothing for other values.
std::optional<float> FloatFromJson(const nlohmann::json& value);

}  // namespace engine::io
