/*
 * Shifts a button group sideways in Awake and tweens it back in Start, with _startPosX carrying
 * the resting x between the two.
 */
#include "game/UI/tweens/LobbyTweenBtnGroop.h"

#include "engine/tween/Tweens.h"

ENGINE_REGISTER_CLASS(LobbyTweenBtnGroop)

void LobbyTweenBtnGroop::Awake() {
    _rt = GetComponent<engine::RectTransform>();
    engine::RectTransform* rt = _rt.get();
    if (rt == nullptr) return;
    engine::Vector2 p = rt->anchoredPosition();
    // Saved before the shift: a LEFT group resting at x = 100 waits at -200 and slides back to
    // 100.
    _startPosX = p.x;
    if (Types == TypeEnum::LEFT) p.x -= Offset;
    if (Types == TypeEnum::RIGHT) p.x += Offset;
    rt->setAnchoredPosition(p);
}

void LobbyTweenBtnGroop::Start() {
    if (engine::RectTransform* rt = _rt.get()) engine::Tweens::AnchorPosX(rt, _startPosX, TimeTween);
}

void LobbyTweenBtnGroop::Bind(engine::ClassInfo<LobbyTweenBtnGroop>& c) {
    c.Field("Types", &LobbyTweenBtnGroop::Types);
    c.Field("TimeTween", &LobbyTweenBtnGroop::TimeTween);
}
