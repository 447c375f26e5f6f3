#include "game/foundation/SlowBulletDescription.h"

#include <atomic>

namespace {
std::atomic<SlowBulletDescription::LevelNameSource> levelNames{nullptr};
}

void SlowBulletDescription::SetLevelNameSource(LevelNameSource source) { levelNames.store(source); }

SlowBulletDescription::SlowBulletDescription(int level, int openLevel) : CurrLevel(level), OpenLevel(openLevel) {
    if (LevelNameSource source = levelNames.load()) NameScreen = source(level - 1);
}
