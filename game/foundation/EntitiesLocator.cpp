#include "game/foundation/EntitiesLocator.h"

EntitiesLocator* EntitiesLocator::Instance() {
    // Never freed: the locator outlives every scene by design.
    if (_instance == nullptr) _instance = new EntitiesLocator();
    return _instance;
}
