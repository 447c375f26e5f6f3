#include "game/foundation/MyDebug.h"

#include "engine/core/Log.h"

void MyDebug::Log(std::string_view message) { engine::Log::Debug(message); }

void MyDebug::LogError(std::string_view message) { engine::Log::Debug(message); }
