#include "game/scripts/arcade/hero/HeroControllerArcade.h"

#include "game/Arcade/Joystick/FloatingJoystick.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/hero/ShootingTargetController.h"
#include "game/scripts/arcade/resurs/ResursController.h"

ENGINE_REGISTER_CLASS(HeroControllerArcade)

void HeroControllerArcade::Awake() { instance = this; }

void HeroControllerArcade::Start() {
    _gc = ArcadeGameController::Instance;
    _setting = ArcadeSetting::Instanse;
    _joystik = FloatingJoystick::joystikController;
    _shootingCont = ShootingTargetController::Instance;
    _shootingTimePausedInner = _shootingTimePaused;
    SetHeroData();
}

void HeroControllerArcade::Update() {}
void HeroControllerArcade::FixedUpdate() {}

void HeroControllerArcade::SetPositionStart() {
    if (engine::Transform* spawn = _heroSpawm.get()) transform()->setPosition(spawn->position());
}

void HeroControllerArcade::UpdataParamsHero() { SetHeroData(); }

void HeroControllerArcade::SetHeroData() {
    const ArcadeSetting defaults;
    const ArcadeSetting& s = _setting ? *_setting : defaults;
    const int level = _gc ? _gc->GetLevelUgrade(UpgrateType::Speed) : 1;
    _speedHero = s.HeroSpeedStart + s.HeroSpeedInLevel * static_cast<float>(level - 1);
}

int HeroControllerArcade::GetDamageTools() const {
    const ArcadeSetting defaults;
    const ArcadeSetting& s = _setting ? *_setting : defaults;
    const int level = _gc ? _gc->GetLevelUgrade(UpgrateType::Tools) : 1;
    return s.ToolDamageStart + s.ToolDamageInlevel * (level - 1);
}

void HeroControllerArcade::StopHero() { _heroStopped = true; }

bool HeroControllerArcade::BackPackIsFull(ResursTypeEnum type) {
    if (type == ResursTypeEnum::mainMoney) return false;
    return _gc && _gc->BackPackIsFull();
}

void HeroControllerArcade::ExtractEndAnim() {}
void HeroControllerArcade::ShowTools(ToolsType::ToolsTypes) {}
void HeroControllerArcade::HideAllTools() {}
void HeroControllerArcade::ShowPistol() {}
void HeroControllerArcade::HidePistol() {}
void HeroControllerArcade::SwichTools(ResursController&) {}
void HeroControllerArcade::SetStateAndAnim(HeroState state) { _heroState = state; }
void HeroControllerArcade::SetLayerWidth(const std::string&, float) {}

float HeroControllerArcade::CurrentSpeed() const {
    return _heroState == HeroState::shootRun ? _speedHero * 0.7f : _speedHero;
}

void HeroControllerArcade::Bind(engine::ClassInfo<HeroControllerArcade>& c) {
    c.Field("_timeToCanSpendResurs", &HeroControllerArcade::_timeToCanSpendResurs);
    c.Field("_shootingRaduisFind", &HeroControllerArcade::_shootingRaduisFind);
    c.Field("_shootingTimePaused", &HeroControllerArcade::_shootingTimePaused);
    c.Field("_toolsCont", &HeroControllerArcade::_toolsCont);
    c.Field("_revolverLeft", &HeroControllerArcade::_revolverLeft);
    c.Field("_revolverRight", &HeroControllerArcade::_revolverRight);
    c.Field("_heroSpawm", &HeroControllerArcade::_heroSpawm);
    c.Field("Hat", &HeroControllerArcade::Hat);
    c.Field("Riffle", &HeroControllerArcade::Riffle);
    c.Field("InOutPointResurs", &HeroControllerArcade::InOutPointResurs);
    c.Field("_soundValueStep", &HeroControllerArcade::_soundValueStep);
    c.Method("ExtractEndAnim", &HeroControllerArcade::ExtractEndAnim);
    c.Method("StopHero", &HeroControllerArcade::StopHero);
}
