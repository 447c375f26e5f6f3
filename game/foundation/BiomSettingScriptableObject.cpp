#include "game/foundation/BiomSettingScriptableObject.h"

ENGINE_REGISTER_CLASS(BiomSettingScriptableObject)

bool BiomSettingScriptableObject::IsUpgrageLvl(int position) const {
    switch (position) {
        case 1:
            return Level_1_UpgradeOpen;
        case 2:
            return Level_2_UpgradeOpen;
        case 3:
            return Level_3_UpgradeOpen;
        case 4:
            return Level_4_UpgradeOpen;
        case 5:
            return Level_5_UpgradeOpen;
        case 6:
            return Level_6_UpgradeOpen;
        case 7:
            return Level_7_UpgradeOpen;
        case 8:
            return Level_8_UpgradeOpen;
        case 9:
            return Level_9_UpgradeOpen;
        case 10:
            return Level_10_UpgradeOpen;
        case 11:
            return Level_11_UpgradeOpen;
        case 12:
            return Level_12_UpgradeOpen;
        case 13:
            return Level_13_UpgradeOpen;
        case 14:
            return Level_14_UpgradeOpen;
        case 15:
            return Level_15_UpgradeOpen;
        default:
            return false;
    }
}

void BiomSettingScriptableObject::Bind(engine::ClassInfo<BiomSettingScriptableObject>& c) {
    using B = BiomSettingScriptableObject;
    c.Field("Level_1_UpgradeOpen", &B::Level_1_UpgradeOpen);
    c.Field("Level_2_UpgradeOpen", &B::Level_2_UpgradeOpen);
    c.Field("Level_3_UpgradeOpen", &B::Level_3_UpgradeOpen);
    c.Field("Level_4_UpgradeOpen", &B::Level_4_UpgradeOpen);
    c.Field("Level_5_UpgradeOpen", &B::Level_5_UpgradeOpen);
    c.Field("Level_6_UpgradeOpen", &B::Level_6_UpgradeOpen);
    c.Field("Level_7_UpgradeOpen", &B::Level_7_UpgradeOpen);
    c.Field("Level_8_UpgradeOpen", &B::Level_8_UpgradeOpen);
    c.Field("Level_9_UpgradeOpen", &B::Level_9_UpgradeOpen);
    c.Field("Level_10_UpgradeOpen", &B::Level_10_UpgradeOpen);
    c.Field("Level_11_UpgradeOpen", &B::Level_11_UpgradeOpen);
    c.Field("Level_12_UpgradeOpen", &B::Level_12_UpgradeOpen);
    c.Field("Level_13_UpgradeOpen", &B::Level_13_UpgradeOpen);
    c.Field("Level_14_UpgradeOpen", &B::Level_14_UpgradeOpen);
    c.Field("Level_15_UpgradeOpen", &B::Level_15_UpgradeOpen);
}
