#include "game/progression/NewShop/ShopUi.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace shopui {

engine::GameObject* Child(const engine::GameObject* parent, std::string_view path) {
    if (parent == nullptr) return nullptr;
    engine::Transform* t = parent->transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr && object->activeSelf() != active) object->SetActive(active);
}

void SetText(engine::GameObject* object, const std::string& text) {
    if (object == nullptr) return;
    if (auto* t = object->GetComponent<engine::Text>()) t->text = text;
    if (auto* t = object->GetComponent<engine::RichText>()) t->text = text;
}

std::string GetText(const engine::GameObject* object) {
    if (object == nullptr) return {};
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
    if (auto* rt = object->GetComponent<engine::RectTransform>()) rt->setSizeDelta({width, rt->sizeDelta().y});
}

void PlayState(engine::GameObject* object, std::string_view state) {
    if (object == nullptr || !object->activeInHierarchy()) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play(state);
}

void PlayEffectAt(engine::GameObject* effect, const engine::GameObject* where) {
    if (effect == nullptr) return;
    if (where != nullptr) effect->transform()->setPosition(where->transform()->position());
    if (auto* ps = effect->GetComponent<engine::ParticleSystem>()) {
        ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->Play();
    }
}

}  // namespace shopui
