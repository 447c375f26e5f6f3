#include "game/foundation/HeroSkinData.h"

#include <atomic>

namespace {
std::atomic<HeroSkinData::PerkLoader> perkLoader{nullptr};
}

void HeroSkinData::SetPerkLoader(PerkLoader loader) { perkLoader.store(loader); }

HeroSkinData::HeroSkinData(int id) : Id(id) {
    if (PerkLoader loader = perkLoader.load())
        for (auto& perk : loader(id)) Perks->push_back(perk);
}
