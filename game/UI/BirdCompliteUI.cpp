#include "game/UI/BirdCompliteUI.h"

ENGINE_REGISTER_CLASS(BirdCompliteUI)

void BirdCompliteUI::birComplite() {}

void BirdCompliteUI::Bind(engine::ClassInfo<BirdCompliteUI>& c) {
    c.Method("birComplite", &BirdCompliteUI::birComplite);
}
