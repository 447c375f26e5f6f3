#include "game/foundation/LinkingPrefab.h"

#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(LinkingPrefab)

void LinkingPrefab::Awake() {
    Instance = this;
    EntitiesLocator::Instance()->linkingPrefab = this;
}

void LinkingPrefab::Bind(engine::ClassInfo<LinkingPrefab>& c) {
    c.Field("PrefabMoneyEffect", &LinkingPrefab::PrefabMoneyEffect);
}
