#pragma once

class Save;
namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

/// What the arena's and the deathmatch's settings windows and HUDs share.
namespace fighters {

/// A switch's look: child 0 the on look, child 1 the off look.
void ShowSwitch(engine::Transform* toggle, bool on);

/// The music switch: kept in `save`; the mode's `music` paused, or resumed at full volume.
void SetMusic(Save& save, engine::AudioSource* music, bool on);

/// The HUD's fade layer shown and its group faded from `from` to `to` over `time` s; hidden at the
/// end unless it faded to opaque.
void FadeLayer(engine::GameObject* layer, float to, float from, float time);

}  // namespace fighters
