#include "game/UI/ArrowsUI.h"

ENGINE_REGISTER_CLASS(ArrowsUI)

#include "game/campaign/newEnemy/Human.h"

void ArrowsUI::Update() {}
void ArrowsUI::AddEnemy(Human*) {}
void ArrowsUI::RemoveEnemy(Human*) {}
void ArrowsUI::SetCamera(engine::Camera* bulletCamera, SlowmoBulletFlyController*) { mainCamera = bulletCamera; }
void ArrowsUI::HideArrows() {}
float ArrowsUI::AlphaForAngle(float) { return 0; }

void ArrowsUI::Bind(engine::ClassInfo<ArrowsUI>& c) { c.Method("HideArrows", &ArrowsUI::HideArrows); }
