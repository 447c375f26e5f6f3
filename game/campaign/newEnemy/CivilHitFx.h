#pragma once
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

/// What a hit on a civilian or a shelter shows, shared by CivilHumans, Shelters and BulletForCivil.
namespace CivilHitFx {

/// The level's main camera: the sniper rig's, else the scene's main camera; null without either.
engine::Camera* MainCamera();
/// The hit flash on `target`: down to `normal` − 0.1 in 0.1 s, back in 0.15 s, then a punch of
/// (0.05, 0.05, 0) for 0.1 s.
void PlayHitFlash(engine::Transform* target, float normal);
/// The decorative damage number ("prebaf/UI/textDamage", 20 to 34) under `parent`, 2.5 units
/// above `hitPoint` and 2 units toward the camera, facing like the camera.
void ShowDamageText(engine::Transform* parent, engine::Vector3 hitPoint);
/// `centre` plus a random point inside a circle of `radius` in the world x–y plane.
engine::Vector3 Scatter(engine::Vector3 centre, float radius);

}  // namespace CivilHitFx
