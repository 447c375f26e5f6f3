#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

/// What the arena's and the deathmatch's sound tables share.
namespace fighters {

/// A new source on `parent` that stays silent until an entry is applied; null without a parent.
engine::AudioSource* SilentSource(engine::GameObject* parent);

/// Whether a table entry's name (blanks read as "_") names the sound kind `kind`.
bool NamesKind(std::string entryName, std::string_view kind);

/// One of `clips` (drawn when there are several), or null.
engine::Ref<engine::AudioClip> PickClip(const std::vector<engine::Ref<engine::AudioClip>>& clips);

/// Binds the fields both tables' entries have, by their names.
template <typename Entry>
void BindEntryFields(engine::ClassInfo<Entry>& c) {
    c.Field("name", &Entry::name);
    c.Field("mixerGroup", &Entry::mixerGroup);
    c.Field("audioClips", &Entry::audioClips);
    c.Field("playOnAwake", &Entry::playOnAwake);
    c.Field("loop", &Entry::loop);
    c.Field("volume", &Entry::volume);
    c.Field("pitch", &Entry::pitch);
    c.Field("spatialBlend", &Entry::spatialBlend);
}

/// The fields both tables' entries have, onto `source`; `sound` false (the music switch off)
/// mutes it.
template <typename Entry>
void ApplyEntry(engine::AudioSource& source, const Entry& entry, bool sound) {
    source.playOnAwake = entry.playOnAwake;
    source.loop = entry.loop;
    source.volume = sound ? entry.volume : 0;
    source.pitch = entry.pitch;
    source.spatialBlend = entry.spatialBlend;
    source.outputAudioMixer = entry.mixerGroup;
    if (!entry.audioClips.empty()) source.clip = PickClip(entry.audioClips);
}

}  // namespace fighters
