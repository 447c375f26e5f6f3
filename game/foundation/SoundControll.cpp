#include "game/foundation/SoundControll.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

ENGINE_REGISTER_CLASS(SoundControll)

namespace {
[[maybe_unused]] const engine::HookId soundReset = engine::World::AddResetHook([] { SoundControll::sound.reset(); });

// Below this pitch a clip hardly advances; its source then goes after the clip's own length
// rather than living for ever.
constexpr float kSlowestPitch = 0.01f;
}  // namespace

const std::vector<std::string_view>& SoundControll::PreloadedPaths() {
    static const std::vector<std::string_view> paths = {
        "sound/Hero_riffle/Riffle_shoot",
        "sound/Hero_riffle_2/Riffle_Reload",
        "sound/Enemy_pistol/Enemy_revolver_1",
        "sound/Enemy_pistol/Enemy_revolver_2",
        "sound/Enemy_riffle/Enemy_rifle_1",
        "sound/Enemy_riffle/Enemy_rifle_2",
        "sound/Impact_walls/bullet_impact_1",
        "sound/Impact_walls/bullet_impact_2",
        "sound/Impact_walls/bullet_impact_3",
        "sound/Impact_walls/bullet_impact_4",
        "sound/Explosions/explosion-1",
        "sound/Explosions/explosion-2",
        "sound/Explosions/explosion-3",
        "sound/Gatling/Shoot_Combat_Helicopter",
        "sound/Gatling/Aim_end",
        "sound/Gatling/Aim_start",
        "sound/Cannon/Shoot_canon_2",
        "sound/Impact_hero/bullet_impact_glass",
        "sound/Impact_hero/bullet_impact_body_flesh_1",
        "sound/Hero_riffle_2/Riffle_Draw_1",
        "sound/Hero_riffle_2/Riffle_Draw_2",
        "sound/other/upgradeBtn",
        "sound/other/SFX_FastUiClick_03_wav",
        "sound/Arcade_sounds/Get_coins",
        "sound/Hero_riffle/Magic_hit",
        "sound/Birds/Hawk",
        "sound/Birds/Chicken_1",
        "sound/Birds/Chicken_2",
        "sound/Birds/Chicken_3",
    };
    return paths;
}

void SoundControll::Awake() {
    sound = this;
    engine::AudioListener::setVolume(volume);
    for (std::string_view path : PreloadedPaths())
        _allSound[std::string(path)] = engine::Resources::Load<engine::AudioClip>(path);
}

engine::AudioClip* SoundControll::getClip(std::string_view name) const {
    const auto it = _allSound.find(std::string(name));
    return it != _allSound.end() ? it->second.get() : nullptr;
}

void SoundControll::playSound(std::string_view names, float val, float timeWait, engine::GameObject* target,
                              float pitch, bool randomize) {
    engine::Ref<engine::AudioClip> clip(getClip(names));
    if (randomize) {
        val += engine::Random::Range(-0.15f, 0.15f) * val;
        pitch += engine::Random::Range(-0.15f, 0.15f) * pitch;
    }
    if (!clip) {
        clip = engine::Resources::Load<engine::AudioClip>(names);
        _allSound[std::string(names)] = clip;
    }
    if (!clip) return;  // nothing to play, and no source left behind

    const bool spatial = target != nullptr && !target->destroyPending();
    engine::GameObject* owner = spatial ? target : gameObject();
    engine::Ref<engine::AudioSource> source(owner->AddComponent<engine::AudioSource>());
    if (!source) return;
    source->playOnAwake = false;
    if (timeWait > 0)
        StartCoroutine(PlayDelayed(source, clip, spatial, val, pitch, timeWait));
    else
        Play(source, clip, spatial, val, pitch);
}

engine::Routine SoundControll::PlayDelayed(engine::Ref<engine::AudioSource> source, engine::Ref<engine::AudioClip> clip,
                                           bool spatial, float val, float pitch, float wait) {
    co_await engine::WaitForSeconds(wait);
    Play(source, clip, spatial, val, pitch);  // a target gone meanwhile took the source with it
}

void SoundControll::Play(const engine::Ref<engine::AudioSource>& source, const engine::Ref<engine::AudioClip>& clip,
                         bool spatial, float val, float pitch) {
    if (!source || !clip) return;
    source->clip = clip;
    source->loop = false;
    source->pitch = pitch;
    if (spatial) {
        source->spatialBlend = 1;
        source->rolloffMode = engine::AudioRolloffMode::Linear;
        source->minDistance = 1;
        source->maxDistance = 100;
    }
    source->volume = val;
    source->Play();
    // The clip plays at `pitch` times its rate: it lasts length / pitch.
    const float rate = std::fabs(pitch);
    const float lasts = rate >= kSlowestPitch ? clip->length() / rate : clip->length();
    engine::Object::Destroy(source.get(), lasts);
}

void SoundControll::Bind(engine::ClassInfo<SoundControll>& c) { c.Field("volume", &SoundControll::volume); }
