/*
 * Small shared steps for arcade buildings and windows: painting icons, passing on quest progress
 * and sounds, playing window clips and finding anchor points. The functions keep no state of their
 * own; they work on what the caller passes in or on the scene's current quest and sound services,
 * looked up at each call so that a scene without them is simply skipped.
 */
#include "game/scripts/arcade/core/Buildings/BuildingHelpers.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Pools/SoundControllerArcade.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"

bool PaintResursIcon(engine::Image* image, ResursTypeEnum kind, const ArcadeSetting* setting) {
    if (!image || !setting) return false;
    // The first entry of the kind wins and later duplicates are ignored. With no match the image
    // keeps its old sprite and colour.
    for (const ResursImage& ri : setting->ImageListForResurs)
        if (ri.ResursType == kind) {
            image->sprite = ri.image;
            image->color = ri.color;
            return true;
        }
    return false;
}

void ReportQuest(QuestData::QuestTypeEnum type, std::string_view name, int val, ResursTypeEnum kind) {
    if (QuestController* q = QuestController::Instance.get()) q->TrySetValue(type, name, val, kind);
}

void PlayArcadeSound(std::string_view path) {
    if (SoundControllerArcade* s = SoundControllerArcade::Sound.get()) s->playSound(std::string(path), 1, 0, nullptr);
}

void PlayWindowClip(engine::GameObject* window, std::string_view state) {
    if (!window) return;
    if (auto* anim = window->GetComponent<engine::Animation>()) {
        anim->Play(state);
    } else if (auto* animator = window->GetComponent<engine::Animator>()) {
        // The animator may have been left disabled, and it has to be enabled for the state to run.
        animator->setEnabled(true);
        animator->Play(state);
    }
}

std::string_view ResursName(ResursTypeEnum kind) {
    switch (kind) {
        case ResursTypeEnum::none:
            return "none";
        case ResursTypeEnum::wood:
            return "wood";
        case ResursTypeEnum::rock:
            return "rock";
        case ResursTypeEnum::woodBoard:
            return "woodBoard";
        case ResursTypeEnum::arcadeMoney:
            return "arcadeMoney";
        case ResursTypeEnum::mainMoney:
            return "mainMoney";
        case ResursTypeEnum::MoneyCoin:
            return "MoneyCoin";
    }
    // Reached only by a value outside the listed kinds, such as a number cast to the enum.
    return "none";
}

// Returns a reference into the hero's objects, so it must not be kept beyond their lifetime.
engine::Transform& HeroResursPoint(HeroControllerArcade& hero) {
    return hero.InOutPointResurs ? *hero.InOutPointResurs->transform() : *hero.transform();
}

void SetWindowBlocking(engine::CanvasGroup* group, bool on) {
    if (!group) return;
    group->interactable = on;
    group->blocksRaycasts = on;
}

engine::Transform* PopupAnchor(engine::Transform& zone) {
    // The search starts at the zone itself and climbs until a parent is null, so the nearest
    // holder wins.
    for (engine::Transform* t = &zone; t; t = t->parent())
        if (t->Find("Pivot_canvas")) return t;
    engine::Log::Error(ArcadeMainUi::MissingPivotMessage(zone.gameObject()->name()));
    return nullptr;
}
