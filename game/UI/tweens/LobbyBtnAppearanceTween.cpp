/*
 * Plays a one-shot entrance on a lobby button: Start launches the Appear coroutine, which waits
 * and then hands the whole motion to a single tween sequence.
 */
#include "game/UI/tweens/LobbyBtnAppearanceTween.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_CLASS(LobbyBtnAppearanceTween)

void LobbyBtnAppearanceTween::Start() { StartCoroutine(Appear()); }

engine::Routine LobbyBtnAppearanceTween::Appear() {
    co_await engine::WaitForSeconds(StartWait);
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) co_return;
    // Read after the wait, so the closing move returns to wherever the button stands by then.
    const float x = rect->anchoredPosition().x;
    auto sequence = engine::Tweens::NewSequence();
    sequence->AppendInterval(0.25f);
    sequence->Append(engine::Tweens::PunchRotation(rect, {0, 0, 15}, 1.2f, 5, 1));
    sequence->Join(engine::Tweens::Scale(rect, 1.3f, 0.25f));
    // Joined to the punch, so it ends 0.43 s in and the button stays out until 1.45 s.
    sequence->Join(engine::Tweens::AnchorPosX(rect, x - 80, 0.18f));
    // Back once the punch has ended, 1.45 s into the sequence.
    sequence->Append(engine::Tweens::AnchorPosX(rect, x, 0.15f));
    sequence->Join(engine::Tweens::Scale(rect, 1.0f, 0.15f));
}

void LobbyBtnAppearanceTween::Bind(engine::ClassInfo<LobbyBtnAppearanceTween>&) {}
