/*
 * Switches a toggle's two looks, applies the music choice and fades a layer, all on objects the
 * caller passes in; missing objects are skipped.
 */
#include "game/Arcade/Fighters/ModeSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/Save.h"

namespace fighters {

void ShowSwitch(engine::Transform* toggle, bool on) {
    if (toggle == nullptr || toggle->childCount() < 2) return;
    toggle->GetChild(0)->gameObject()->SetActive(on);
    toggle->GetChild(1)->gameObject()->SetActive(!on);
}

void SetMusic(Save& save, engine::AudioSource* music, bool on) {
    // Stored before the source is checked, so the choice is kept even when no music source exists.
    save.musucEnable = on;
    if (music == nullptr) return;
    if (on) {
        music->UnPause();
        music->volume = 1;
    } else {
        music->Pause();
    }
}

void FadeLayer(engine::GameObject* layer, float to, float from, float time) {
    if (layer == nullptr) return;
    layer->SetActive(true);
    auto* group = layer->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) return;
    // Ends a fade still running on this group, so two fades do not both drive its alpha.
    engine::Tweens::Kill(group);
    group->alpha = from;
    engine::Ref<engine::GameObject> target(layer);
    engine::Tweens::Fade(group, to, time)->OnComplete([target, to] {
        // Only exactly 1 keeps the layer active; a fade to 0.5 also ends hidden.
        if (to == 1) return;
        if (engine::GameObject* go = target.get()) go->SetActive(false);
    });
}

}  // namespace fighters
