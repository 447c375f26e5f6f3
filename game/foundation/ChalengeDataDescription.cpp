#include "game/foundation/ChalengeDataDescription.h"

std::string ChalengeDataDescription::TypeName(TypeChalange type) {
    switch (type) {
        case TypeChalange::None:
            return "None";
        case TypeChalange::Curve_bullet:
            return "Curve_bullet";
        case TypeChalange::Shooter:
            return "Shooter";
        case TypeChalange::DeathMatch:
            return "DeathMatch";
    }
    return std::to_string(static_cast<int>(type));
}
