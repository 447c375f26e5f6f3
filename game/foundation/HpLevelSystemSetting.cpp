#include "game/foundation/HpLevelSystemSetting.h"

ENGINE_REGISTER_CLASS(HpLevelSystemSetting)

void EnemyHpLevelSystemSetting::Bind(engine::ClassInfo<EnemyHpLevelSystemSetting>& c) {
    c.Field("EnemyType", &EnemyHpLevelSystemSetting::EnemyType);
    c.Field("StartHp", &EnemyHpLevelSystemSetting::StartHp);
    c.Field("AddHpForOneLevel", &EnemyHpLevelSystemSetting::AddHpForOneLevel);
    c.Field("GlobalCoeficent", &EnemyHpLevelSystemSetting::GlobalCoeficent);
    c.Field("MaxDamageToStopLevel", &EnemyHpLevelSystemSetting::MaxDamageToStopLevel);
}

void HpLevelSystemSetting::Awake() { Instance = this; }

void HpLevelSystemSetting::Bind(engine::ClassInfo<HpLevelSystemSetting>& c) {
    c.Field("ProcentRandrom", &HpLevelSystemSetting::ProcentRandrom);
    c.Field("GrowthRate", &HpLevelSystemSetting::GrowthRate);
    c.Field("AllSettingSystem", &HpLevelSystemSetting::AllSettingSystem);
}
