/*
 * Supplies what the shared random tab leaves open for rifles: a table of names, prices and
 * controller calls, and the step that rebuilds the preview from the rifle now worn.
 */
#include "game/scripts/arcade/ui/Shop/ArcadeUIShopRiffle.h"

#include <algorithm>

#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(ArcadeUIShopRiffle)

int ArcadeUIShopRiffle::CostFor(int owned) { return Price(owned, kPerOwned, kMaxPrice); }

const ArcadeUIShopRandomTab::Looks& ArcadeUIShopRiffle::Kind() const {
    // Static because the caller gets a reference to it, which has to outlive this call.
    static constexpr Looks kLooks{"Cell_trail_",
                                  "Tab_chars",
                                  kPerOwned,
                                  kMaxPrice,
                                  &ArcadeGameController::OpenSkinRiffle,
                                  &ArcadeGameController::OpenSkinRiffleThreeSlot,
                                  &ArcadeGameController::CurrSkinRiffle,
                                  &ArcadeGameController::setSkinRiffle,
                                  &ArcadeGameController::swichSkinRiffle};
    return kLooks;
}
void ArcadeUIShopRiffle::RebuildPreview() {
    // Raised to 0 before the cast, since -1 would become a huge unsigned index. So -1 previews
    // rifle 0, while an id past the list leaves the preview alone.
    const auto rifle = static_cast<std::size_t>(std::max(_gc->CurrSkinRiffle(), 0));
    if (rifle < _gc->allHeroRiffle.size()) {
        ReplacePreview(riffleConteyner.get(), _gc->allHeroRiffle[rifle].get(), true);
    }
}

void ArcadeUIShopRiffle::Bind(engine::ClassInfo<ArcadeUIShopRiffle>& c) { BindTab(c); }
