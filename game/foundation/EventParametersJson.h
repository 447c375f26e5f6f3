#pragma once
#include <optional>
#include <string>

#include "game/foundation/EventParameters.h"

/// A prepared analytics event kept as text (the unfinished-level reports in the preferences):
/// a flat JSON object in insertion order, texts as strings and integers as numbers.
std::string EventParametersToJson(const EventParameters& parameters);
/// The event read back; none when the text is empty or not a JSON object. Values that are
/// neither integers nor texts come back as their JSON text.
std::optional<EventParameters> EventParametersFromJson(const std::string& text);
