#include "game/foundation/DiableFog.h"

#include "engine/render/RenderSettings.h"

ENGINE_REGISTER_CLASS(DiableFog)

void DiableFog::OnPreRender() { engine::RenderSettings::fog = false; }

void DiableFog::OnPostRender() { engine::RenderSettings::fog = true; }
