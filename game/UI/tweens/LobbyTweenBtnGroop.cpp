#include "game/UI/tweens/LobbyTweenBtnGroop.h"

ENGINE_REGISTER_CLASS(LobbyTweenBtnGroop)

void LobbyTweenBtnGroop::Awake() {}
void LobbyTweenBtnGroop::Start() {}

void LobbyTweenBtnGroop::Bind(engine::ClassInfo<LobbyTweenBtnGroop>& c) {
    c.Field("Types", &LobbyTweenBtnGroop::Types);
    c.Field("TimeTween", &LobbyTweenBtnGroop::TimeTween);
}
