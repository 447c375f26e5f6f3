/*
 * Adapts the shared random-unlock tab to hero skins. The base class runs the paging, buying and
 * rolling, and reaches the controller's skin methods through the table that Kind returns.
 */
#include "game/scripts/arcade/ui/Shop/ArcadeUIShopChar.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(ArcadeUIShopChar)

int ArcadeUIShopChar::CostFor(int owned) { return Price(owned, kPerOwned, kMaxPrice); }

const ArcadeUIShopRandomTab::Looks& ArcadeUIShopChar::Kind() const {
    // Static, so the returned reference outlives the call. With 50 per owned skin, 3 owned cost
    // 950 and the 1400 cap is reached at 12.
    static constexpr Looks kLooks{"Cell_char_",
                                  "Tab_trails",
                                  kPerOwned,
                                  kMaxPrice,
                                  &ArcadeGameController::OpenSkinPers,
                                  &ArcadeGameController::OpenSkinPersThreeSlot,
                                  &ArcadeGameController::CurrSkinPers,
                                  &ArcadeGameController::setSkinPers,
                                  &ArcadeGameController::SwichSkinPers};
    return kLooks;
}
void ArcadeUIShopChar::RebuildPreview() {
    // Dereferences `_gc`, so it must be set; openAccessSkin checks that before calling here.
    RebuildHeroPreview(*_gc, hatConteyner.get(), clothMesh.get(), riffleConteyner.get());
}

void ArcadeUIShopChar::Bind(engine::ClassInfo<ArcadeUIShopChar>& c) {
    BindTab(c);
    c.Field("hatConteyner", &ArcadeUIShopChar::hatConteyner);
    c.Field("clothMesh", &ArcadeUIShopChar::clothMesh);
}
