#include "game/Arcade/Fighters/ModeSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace fighters {

engine::AudioSource* SilentSource(engine::GameObject* parent) {
    if (parent == nullptr) return nullptr;
    engine::AudioSource* source = parent->AddComponent<engine::AudioSource>();
    // A fresh source must not sound before its entry is applied, nor at all without one.
    source->Stop();
    source->playOnAwake = false;
    return source;
}

bool NamesKind(std::string entryName, std::string_view kind) {
    std::replace(entryName.begin(), entryName.end(), ' ', '_');
    return entryName == kind;
}

engine::Ref<engine::AudioClip> PickClip(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    if (clips.empty()) return {};
    if (clips.size() == 1) return clips.front();
    return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace fighters
