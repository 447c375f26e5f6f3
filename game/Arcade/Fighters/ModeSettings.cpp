#include "game/Arcade/Fighters/ModeSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/Save.h"

namespace fighters {

void ShowSwitch(engine::Transform* toggle, bool on) {
    if (toggle == nullptr || toggle->childCount() < 2) return;
    toggle->GetChild(0)->gameObject()->SetActive(on);
    toggle->GetChild(1)->gameObject()->SetActive(!on);
}

void SetMusic(Save& save, engine::AudioSource* music, bool on) {
    save.musucEnable = on;
    if (music == nullptr) return;
    if (on) {
        music->UnPause();
        music->volume = 1;
    } else {
        music->Pause();
    }
}

}  // namespace fighters
