#include "game/foundation/Tweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/AdsCheckerOnButton.h"

ENGINE_REGISTER_CLASS(Tweener)

void Tweener::Awake() { StartCoroutine(Reveal()); }

engine::Routine Tweener::Reveal() {
    if (_forBlock) _forBlock->BlockOtherScript = name();
    _canvasGroop = GetComponent<engine::CanvasGroup>();
    _btn = GetComponent<engine::Button>();
    if (_btn) _btn->setInteractable(false);
    if (StartAlhpaZero && _canvasGroop) _canvasGroop->alpha = 0;
    if (TimeWaitToStart > 0) co_await engine::WaitForSeconds(TimeWaitToStart);

    engine::Ref<Tweener> self(this);
    auto done = [self] {
        if (self) self->Revealed();
    };
    switch (TweenType) {
        case TweenTypeEnim::SCALE:
            engine::Tweens::Scale(transform(), 1.0f, TimeWork)->SetUpdate(true)->OnComplete(done);
            break;
        case TweenTypeEnim::ALPHA:
            if (_canvasGroop)
                engine::Tweens::Fade(_canvasGroop.get(), 1.0f, TimeWork)->SetUpdate(true)->OnComplete(done);
            else
                Revealed();  // nothing to fade: the button must not stay blocked
            break;
    }
}

void Tweener::Revealed() {
    if (_forBlock) _forBlock->BlockOtherScript.clear();
    if (_btn) _btn->setInteractable(true);
}

void Tweener::Bind(engine::ClassInfo<Tweener>& c) {
    c.Field("TweenType", &Tweener::TweenType);
    c.Field("StartAlhpaZero", &Tweener::StartAlhpaZero);
    c.Field("TimeWaitToStart", &Tweener::TimeWaitToStart);
    c.Field("TimeWork", &Tweener::TimeWork);
    c.Field("_forBlock", &Tweener::_forBlock);
}
