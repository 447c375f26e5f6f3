#include "game/scripts/arcade/core/ArcadeGameController.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

ENGINE_REGISTER_CLASS(ArcadeGameController)

namespace {
engine::AudioSource* SoundBack() {
    engine::GameObject* music = engine::GameObject::Find("soundBack");
    return music ? music->GetComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

void ArcadeGameController::Awake() { Instance = this; }

void ArcadeGameController::stopMusic() {
    engine::AudioSource* music = SoundBack();
    if (music && music->isPlaying()) music->Pause();
}

void ArcadeGameController::playMusic() {
    engine::AudioSource* music = SoundBack();
    if (!music) return;
    music->volume = engine::AudioListener::volume();
    if (!music->isPlaying()) music->UnPause();
}
