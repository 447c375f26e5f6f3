#pragma once
#include "game/progression/NewShop/UIShopDrawPanel.h"

/// The random-draw shop's rifle panel: 800 + 100 per owned rifle (at most 2000) for a random
/// unowned rifle of the visible page; equips owned rifles; its preview holds the rifle only.
class UIShopRiffle : public UIShopDrawPanel {
public:
    /// Equips rifle `id` (ignored during a draw).
    void swichSkin(int id);

    static void Bind(engine::ClassInfo<UIShopRiffle>& c);

protected:
    Kind kind() const override { return {"Cell_trail_", 100, 2000, "Tab_chars", "rifle", "randomRifle"}; }
    std::optional<std::vector<bool>>* BaseFlags() const override;
    std::optional<std::vector<bool>>* ExtraFlags() const override;
    int Current() const override;
    void MakeCurrent(int id) override;
    void Redress() override;
};
