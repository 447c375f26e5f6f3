#pragma once
#include "game/progression/NewShop/UIShopDrawPanel.h"

/// The random-draw shop's skin panel: 800 + 50 per owned skin (at most 1400) for a random
/// unowned skin of the visible page; equips owned skins; its own preview wears hat, body and rifle.
class UIShopChar : public UIShopDrawPanel {
public:
    engine::Ref<engine::Transform> hatConteyner;         ///< The preview's hat holder.
    engine::Ref<engine::SkinnedMeshRenderer> clothMesh;  ///< The preview body.

    /// Equips skin `id` (ignored during a draw).
    void swichSkin(int id);

    static void Bind(engine::ClassInfo<UIShopChar>& c);

protected:
    Kind kind() const override { return {"Cell_char_", 50, 1400, "Tab_trails", "hat", "randomSkin"}; }
    std::optional<std::vector<bool>>* BaseFlags() const override;
    std::optional<std::vector<bool>>* ExtraFlags() const override;
    int Current() const override;
    void MakeCurrent(int id) override;
    void Redress() override;
};
