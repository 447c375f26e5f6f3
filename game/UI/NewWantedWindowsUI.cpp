#include "game/UI/NewWantedWindowsUI.h"

#include "engine/render/Sprite.h"

ENGINE_REGISTER_CLASS(NewWantedWindowsUI)

void NewWantedWindowsUI::Start() {}
void NewWantedWindowsUI::SetColor(int, TypeIkon) {}
void NewWantedWindowsUI::SetIcon(int, int) {}
engine::Sprite* NewWantedWindowsUI::SpriteOf(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _allSprite.size()) return nullptr;
    return _allSprite[static_cast<std::size_t>(index)].get();
}

void NewWantedWindowsUI::Bind(engine::ClassInfo<NewWantedWindowsUI>& c) {
    c.Field("_allSprite", &NewWantedWindowsUI::_allSprite);
    c.Field("_currLevelAnumation", &NewWantedWindowsUI::_currLevelAnumation);
    c.Field("_pointer", &NewWantedWindowsUI::_pointer);
    c.Field("_conteyner", &NewWantedWindowsUI::_conteyner);
    c.Field("_lvlInBiom", &NewWantedWindowsUI::_lvlInBiom);
}
