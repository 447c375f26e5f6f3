#pragma once
// Small by-name helpers of the shop's pages: they find the template's children by path and
// leave a missing child alone, so a page drawn on a partial template still draws the rest.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"

namespace shopui {

/// The child at `path` under `parent`; null when either is missing.
engine::GameObject* Child(const engine::GameObject* parent, std::string_view path);
/// Activates or deactivates `object` when it exists.
void SetActive(engine::GameObject* object, bool active);
/// Sets the text of the Text or RichText on `object`.
void SetText(engine::GameObject* object, const std::string& text);
/// The text of the Text or RichText on `object`; empty when none.
std::string GetText(const engine::GameObject* object);
/// Sets the colour of the text on `object`.
void SetTextColor(engine::GameObject* object, engine::Color color);
/// Shows `sprite` in the Image on `object`.
void SetSprite(engine::GameObject* object, engine::Sprite* sprite);
/// Sets the width of the rectangle of `object`, keeping its height.
void SetWidth(engine::GameObject* object, float width);
/// Plays animator state `state` on `object` when it has an animator.
void PlayState(engine::GameObject* object, std::string_view state);
/// Moves the particle system to `where`, clears and plays it.
void PlayEffectAt(engine::GameObject* effect, const engine::GameObject* where);

/// Replaces the first child of each holder: the current skin's hat in `hat`, the skin's texture
/// on the cloth's second material, the current rifle in `rifle` (each on the preview layer 14;
/// a null holder is skipped). Returns the rifle made, or null.
engine::GameObject* DressPreview(engine::Transform* hat, engine::SkinnedMeshRenderer* cloth, engine::Transform* rifle);

}  // namespace shopui
