/*
 * Turns the arcade's tuning values into resource prices, upgrade costs, upgrade texts and the
 * flights of resource pieces. Costs and stats grow linearly with the upgrade level, counted from
 * level 1. Spawning of new pieces is paced by one flag and one countdown: a granted request closes
 * the gate, and Update opens it again once the time has run out. Lookups return the first matching
 * entry of their list.
 */
#include "game/scripts/arcade/core/ArcadeSetting.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Numbers.h"
#include "engine/tween/Tweens.h"
#include "game/scripts/arcade/core/Pools/ResourceParticleMovingBeh.h"

ENGINE_REGISTER_CLASS(ArcadeSetting)

void ArcadeSetting::Awake() { Instanse = this; }

// Counts down only while the gate is closed. Even with a delay of zero the gate stays shut until
// the next Update, so at most one piece is granted between two updates.
void ArcadeSetting::Update() {
    if (_canRespawnNewPart) return;
    _timeBeforeNewPartResursInit -= engine::Time::deltaTime();
    if (_timeBeforeNewPartResursInit <= 0) _canRespawnNewPart = true;
}

// A type that is not listed costs 0.
int ArcadeSetting::GetCostResurs(ResursTypeEnum type) const {
    for (const ResursData& entry : SaleResursSetting)
        if (entry.ResursType == type) return entry.Count;
    return 0;
}

// Price of the step up from the level in `data`. With a start cost of 10 and 5 per level, level 1
// costs 10 and level 3 costs 10 + 5 * 2 = 20.
int ArcadeSetting::GetCostUpgrade(const HeroUpgradeData& data) const {
    const int steps = data.Level - 1;
    switch (data.Type) {
        case UpgrateType::Tools:
            return ToolDamageCostStart + ToolDamageCostInLevel * steps;
        case UpgrateType::Speed:
            return HeroSpeedCostStart + HeroSpeedCostInLevel * steps;
        case UpgrateType::Weapon:
            return HeroDamageCostStart + HeroDamageCostInLevel * steps;
        case UpgrateType::BackPack:
            return BackPackCapacityCostStart + BackPackCapacityCostInLevel * steps;
    }
    return 0;
}

// `currLevel` is an offset added to the stored level, not a level of its own: 0 gives the value at
// the stored level, 1 the value one level on. With level 3, offset 1, start 2 and 4 per level,
// steps is 3 and the text is "14".
std::string ArcadeSetting::GetValueUpgrade(const HeroUpgradeData& data, int currLevel) const {
    const int steps = data.Level + currLevel - 1;
    switch (data.Type) {
        case UpgrateType::Tools:
            return std::to_string(ToolDamageStart + ToolDamageInlevel * steps);
        case UpgrateType::Speed: {
            std::string text =
                engine::FormatNumber(HeroSpeedStart + HeroSpeedInLevel * static_cast<float>(steps), "0.00");
            // Keeps the decimal point a dot even if the formatted number carries a comma.
            std::replace(text.begin(), text.end(), ',', '.');
            return text;
        }
        case UpgrateType::Weapon:
            return std::to_string(HeroDamageStart + HeroDamageInlevel * steps);
        case UpgrateType::BackPack:
            return std::to_string(BackPackCapacityStart + BackPackCapacityInLevel * steps);
    }
    return {};
}

// The exact code is searched through the whole list before "DEFAULT" is tried, so a default entry
// placed early cannot hide a specific one. The result is null when neither exists, and callers
// must allow for that.
engine::GameObject* ArcadeSetting::FindArrowQuest(const std::string& code) const {
    for (const QuestIcon& icon : IconForQuest)
        if (icon.Code == code) return icon.ArrowObj.get();
    for (const QuestIcon& icon : IconForQuest)
        if (icon.Code == "DEFAULT") return icon.ArrowObj.get();
    return nullptr;
}

// Flight to a fixed point, as a single jump shaped by the height, time and ease settings; `func`
// runs when the tween completes.
void ArcadeSetting::MyDoJump(engine::GameObject& obj, engine::Vector3 end, std::function<void()> func) {
    engine::Tweens::Jump(obj.transform(), end, HeightFlyResursPart, 1, TimeFlyResursPart)
        ->SetEase(EaseFlyResursPart)
        ->SetSpeedBased(SetBaseSpeedTween)
        ->OnComplete(std::move(func));
}

