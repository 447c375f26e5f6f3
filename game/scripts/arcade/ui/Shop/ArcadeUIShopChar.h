#pragma once
#include "game/scripts/arcade/ui/Shop/ArcadeUIShopRandomTab.h"

/// The shop's skin tab: random unlock of a skin not yet owned, three pages, the hero preview.
class ArcadeUIShopChar : public ArcadeUIShopRandomTab {
public:
    engine::Ref<engine::GameObject> hatConteyner;
    engine::Ref<engine::SkinnedMeshRenderer> clothMesh;

    static constexpr int kPerOwned = 50;
    static constexpr int kMaxPrice = 1400;

    /// The price of the next random unlock with `owned` bought so far.
    static int CostFor(int owned);

    static void Bind(engine::ClassInfo<ArcadeUIShopChar>& c);

protected:
    const Looks& Kind() const override;
    void RebuildPreview() override;
};
