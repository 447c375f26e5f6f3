#include "game/UI/StydioLogo.h"

ENGINE_REGISTER_CLASS(StydioLogo)

#include "game/UI/tweens/TweenAlpha.h"

void StydioLogo::Start() {}
void StydioLogo::FirstFadeDone() {}
void StydioLogo::SecondFadeDone() {}
engine::Routine StydioLogo::Hold() { co_return; }

void StydioLogo::Bind(engine::ClassInfo<StydioLogo>& c) { c.Field("loadObj", &StydioLogo::loadObj); }
