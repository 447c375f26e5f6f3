/*
 * Registers the tool marker and exposes its kind as a field.
 */
#include "game/scripts/arcade/hero/ToolsType.h"

ENGINE_REGISTER_CLASS(ToolsType)

void ToolsType::Bind(engine::ClassInfo<ToolsType>& c) { c.Field("Type", &ToolsType::Type); }
