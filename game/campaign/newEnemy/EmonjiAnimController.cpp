/*
 * Puts one emoji sprite on a child bubble and switches the bubble off again after a delay. The
 * pending hide is kept in one coroutine handle, and showing stops it before starting a new one, so
 * a second request gets its full time instead of being cut short by the first one's timer. Awake
 * has to run first, since it finds the bubble and the animator.
 */
#include "game/campaign/newEnemy/EmonjiAnimController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_REGISTER_CLASS(EmonjiAnimController)

void EmonjiAnimController::Awake() {
    if (engine::Transform* bubble = transform()->Find("Emoji")) _emodjyCont = bubble->gameObject();
    _anim = GetComponent<engine::Animator>();
}

void EmonjiAnimController::ShowEmodji(EmodjiTypeEnum types) {
    if (!EmodjiSprite) return;
    if (_hide) StopCoroutine(_hide);
    if (_emodjyCont) _emodjyCont->SetActive(true);
    // Cleared first, so a kind without an entry in the list shows no picture instead of the one
    // from the previous call.
    EmodjiSprite->sprite = nullptr;
    for (const SpritesStruct& entry : Sprites) {
        if (entry.types == types) {
            EmodjiSprite->sprite = entry.sprite;
            break;
        }
    }
    if (_anim) _anim->Play("playAnim", -1, 0);
    _hide = StartCoroutine(HideLater());
}

void EmonjiAnimController::DisableAll() {
    if (_emodjyCont) _emodjyCont->SetActive(false);
    if (engine::Transform* alarm = transform()->Find("Alarm")) alarm->gameObject()->SetActive(false);
}

engine::Routine EmonjiAnimController::HideLater() {
    co_await engine::WaitForSeconds(TimeShow);
    if (_emodjyCont) _emodjyCont->SetActive(false);
}

void EmonjiAnimController::SpritesStruct::Bind(engine::ClassInfo<SpritesStruct>& c) {
    c.Field("types", &SpritesStruct::types);
    c.Field("sprite", &SpritesStruct::sprite);
}

void EmonjiAnimController::Bind(engine::ClassInfo<EmonjiAnimController>& c) {
    c.Field("Sprites", &EmonjiAnimController::Sprites);
    c.Field("EmodjiSprite", &EmonjiAnimController::EmodjiSprite);
    c.Field("TimeShow", &EmonjiAnimController::TimeShow);
    c.Method("DisableAll", &EmonjiAnimController::DisableAll);
}
