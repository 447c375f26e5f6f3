#include "game/foundation/EventParametersJson.h"

#include "engine/io/JsonUtility.h"

std::string EventParametersToJson(const EventParameters& parameters) {
    engine::io::OrderedJson json = engine::io::OrderedJson::object();
    for (const auto& [name, value] : parameters) {
        if (std::holds_alternative<int>(value))
            json[name] = std::get<int>(value);
        else
            json[name] = std::get<std::string>(value);
    }
    return engine::io::DumpJson(json);
}

std::optional<EventParameters> EventParametersFromJson(const std::string& text) {
    if (text.empty()) return std::nullopt;
    auto json = engine::io::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    EventParameters parameters;
    for (const auto& [name, value] : json->items()) {
        if (value.is_number_integer())
            parameters.Set(name, value.get<int>());
        else if (value.is_string())
            parameters.Set(name, value.get<std::string>());
        else
            parameters.Set(name, value.dump());
    }
    return parameters;
}
