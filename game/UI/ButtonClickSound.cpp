#include "game/UI/ButtonClickSound.h"

ENGINE_REGISTER_CLASS(ButtonClickSound)

void ButtonClickSound::Start() {}
void ButtonClickSound::PlaySound() {}

void ButtonClickSound::Bind(engine::ClassInfo<ButtonClickSound>& c) {
    c.Method("PlaySound", &ButtonClickSound::PlaySound);
}
