#include "game/UI/VictoryWindowReward.h"

#include "engine/ui/Text.h"

ENGINE_REGISTER_CLASS(VictoryWindowReward)

void VictoryWindowReward::Bind(engine::ClassInfo<VictoryWindowReward>& c) {
    c.Field("type", &VictoryWindowReward::type);
    c.Field("rewardText", &VictoryWindowReward::rewardText);
}
