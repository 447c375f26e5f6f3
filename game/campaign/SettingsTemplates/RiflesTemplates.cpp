/*
 * Serves rifle records by index and cross-checks them against the recoil records. A rifle's id is
 * its position in the vector, so reordering the list changes which rifle an id means. Rifle
 * returns a pointer into that vector, which does not outlive a resize.
 */
#include "game/campaign/SettingsTemplates/RiflesTemplates.h"

#include "game/campaign/SettingsTemplates/RecoilTemplates.h"

ENGINE_REGISTER_CLASS(RiflesTemplates)

std::string RiflesTemplates::HeroRifles::Label() const {
    if (const engine::GameObject* model = weaponPrefab.get()) return "Weapon " + model->name();
    return name;
}

void RiflesTemplates::Awake() { Instance = this; }

const RiflesTemplates::HeroRifles* RiflesTemplates::Rifle(int id) const {
    // With three records, ids 0 to 2 pass while -1 and 3 give null.
    if (id < 0 || id >= static_cast<int>(heroRifles.size())) return nullptr;
    return &heroRifles[static_cast<std::size_t>(id)];
}

// Ids come out in ascending order. The kind `empty` gets no exemption: it is looked up by its name
// as the others are.
std::vector<int> RiflesTemplates::RiflesWithoutRecoil(const RecoilTemplates& recoils) const {
    std::vector<int> missing;
    for (std::size_t id = 0; id < heroRifles.size(); ++id)
        if (recoils.GetTemplateByType(heroRifles[id].recoilType) == nullptr) missing.push_back(static_cast<int>(id));
    return missing;
}

void RiflesTemplates::HeroRifles::Bind(engine::ClassInfo<HeroRifles>& c) {
    c.Field("name", &HeroRifles::name);
    c.Field("weaponPrefab", &HeroRifles::weaponPrefab);
    c.Field("recoilType", &HeroRifles::recoilType);
    c.Field("reloadSpeed", &HeroRifles::reloadSpeed);
    c.Field("aimSpeed", &HeroRifles::aimSpeed);
    c.Field("weight", &HeroRifles::weight);
    c.Field("bonusReward", &HeroRifles::bonusReward);
}

void RiflesTemplates::Bind(engine::ClassInfo<RiflesTemplates>& c) {
    c.Field("heroRifles", &RiflesTemplates::heroRifles);
}
