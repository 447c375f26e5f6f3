/*
 * Chains two tweens around a caller's action: when the first completes, the action runs and Hide
 * starts the second, whose completion destroys the object.
 */
#include "game/UI/FadeLoadGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_CLASS(FadeLoadGame)

void FadeLoadGame::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    if (!CanvasGroup) CanvasGroup = GetComponent<engine::CanvasGroup>();
}

void FadeLoadGame::PlayStart(std::function<void()> action) {
    // The callback holds a Ref instead of a bare `this`, so Hide is skipped if the overlay no
    // longer exists once the action has run.
    engine::Ref<FadeLoadGame> self = this;
    auto then = [self, action = std::move(action)] {
        if (action) action();
        if (FadeLoadGame* fade = self.get()) fade->Hide();
    };
    if (!CanvasGroup) {
        engine::Log::Error("FadeLoadGame on " + gameObject()->name() + " has no CanvasGroup; switching without a fade");
        // Without a group there is nothing to fade, but the action must still run or the switch it
        // carries would be lost.
        then();
        return;
    }
    engine::Tweens::Fade(CanvasGroup.get(), 1, FadeSeconds)->OnComplete(std::move(then));
}

void FadeLoadGame::Hide() {
    engine::Ref<FadeLoadGame> self = this;
    auto end = [self] {
        if (FadeLoadGame* fade = self.get()) {
            fade->gameObject()->SetActive(false);
            engine::Object::Destroy(fade->gameObject());
        }
    };
    if (!CanvasGroup) {
        end();
        return;
    }
    engine::Tweens::Fade(CanvasGroup.get(), 0, FadeSeconds)->OnComplete(std::move(end));
}

void FadeLoadGame::Bind(engine::ClassInfo<FadeLoadGame>& c) {
    c.Field("CanvasGroup", &FadeLoadGame::CanvasGroup);
    c.Method("Hide", &FadeLoadGame::Hide);
}
