#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Easing.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "game/scripts/arcade/core/HeroUpgradeData.h"
#include "game/scripts/arcade/core/ResursData.h"
#include "game/scripts/arcade/core/ResursImage.h"
#include "game/scripts/arcade/core/UpgrateType.h"

/// A quest icon and the marker object shown for quests of one code ("DEFAULT" for the rest).
struct QuestIcon {
    engine::Ref<engine::Sprite> Icon;          ///< The quest's icon.
    std::string Code;                          ///< The quest code, or "DEFAULT".
    engine::Ref<engine::GameObject> ArrowObj;  ///< The marker.

    static void Bind(engine::ClassInfo<QuestIcon>& c) {
        c.Field("Icon", &QuestIcon::Icon);
        c.Field("Code", &QuestIcon::Code);
        c.Field("ArrowObj", &QuestIcon::ArrowObj);
    }
};

/// The arcade scene's tuning: piece flights, upgrade curves and prices, sale prices, resource
/// icons, quest markers, and the shared gate that spaces flying pieces. Times in seconds,
/// distances in scene units, levels from 1.
class ArcadeSetting : public engine::Component {
public:
    static inline engine::Ref<ArcadeSetting> Instanse;  ///< The scene's tuning (set in Awake).

    float TimeFlyResursPart = 1;                            ///< Jump duration (a speed with SetBaseSpeedTween).
    float HeightFlyResursPart = 2;                          ///< Jump height.
    engine::Ease EaseFlyResursPart = engine::Ease::Linear;  ///< Jump easing.
    bool SetBaseSpeedTween = true;                          ///< TimeFlyResursPart is units per second.
    float DistancToPickResursPart = 1.5f;                   ///< A piece nearer the hero than this is taken.
    float SpeedToHeroResursPart = 8;                        ///< Pull of a dropped piece towards the hero.
    float TimeToCheckFullBackPack = 1;                      ///< Seconds between full-backpack re-checks.
    float TimeBeforeNewPartResurs = 0.08f;                  ///< Gap between two gated flying pieces.
    float PartToHeroSpeed = 10;                             ///< Homing flight speed, units per second.
    float PartToHeroHeight = 1;                             ///< Homing arc height, fraction of the distance.
    float PartToHeroComplRad = 0.1f;                        ///< Homing flight ends within this distance.
    float HeroSpeedStart = 0.5f;                            ///< Hero speed at level 1.
    float HeroSpeedInLevel = 0.5f;                          ///< Speed added per level.
    int HeroSpeedCostStart = 50;                            ///< Speed upgrade price at level 1.
    int HeroSpeedCostInLevel = 70;                          ///< Price added per level.
    int BackPackCapacityStart = 200;                        ///< Backpack limit at level 1.
    int BackPackCapacityInLevel = 10;                       ///< Limit added per level.
    int BackPackCapacityCostStart = 50;                     ///< BackPack upgrade price at level 1.
    int BackPackCapacityCostInLevel = 70;                   ///< Price added per level.
    int HeroDamageStart = 10;                               ///< Weapon damage at level 1.
    int HeroDamageInlevel = 2;                              ///< Damage added per level.
    int HeroDamageCostStart = 50;                           ///< Weapon upgrade price at level 1.
    int HeroDamageCostInLevel = 70;                         ///< Price added per level.
    int ToolDamageStart = 1;                                ///< Tool damage at level 1.
    int ToolDamageInlevel = 1;                              ///< Tool damage added per level.
    int ToolDamageCostStart = 50;                           ///< Tools upgrade price at level 1.
    int ToolDamageCostInLevel = 70;                         ///< Price added per level.
    bool _canRespawnNewPart = true;                         ///< The piece gate is open.
    float _timeBeforeNewPartResursInit = 0;                 ///< Seconds until the gate opens.
    std::vector<ResursData> SaleResursSetting;              ///< Sale price (mainMoney) per unit of each kind.
    std::vector<ResursImage> ImageListForResurs;            ///< Icon and tint of each kind.
    std::vector<QuestIcon> IconForQuest;                    ///< Quest icons and markers by code.

    void Awake() override;
    /// Counts the gate's time down.
    void Update() override;

    /// Sale price of one unit of `type`; 0 when the list has none.
    int GetCostResurs(ResursTypeEnum type) const;
    /// Price of the next level of `data`.
    int GetCostUpgrade(const HeroUpgradeData& data) const;
    /// Effect of `data` at level data.Level + currLevel as text ("1.50" for speed, in any locale).
    std::string GetValueUpgrade(const HeroUpgradeData& data, int currLevel) const;
    /// The marker for quests of `code`, else the "DEFAULT" one; none when neither is listed.
    engine::GameObject* FindArrowQuest(const std::string& code) const;
    /// Jumps `obj` to `end` with the jump tuning; `func` runs on landing.
    void MyDoJump(engine::GameObject& obj, engine::Vector3 end, std::function<void()> func);
    /// Homes `obj` onto the moving `end`; `func` runs on arrival.
    void MyDoJump(engine::GameObject& obj, engine::Transform& end, std::function<void()> func);
    /// True at most once per TimeBeforeNewPartResurs in the whole scene.
    bool CanRespawnNewPart();

    static void Bind(engine::ClassInfo<ArcadeSetting>& c);
};
