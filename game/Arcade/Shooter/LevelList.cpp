/*
 * Converts room lists between JSON and optional string lists, and makes the scene's contract list
 * reachable through Instance.
 */
#include "game/Arcade/Shooter/LevelList.h"

#include <nlohmann/json.hpp>

ENGINE_REGISTER_CLASS(LevelList)

namespace engine {
std::string FieldCodec<std::optional<engine::io::List<std::string>>>::Read(
    const nlohmann::json& v, std::optional<engine::io::List<std::string>>& out, ReferenceResolver&) {
    // Null is a valid value and stays distinct from an empty array: one gives no list, the other a
    // list without rooms.
    if (v.is_null()) {
        out.reset();
        return {};
    }
    if (!v.is_array()) return "expected an array of texts or null";
    // Filled aside and moved out only at the end, so ["a", 1] reports the number and leaves `out`
    // as it was.
    engine::io::List<std::string> list;
    for (const nlohmann::json& e : v) {
        if (!e.is_string()) return "expected an array of texts, got " + std::string(e.type_name());
        list.push_back(e.get<std::string>());
    }
    out = std::move(list);
    return {};
}

void FieldCodec<std::optional<engine::io::List<std::string>>>::Write(
    const std::optional<engine::io::List<std::string>>& value, nlohmann::json& out) {
    if (!value) {
        out = nullptr;
        return;
    }
    // Made an array before the loop, so a list without rooms is written as [] and not as null.
    out = nlohmann::json::array();
    for (const std::string& s : *value) out.push_back(s);
}
}  // namespace engine

void LevelList::Contracts::Bind(engine::ClassInfo<Contracts>& c) {
    c.Field("biomType", &Contracts::biomType);
    c.Field("levels", &Contracts::levels);
}

void LevelList::Awake() { Instance = this; }

void LevelList::Bind(engine::ClassInfo<LevelList>& c) { c.Field("contractsList", &LevelList::contractsList); }
