#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/scripts/arcade/core/QuestData.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"

namespace engine {
class Animation;
class CanvasGroup;
class Image;
}  // namespace engine
class ArcadeSetting;
class HeroControllerArcade;

/// Paints `image` with the tuning's icon and tint of `kind`; false when either is missing.
bool PaintResursIcon(engine::Image* image, ResursTypeEnum kind, const ArcadeSetting* setting);
/// Progress for the quest chain, when the scene has one.
void ReportQuest(QuestData::QuestTypeEnum type, std::string_view name, int val, ResursTypeEnum kind);
/// Plays a sound of the arcade's sound service at full volume, when the scene has one.
void PlayArcadeSound(std::string_view path);
/// Plays `state` ("IN_window", "OUT_window") on a window's clip player, or else on its animator.
void PlayWindowClip(engine::GameObject* window, std::string_view state);
/// The save's and the quests' name of a resource kind ("wood", "rock", ...).
std::string_view ResursName(ResursTypeEnum kind);
/// Where pieces fly to on the hero: its InOutPointResurs, else the hero itself.
engine::Transform& HeroResursPoint(HeroControllerArcade& hero);
/// A window's canvas group takes input and blocks the pointer (`on`), or lets both go.
void SetWindowBlocking(engine::CanvasGroup* group, bool on);
/// Component `T` on the direct child `name` of `root`, or null.
template <class T>
T* ChildComponent(engine::Transform* root, std::string_view name) {
    engine::Transform* t = root ? root->Find(name) : nullptr;
    return t ? t->gameObject()->template GetComponent<T>() : nullptr;
}
/// Where the HUD's popup follows `zone`: the zone itself when it holds "Pivot_canvas", else the
/// nearest parent that does; null (and one error naming the zone) when none does.
engine::Transform* PopupAnchor(engine::Transform& zone);
