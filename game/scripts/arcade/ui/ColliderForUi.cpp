#include "game/scripts/arcade/ui/ColliderForUi.h"

#include "engine/physics/Collider.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"

ENGINE_REGISTER_CLASS(ColliderForUi)

void ColliderForUi::Start() { _mainUi = ArcadeMainUi::Instanse; }
void ColliderForUi::OnTriggerStay(engine::Collider&) {}
void ColliderForUi::OnTriggerExit(engine::Collider&) {}

void ColliderForUi::Bind(engine::ClassInfo<ColliderForUi>&) {}
