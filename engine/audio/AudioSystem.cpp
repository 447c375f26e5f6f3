/*
 * Holds the process-wide list of audio sources and drives it from the engine's hooks. Install puts
 * Advance into the frame, which passes the unscaled delta to each enabled source, and adds the
 * reset and state hash hooks. Init is the smaller part that a lone source needs, so it can run
 * earlier, and both are guarded to take effect once.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/content/Resources.h"
#include "engine/core/StateHash.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {

std::vector<AudioSource*>& List() {
    // Allocated once and never freed, so a source destroyed during static teardown can still
    // unregister from a live list.
    static auto* list = new std::vector<AudioSource*>();
    return *list;
}

std::unique_ptr<Object> LoadWav(const ResourceFile& file) {
    std::ifstream in(file.file, std::ios::binary);
    if (!in) {
        Log::Error(file.display + ": cannot read the file");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto clip = AudioClip::FromWav(bytes, "");
    if (!clip) {
        Log::Error(file.display + ": " + clip.message());
        return nullptr;
    }
    return std::move(*clip);
}

}  // namespace

AudioSystem::Globals& AudioSystem::globals() {
    static Globals g;
    return g;
}

void AudioSystem::Init() {
    static bool done = false;
    if (done) return;
    done = true;
    EnsureRegistered<AudioSource>("engine::AudioSource");
    EnsureRegistered<AudioListener>("engine::AudioListener");
    EnsureRegistered<AudioMixer>("engine::AudioMixer");
    Resources::RegisterLoader({".wav"}, &LoadWav);
}

void AudioSystem::Install() {
    static bool done = false;
    if (done) return;
    done = true;
    Init();
    World::AddPhaseHook(Phase::LateUpdate, [] { Advance(Time::unscaledDeltaTime()); });
    World::AddResetHook([] { globals() = Globals{}; });
    AddStateHashHook("audio", [](Fnv1a64& h) {
        h.F32(globals().volume);
        h.U32(globals().pause ? 1u : 0u);
        h.U64(List().size());
        for (const AudioSource* s : List()) s->HashState(h);
    });
}

const std::vector<AudioSource*>& AudioSystem::sources() { return List(); }

void AudioSystem::Register(AudioSource* s) {
    auto& l = List();
    if (std::find(l.begin(), l.end(), s) != l.end()) return;
    // Keeps the list sorted by instance ID whatever order Awake runs in; the hash hook visits
    // sources in this order, and the order affects the result.
    auto at = std::upper_bound(l.begin(), l.end(), s, [](const AudioSource* a, const AudioSource* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    l.insert(at, s);
}

void AudioSystem::Unregister(AudioSource* s) { std::erase(List(), s); }

void AudioSystem::Advance(float seconds) {
    // A global pause holds every source's position, delay and one-shots without changing its own
    // paused flag.
    if (globals().pause) return;
    // Walks a copy, so a change to the list during the loop cannot invalidate the iteration.
    for (AudioSource* s : std::vector<AudioSource*>(List()))
        if (s->isActiveAndEnabled()) s->Advance(seconds);
}

}  // namespace engine
