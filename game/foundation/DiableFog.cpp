#include "game/foundation/DiableFog.h"

#include "engine/render/RenderSettings.h"

ENGINE_REGISTER_CLASS(DiableFog)

void DiableFog::OnPreRender() {
    fogBefore_ = engine::RenderSettings::fog;
    switched_ = true;
    engine::RenderSettings::fog = false;
}

// Restores what the scene had rather than forcing fog on: a fogless scene stays fogless.
void DiableFog::OnPostRender() {
    if (!switched_) return;
    switched_ = false;
    engine::RenderSettings::fog = fogBefore_;
}
