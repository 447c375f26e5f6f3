#include "game/foundation/ChalengePopUpDescription.h"

#include <spdlog/spdlog.h>

ChalengePopUpDescription::ChalengePopUpDescription(int level, ChalengeDataDescription::TypeChalange type) {
    ShowPopanInLevel(level);
    TypeChalenge(type);
}

void ChalengePopUpDescription::ShowPopanInLevel(int level) {
    _showPopanInLevel = level;
    spdlog::debug("ShowPopanInLevel {}", level);
}

void ChalengePopUpDescription::TypeChalenge(ChalengeDataDescription::TypeChalange type) {
    _typeChalenge = type;
    spdlog::debug("TypeChalenge {}", ChalengeDataDescription::TypeName(type));
}
