#include "game/scripts/arcade/resurs/ResursPart.h"

#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"

ENGINE_REGISTER_CLASS(ResursPart)

void ResursPart::Awake() {
    _gc = ArcadeGameController::Instance;
    _setting = ArcadeSetting::Instanse;
    if (_setting) _speedToHero = _setting->SpeedToHeroResursPart;
    _hero = HeroControllerArcade::instance;
}

void ResursPart::Update() {}
void ResursPart::OnTriggerEnter(engine::Collider&) {}

void ResursPart::SetPos(float x, float y, float z, ResursTypeEnum type) {
    _endPos = {x, y, z};
    _resursType = type;
}

void ResursPart::EndFly() {}

void ResursPart::Bind(engine::ClassInfo<ResursPart>&) {}
