#include "game/campaign/newEnemy/EmonjiAnimController.h"

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_REGISTER_CLASS(EmonjiAnimController)

void EmonjiAnimController::Awake() {}
void EmonjiAnimController::ShowEmodji(EmodjiTypeEnum) {}
void EmonjiAnimController::DisableAll() {}
engine::Routine EmonjiAnimController::HideLater() { co_return; }

void EmonjiAnimController::SpritesStruct::Bind(engine::ClassInfo<SpritesStruct>& c) {
    c.Field("types", &SpritesStruct::types);
    c.Field("sprite", &SpritesStruct::sprite);
}

void EmonjiAnimController::Bind(engine::ClassInfo<EmonjiAnimController>& c) {
    c.Field("Sprites", &EmonjiAnimController::Sprites);
    c.Field("EmodjiSprite", &EmonjiAnimController::EmodjiSprite);
    c.Field("TimeShow", &EmonjiAnimController::TimeShow);
}
