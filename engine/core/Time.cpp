#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/internal/WorldState.h"

namespace engine {

using detail::W;

float Time::deltaTime() { return W().inFixed ? W().fixedDeltaTime : W().deltaTime; }
float Time::unscaledDeltaTime() { return W().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(W().inFixed ? W().fixedTime : W().time); }
float Time::unscaledTime() { return static_cast<float>(W().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(W().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(W().fixedTime); }
float Time::fixedUnscaledTime() { return static_cast<float>(W().fixedUnscaledTime); }
float Time::timeScale() { return W().timeScale; }
void Time::setTimeScale(float scale) { W().timeScale = scale > 0 ? scale : 0.0f; }
float Time::fixedDeltaTime() { return W().fixedDeltaTime; }
void Time::setFixedDeltaTime(float seconds) { W().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::maximumDeltaTime() { return W().maximumDeltaTime; }
void Time::setMaximumDeltaTime(float seconds) { W().maximumDeltaTime = std::max(seconds, 0.0001f); }
int Time::frameCount() { return W().frameCount; }
int Time::targetFrameRate() { return W().targetFrameRate; }
void Time::setTargetFrameRate(int fps) { W().targetFrameRate = fps; }
bool Time::inFixedTimeStep() { return W().inFixed; }

}  // namespace engine
