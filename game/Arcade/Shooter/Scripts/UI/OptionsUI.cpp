#include "game/Arcade/Shooter/Scripts/UI/OptionsUI.h"

#include "engine/core/Transform.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/UI/ShooterUI.h"
#include "game/UI/AndroidBackButton.h"

ENGINE_REGISTER_CLASS(OptionsUI)

void OptionsUI::Awake() {}
void OptionsUI::OnEnable() { router_ = AndroidBackButton::Subscribe(this, &OptionsUI::CloseSettings); }
void OptionsUI::OnDisable() { AndroidBackButton::Unsubscribe(router_, this, &OptionsUI::CloseSettings); }
void OptionsUI::VibroSetState(bool) {}
void OptionsUI::MusicSetState(bool) {}
void OptionsUI::CloseSettings() {}

void OptionsUI::Bind(engine::ClassInfo<OptionsUI>& c) {
    c.Field("vibro", &OptionsUI::vibro);
    c.Field("sound", &OptionsUI::sound);
    c.Method("VibroSetState", &OptionsUI::VibroSetState);
    c.Method("MusicSetState", &OptionsUI::MusicSetState);
}
