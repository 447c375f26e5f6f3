#pragma once
#include "game/scripts/arcade/ui/Shop/ArcadeUIShopRandomTab.h"

/// The shop's rifle tab: random unlock of a rifle not yet owned, three pages, the rifle preview.
class ArcadeUIShopRiffle : public ArcadeUIShopRandomTab {
public:
    static constexpr int kPerOwned = 100;
    static constexpr int kMaxPrice = 2000;

    /// The price of the next random unlock with `owned` bought so far.
    static int CostFor(int owned);

    static void Bind(engine::ClassInfo<ArcadeUIShopRiffle>& c);

protected:
    const Looks& Kind() const override;
    void RebuildPreview() override;
};
