/*
 * Keeps one card-drop panel reachable through a static reference and lets callers set, copy and
 * animate its card icon. The chosen colour is not stored: CopyCardIcon reads the sprite back from
 * the icon, so SetCardType has to run first.
 */
#include "game/progression/dailyReward/BackPackUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_CLASS(BackPackUI)

namespace {
// Initialising this constant is what registers the reset hook; its value carries no information.
const bool kHooks = [] {
    engine::World::AddResetHook([] { BackPackUI::ResetStatics(); });
    return true;
}();
}  // namespace

void SpriteCard::Bind(engine::ClassInfo<SpriteCard>& c) {
    c.Field("Sprite", &SpriteCard::Sprite);
    c.Field("CardType", &SpriteCard::CardType);
}

void BackPackUI::Awake() {
    // Registered before the object is deactivated, so Instance() can find the panel while it is
    // hidden.
    _instance = this;
    gameObject()->SetActive(false);
    if (Slots)
        for (int i = 0; i < Slots->childCount(); ++i) Slots->GetChild(i)->gameObject()->SetActive(false);
}

void BackPackUI::OnDestroy() {
    // The identity check keeps a newer panel registered when an older one is destroyed after it.
    if (_instance.get() == this) _instance = {};
}

engine::Ref<engine::Sprite> BackPackUI::GetSpriteCardUi(CardsData::CardTypeEnum type) const {
    for (const SpriteCard& card : CardSprite)
        if (card.CardType == type) return card.Sprite;
    // A colour without an entry yields an empty reference, which SetCardType then writes over the
    // previous icon.
    return {};
}

void BackPackUI::SetCardType(CardsData::CardTypeEnum type) {
    if (ImageIconCard) ImageIconCard->sprite = GetSpriteCardUi(type);
}

void BackPackUI::CopyCardIcon(engine::Image* image) {
    const BackPackUI* panel = Instance();
    if (image != nullptr && panel != nullptr && panel->ImageIconCard) image->sprite = panel->ImageIconCard->sprite;
}

void BackPackUI::PlayAnim() {
    if (Anim) Anim->Play("BackPack_claim", -1, 0);
}

void BackPackUI::Bind(engine::ClassInfo<BackPackUI>& c) {
    c.Field("ImageIconCard", &BackPackUI::ImageIconCard);
    c.Field("Anim", &BackPackUI::Anim);
    c.Field("Slots", &BackPackUI::Slots);
    c.Field("CardSprite", &BackPackUI::CardSprite);
    c.Method("PlayAnim", &BackPackUI::PlayAnim);
}
