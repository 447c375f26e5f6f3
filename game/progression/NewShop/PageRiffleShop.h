#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameController;
class ScriptableHeroRiffleParams;

/// The shop's GUN tab: the twelve rifles with ownership, level, damage and magazine, and the
/// hero's shot figures with the equipped one. Owned rifles are equipped here; none is sold.
class PageRiffleShop : public engine::Component {
public:
    engine::Ref<GameController> _gc;               ///< The level controller.
    engine::Ref<engine::GameObject> listItem;      ///< Holds "Slot_iventory_1..12".
    engine::Ref<engine::GameObject> _attemptPage;  ///< The tab's attention mark.
    engine::Ref<engine::GameObject> _effectOpen;   ///< Not read.
    engine::Ref<engine::GameObject> _riffleStat;   ///< Pop-up panel of the rifle's own stats.
    engine::Ref<engine::GameObject> _infoRifle;    ///< Panel of the hero's shot figures.

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Redraws every slot and, for the equipped rifle, both panels; then dresses the preview.
    void RefreshHeroRiffleData(bool animPlay);
    void LoadMainInfoRiffle(const ScriptableHeroRiffleParams& asset);
    void LoadStatOnInfoPanel(const ScriptableHeroRiffleParams& asset);
    void ShowInfoStat();
    void ShowInfoStatSwich();
    void SetAttendens(bool val);
    /// Equips an owned rifle.
    void SwichSkin(int id);
    void StartHolding(int id);
    void StopHolding();

    static void Bind(engine::ClassInfo<PageRiffleShop>& c);

private:
    engine::Routine HideAfter(float seconds);
};
