#include "game/UI/TextDamageUI.h"

ENGINE_REGISTER_CLASS(TextDamageUI)

void TextDamageUI::Start() {}
void TextDamageUI::Update() {}

void TextDamageUI::Bind(engine::ClassInfo<TextDamageUI>&) {}
