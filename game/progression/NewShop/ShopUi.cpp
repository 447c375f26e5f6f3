/*
 * Null-tolerant helpers for reaching and changing shop UI objects by path, plus the routine that
 * dresses the preview hero. Child returns null for a missing parent or path and the setters ignore
 * null, so callers can nest them without checks. DressPreview reads the equipped skin and rifle
 * from the controller, so it shows whatever was equipped before the call.
 */
#include "game/progression/NewShop/ShopUi.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "game/campaign/GameController.h"
#include "game/foundation/ScriptableHeroRiffleParams.h"
#include "game/foundation/ScriptableHeroSkinParams.h"
#include "game/foundation/setting/StaticSetting.h"

namespace shopui {

engine::GameObject* Child(const engine::GameObject* parent, std::string_view path) {
    if (parent == nullptr) return nullptr;
    engine::Transform* t = parent->transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
    // Compares the object's own flag, not its parents', and skips the call when nothing would
    // change.
    if (object != nullptr && object->activeSelf() != active) object->SetActive(active);
}

void SetText(engine::GameObject* object, const std::string& text) {
    if (object == nullptr) return;
    // Either text component may be present, so both are tried; an object carrying both gets the
    // same string in each.
    if (auto* t = object->GetComponent<engine::Text>()) t->text = text;
    if (auto* t = object->GetComponent<engine::RichText>()) t->text = text;
}

std::string GetText(const engine::GameObject* object) {
    if (object == nullptr) return {};
    // Plain text wins over rich text when both exist; an object with neither gives an empty
    // string, the same as a null one.
    if (auto* t = object->GetComponent<engine::Text>()) return t->text;
    if (auto* t = object->GetComponent<engine::RichText>()) return t->text;
    return {};
}

void SetTextColor(engine::GameObject* object, engine::Color color) {
    if (object == nullptr) return;
    if (auto* t = object->GetComponent<engine::Text>()) t->color = color;
    if (auto* t = object->GetComponent<engine::RichText>()) t->color = color;
}

void SetSprite(engine::GameObject* object, engine::Sprite* sprite) {
    if (object == nullptr) return;
    if (auto* image = object->GetComponent<engine::Image>()) image->sprite = sprite;
}

void SetWidth(engine::GameObject* object, float width) {
    if (object == nullptr) return;
    // Only the width changes; the current height is read back and kept.
    if (auto* rt = object->GetComponent<engine::RectTransform>()) rt->setSizeDelta({width, rt->sizeDelta().y});
}

void PlayState(engine::GameObject* object, std::string_view state) {
    // The request is dropped, not queued, while the object or one of its parents is inactive.
    if (object == nullptr || !object->activeInHierarchy()) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play(state);
}

void PlayEffectAt(engine::GameObject* effect, const engine::GameObject* where) {
    if (effect == nullptr) return;
    // Moved before playing so that the particles start at the target; with no target the effect
    // plays where it already is.
    if (where != nullptr) effect->transform()->setPosition(where->transform()->position());
    if (auto* ps = effect->GetComponent<engine::ParticleSystem>()) {
        // Clearing the live particles first makes a quick second call restart the effect from the
        // beginning.
        ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->Play();
    }
}

// Replaces the hat, the cloth texture and the rifle, each independently, so a missing holder or
// asset skips only its own part. Returns the newly made rifle object, or null when none was made.
engine::GameObject* DressPreview(engine::Transform* hat, engine::SkinnedMeshRenderer* cloth, engine::Transform* rifle) {
    GameController* gc = GameController::gameController.get();
    if (gc == nullptr) return nullptr;
    constexpr int kPreviewLayer = 14;
    auto replaceFirst = [](engine::Transform* holder, engine::GameObject* prefab) -> engine::GameObject* {
        // Checked before anything is destroyed, so a missing prefab leaves the holder's present
        // child in place.
        if (holder == nullptr || prefab == nullptr) return nullptr;
        // Only the first child is replaced; further children of the holder stay.
        if (holder->childCount() > 0) engine::Object::Destroy(holder->GetChild(0)->gameObject());
        engine::GameObject* made = engine::Object::Instantiate(prefab, holder);
        made->setLayer(kPreviewLayer);
        return made;
    };
    if (ScriptableHeroSkinParams* skin = StaticSetting::GetHeroDataScriptable(gc->CurrSkinPers())) {
        replaceFirst(hat, skin->Hat.get());
        if (cloth != nullptr) {
            std::vector<engine::Material*> materials = cloth->materials();
            // The hero texture belongs to the second material, so a renderer with fewer than two
            // is left unchanged.
            if (materials.size() > 1 && materials[1] != nullptr)
                materials[1]->SetTexture("_MainTex", skin->TextureHero.get());
        }
    }
    ScriptableHeroRiffleParams* gun = StaticSetting::GetGunDataScriptable(gc->CurrSkinRiffle());
    return gun != nullptr ? replaceFirst(rifle, gun->Gun.get()) : nullptr;
}

}  // namespace shopui
