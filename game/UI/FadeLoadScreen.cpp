#include "game/UI/FadeLoadScreen.h"

ENGINE_REGISTER_CLASS(FadeLoadScreen)

void FadeLoadScreen::Awake() {}
void FadeLoadScreen::LoadNewScrene(std::string_view name) {
    _name = name;
    _id = -1;
}
void FadeLoadScreen::LoadNewScrene(int buildIndex) {
    _id = buildIndex;
    _name.clear();
}
void FadeLoadScreen::FadeEqual_1() {}
void FadeLoadScreen::FadeEnd() {}
engine::Routine FadeLoadScreen::Load() { co_return; }

void FadeLoadScreen::Bind(engine::ClassInfo<FadeLoadScreen>& c) {
    c.Field("_anim", &FadeLoadScreen::_anim);
    c.Method("FadeEqual_1", &FadeLoadScreen::FadeEqual_1);
    c.Method("FadeEnd", &FadeLoadScreen::FadeEnd);
}
