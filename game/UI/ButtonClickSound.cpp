/*
 * Gives the button on its own object a click sound whose pitch depends on a counter shared by all
 * instances.
 */
#include "game/UI/ButtonClickSound.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/foundation/SoundControll.h"

ENGINE_REGISTER_CLASS(ButtonClickSound)

namespace {
[[maybe_unused]] const engine::HookId clickCounterReset =
    engine::World::AddResetHook([] { ButtonClickSound::counter = 0; });
}

void ButtonClickSound::Start() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener(this, &ButtonClickSound::PlaySound);
}

void ButtonClickSound::PlaySound() {
    // Count 0 plays at 1.07, count 1 at 1.3, count 2 at 1.07 again.
    const float pitch = counter % 2 == 0 ? 1.07f : 1.3f;
    if (SoundControll* sound = SoundControll::sound.get()) sound->playSound(ClickSound, 1, 0, nullptr, pitch, false);
    // Counts the click even when no sound controller exists.
    ++counter;
}

void ButtonClickSound::Bind(engine::ClassInfo<ButtonClickSound>& c) {
    c.Method("PlaySound", &ButtonClickSound::PlaySound);
}
