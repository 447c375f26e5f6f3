#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/CardsData.h"
#include "game/foundation/PerkData.h"
#include "game/foundation/PerkDataSave.h"

class GameController;
class HeroSkinData;
class MaxAds;
class ScriptableHeroSkinParams;
namespace engine {
class CanvasGroup;
class Animation;
}  // namespace engine

/// The shop's CHAR tab: the twelve hero skins, their levels and the equipped one's perks. Owned
/// skins are equipped and levelled here (cards plus gold, or cards plus a rewarded ad), and the
/// shop tutorial's guided first level-up runs here at level 5.
class PageHeroSkinShop : public engine::Component {
public:
    engine::Ref<GameController> _gc;                     ///< The level controller.
    engine::Ref<MaxAds> _ads;                            ///< The ad service (taken, never read).
    engine::Ref<engine::GameObject> listItem;            ///< Holds "Slot_iventory_1..12".
    engine::Ref<engine::GameObject> _attemptPage;        ///< The tab's attention mark.
    engine::Ref<engine::GameObject> _effectOpen;         ///< Played on a levelled slot.
    engine::Ref<engine::GameObject> _effectHeroUpgrade;  ///< Played on the preview.
    engine::Ref<engine::GameObject> _effectPerkOpen;     ///< Played on a newly opened perk icon.
    engine::Ref<engine::GameObject> _heroName;           ///< The equipped skin's name.
    engine::Ref<engine::GameObject> _infoHeroHp;         ///< Holds "info_hp", the health-bonus figure.
    engine::Ref<engine::GameObject> _statHero;           ///< Stats panel: "heals" and "Perk_" + i.
    engine::Ref<engine::GameObject> _heroHp;             ///< The maximum health.
    engine::Ref<engine::GameObject> _perkCont;           ///< Perk icons "Prk_" + i.
    engine::Ref<engine::GameObject> _perkOpenPopup;      ///< The perk popup, child "Perk_popup".
    bool _init = false;                                  ///< Init has run.
    bool _tryToShowTutorHelper = false;                  ///< The guided level-up was tapped.
    engine::Ref<engine::Animation> HeroAnim;             ///< Not read.
    engine::Ref<engine::CanvasGroup> _statHeroInfoCG;    ///< The stats panel's group.

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Takes the controller, the ad service and the stats group once.
    void Init();
    /// Redraws the counters, the slots and the equipped skin's perks, then dresses the preview.
    void RefreshHeroSkinData(bool animPlay, bool refreshPerkBtn);
    void SetAttendens(bool val);
    /// The guided level-up of the shop tutorial (level 5, every owned skin at level 1).
    void TryOpenTutor();
    /// The hero's maximum health with the equipped skin.
    int GetHealth() const;
    void LoadStatOnInfoPanel(const std::vector<PerkDataSave>& perksSave, const std::vector<PerkData>& perkData);
    /// Max, the card bar, the ad button or the gold button, by what the skin can pay.
    void LoadUpgradeButton(const ScriptableHeroSkinParams& asset, const HeroSkinData& record, engine::GameObject* slot);
    /// One level up (nothing at the top level): opens due perks, saves, shows the popup or the figure.
    void LevelUp(HeroSkinData& record);
    void EffectUpgradePlay(int slot, CardsData::CardTypeEnum typeCard, int countPart);
    /// Level-up for cards and gold (equips the skin first).
    void TryBuyForMoney(int slot);
    /// Level-up for cards after a rewarded ad.
    void TryBuyForAds(int slot);
    /// Equips an owned skin.
    void SwichSkin(int id);
    void StartHolding(int id);
    void StopHolding();
    void ShowInfoStatTab();
    void ShowInfoStatSwich();
    void ShowInfoStatOnlyHP(bool showPerk, int startHp, int endHp);
    void HideStatHeroTween();
    /// The perk popup's confirmation.
    void ClickOk();
    /// True while the perk popup waits for its confirmation.
    bool PerkPopupOpen() const { return _popupPerk >= 0; }

    /// Slot "Slot_iventory_" + id of `listItem`.
    engine::GameObject* Slot(int id) const;

    static void Bind(engine::ClassInfo<PageHeroSkinShop>& c);

private:
    HeroSkinData* Record(int id) const;
    bool TutorCondition() const;
    void ShowNewDataHP(bool showPerk, int startHp);
    void ConfirmPerk(bool visible);
    void TutorTap();
    engine::Routine HideAfter(float seconds);
    engine::Routine HideOnlyHpAfter(bool showPerk);
    int _popupPerk = -1;    // the perk the open popup announces, −1 when none
    int _popupStartHp = 0;  // the bonus before the level-up the popup belongs to
};
