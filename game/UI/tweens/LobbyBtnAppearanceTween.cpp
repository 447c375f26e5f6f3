#include "game/UI/tweens/LobbyBtnAppearanceTween.h"

ENGINE_REGISTER_CLASS(LobbyBtnAppearanceTween)

void LobbyBtnAppearanceTween::Start() {}
engine::Routine LobbyBtnAppearanceTween::Appear() { co_return; }

void LobbyBtnAppearanceTween::Bind(engine::ClassInfo<LobbyBtnAppearanceTween>&) {}
