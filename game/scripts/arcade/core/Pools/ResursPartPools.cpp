#include "game/scripts/arcade/core/Pools/ResursPartPools.h"

ENGINE_REGISTER_CLASS(ResursPartPools)

void ResursPartPools::Awake() { Instance = this; }

std::vector<engine::Ref<engine::GameObject>>* ResursPartPools::PoolFor(ResursTypeEnum type) {
    switch (type) {
        case ResursTypeEnum::wood:
            return &_woodPoolList;
        case ResursTypeEnum::rock:
        case ResursTypeEnum::woodBoard:
            return &_rockPoolList;  // boards fly as rock pieces
        case ResursTypeEnum::arcadeMoney:
            return &_arcadeMoneyPoolList;
        case ResursTypeEnum::mainMoney:
            return &_mainMoneyPoolList;
        case ResursTypeEnum::MoneyCoin:
            return &_monetCoinPoolList;
        case ResursTypeEnum::none:
            break;
    }
    return nullptr;
}

engine::GameObject* ResursPartPools::GetPoolPart(ResursTypeEnum type) {
    (void)type;
    return nullptr;
}

void ResursPartPools::SetToPool(ResursTypeEnum type, engine::GameObject& val) {
    (void)type;
    val.SetActive(false);
}

void ResursPartPools::AddWood() {}
void ResursPartPools::AddRock() {}
void ResursPartPools::AddArcadeMoney() {}
void ResursPartPools::AddMainMoney() {}
void ResursPartPools::AddMoneyCoin() {}

void ResursPartPools::Bind(engine::ClassInfo<ResursPartPools>& c) {
    c.Field("_startCountResursPart", &ResursPartPools::_startCountResursPart);
    c.Field("_wood", &ResursPartPools::_wood);
    c.Field("_rock", &ResursPartPools::_rock);
    c.Field("_arcadeMoney", &ResursPartPools::_arcadeMoney);
    c.Field("_mainMoney", &ResursPartPools::_mainMoney);
    c.Field("_moneyCoin", &ResursPartPools::_moneyCoin);
}
