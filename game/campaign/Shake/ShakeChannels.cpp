#include "game/campaign/Shake/ShakeChannels.h"

#include "engine/core/Transform.h"

void ShakeChannels::Start(engine::Vector3, engine::Vector3, engine::Vector3, engine::Vector3, engine::Vector3,
                          engine::Vector3, bool) {}

void ShakeChannels::Step(engine::Transform&, engine::Vector3) {}

bool ShakeChannels::Active() const {
    for (int i = 0; i < 3; ++i)
        if (Move(i).active || Turn(i).active) return true;
    return false;
}

void ShakeChannel::Bind(engine::ClassInfo<ShakeChannel>& c) {
    c.Field("target", &ShakeChannel::target);
    c.Field("stepStart", &ShakeChannel::stepStart);
    c.Field("power", &ShakeChannel::power);
    c.Field("speed", &ShakeChannel::speed);
    c.Field("time", &ShakeChannel::time);
    c.Field("timeStart", &ShakeChannel::timeStart);
    c.Field("factor", &ShakeChannel::factor);
    c.Field("stepTime", &ShakeChannel::stepTime);
    c.Field("active", &ShakeChannel::active);
}

void ShakeChannels::Bind(engine::ClassInfo<ShakeChannels>& c) {
    c.Field("moveX", &ShakeChannels::moveX);
    c.Field("moveY", &ShakeChannels::moveY);
    c.Field("moveZ", &ShakeChannels::moveZ);
    c.Field("rotateX", &ShakeChannels::rotateX);
    c.Field("rotateY", &ShakeChannels::rotateY);
    c.Field("rotateZ", &ShakeChannels::rotateZ);
}