// Flight towards a Transform, run by a component on the piece instead of a tween, so the jump
// settings above play no part here. An existing component is reused, which keeps a piece that
// flies repeatedly from collecting several of them.
void ArcadeSetting::MyDoJump(engine::GameObject& obj, engine::Transform& end, std::function<void()> func) {
    auto* flight = obj.GetComponent<ResourceParticleMovingBeh>();
    if (!flight) flight = obj.AddComponent<ResourceParticleMovingBeh>();
    flight->Init(*obj.transform(), end, std::move(func), true);
}

// Asking uses up the permission: true closes the gate and restarts the countdown for every caller,
// so ask only when a piece will really be spawned. A refused request changes nothing and does not
// prolong the wait.
bool ArcadeSetting::CanRespawnNewPart() {
    if (!_canRespawnNewPart) return false;
    _canRespawnNewPart = false;
    _timeBeforeNewPartResursInit = TimeBeforeNewPartResurs;
    return true;
}

// Registers the tuning values by name; the spawn flag and its countdown are left out because they
// are running state.
void ArcadeSetting::Bind(engine::ClassInfo<ArcadeSetting>& c) {
    c.Field("TimeFlyResursPart", &ArcadeSetting::TimeFlyResursPart);
    c.Field("HeightFlyResursPart", &ArcadeSetting::HeightFlyResursPart);
    c.Field("EaseFlyResursPart", &ArcadeSetting::EaseFlyResursPart);
    c.Field("SetBaseSpeedTween", &ArcadeSetting::SetBaseSpeedTween);
    c.Field("DistancToPickResursPart", &ArcadeSetting::DistancToPickResursPart);
    c.Field("SpeedToHeroResursPart", &ArcadeSetting::SpeedToHeroResursPart);
    c.Field("TimeToCheckFullBackPack", &ArcadeSetting::TimeToCheckFullBackPack);
    c.Field("TimeBeforeNewPartResurs", &ArcadeSetting::TimeBeforeNewPartResurs);
    c.Field("PartToHeroSpeed", &ArcadeSetting::PartToHeroSpeed);
    c.Field("PartToHeroHeight", &ArcadeSetting::PartToHeroHeight);
    c.Field("PartToHeroComplRad", &ArcadeSetting::PartToHeroComplRad);
    c.Field("HeroSpeedStart", &ArcadeSetting::HeroSpeedStart);
    c.Field("HeroSpeedInLevel", &ArcadeSetting::HeroSpeedInLevel);
    c.Field("HeroSpeedCostStart", &ArcadeSetting::HeroSpeedCostStart);
    c.Field("HeroSpeedCostInLevel", &ArcadeSetting::HeroSpeedCostInLevel);
    c.Field("BackPackCapacityStart", &ArcadeSetting::BackPackCapacityStart);
    c.Field("BackPackCapacityInLevel", &ArcadeSetting::BackPackCapacityInLevel);
    c.Field("BackPackCapacityCostStart", &ArcadeSetting::BackPackCapacityCostStart);
    c.Field("BackPackCapacityCostInLevel", &ArcadeSetting::BackPackCapacityCostInLevel);
    c.Field("HeroDamageStart", &ArcadeSetting::HeroDamageStart);
    c.Field("HeroDamageInlevel", &ArcadeSetting::HeroDamageInlevel);
    c.Field("HeroDamageCostStart", &ArcadeSetting::HeroDamageCostStart);
    c.Field("HeroDamageCostInLevel", &ArcadeSetting::HeroDamageCostInLevel);
    c.Field("ToolDamageStart", &ArcadeSetting::ToolDamageStart);
    c.Field("ToolDamageInlevel", &ArcadeSetting::ToolDamageInlevel);
    c.Field("ToolDamageCostStart", &ArcadeSetting::ToolDamageCostStart);
    c.Field("ToolDamageCostInLevel", &ArcadeSetting::ToolDamageCostInLevel);
    c.Field("SaleResursSetting", &ArcadeSetting::SaleResursSetting);
    c.Field("ImageListForResurs", &ArcadeSetting::ImageListForResurs);
    c.Field("IconForQuest", &ArcadeSetting::IconForQuest);
    c.Method("CanRespawnNewPart", &ArcadeSetting::CanRespawnNewPart);
}
