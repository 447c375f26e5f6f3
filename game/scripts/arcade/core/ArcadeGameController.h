#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture2D.h"
#include "game/foundation/AdSubscription.h"
#include "game/foundation/Save.h"
#include "game/scripts/arcade/core/BuildSave.h"
#include "game/scripts/arcade/core/ResursData.h"
#include "game/scripts/arcade/core/SaveArcade.h"

namespace engine {
class AudioSource;
}
class ArcadeMainUi;
class ArcadeSetting;
class FreeResurs;
class HeroControllerArcade;
class MaxAdsArcade;
class PlaceForBuild;

/// The hub of the arcade scene: both save records, the inventory the hero carries, the hero's
/// upgrades, the restoring and recording of buildings, the unlock chain, the hero's looks, music,
/// the click lock, the paced interstitial and the way back to the campaign.
class ArcadeGameController : public engine::Component {
public:
    /// The latest created controller (set in Awake).
    static inline engine::Ref<ArcadeGameController> Instance;

    std::vector<engine::Ref<engine::GameObject>> allHeroHadMaterial;  ///< Hat template per stored skin id.
    std::vector<engine::Ref<engine::GameObject>> allHeroRiffle;       ///< Rifle template per stored rifle id.
    std::vector<engine::Ref<engine::Texture2D>> allHeroCloathText;    ///< Body texture per stored skin id.

    SaveArcade _save;               ///< The arcade record ("arcede_relase").
    ::Save saveMainGame;            ///< The campaign save as read when the arcade scene started.
    bool StopAllClickToUi = false;  ///< Input lock while the camera flies to a quest marker.

    engine::Ref<ArcadeMainUi> _mainUi;                 ///< The HUD.
    engine::Ref<ArcadeSetting> _setting;               ///< The tuning object.
    engine::Ref<engine::GameObject> _buildCont;        ///< "builds": every place, site, building and gate.
    engine::Ref<HeroControllerArcade> _hc;             ///< The hero.
    int _maxBackPackCapacity = 1;                      ///< Units the backpack holds; 1 until Start.
    int _setResursForSave = 0;                         ///< Gains since the last cadence save.
    bool _firstLoadArcade = true;                      ///< The first-visit set-up has not run.
    engine::Ref<engine::AudioSource> backGraundMusic;  ///< "soundBack"'s source, or none.
    engine::Ref<engine::GameObject> _lastSeller;       ///< The temporary trader built last.
    engine::Ref<MaxAdsArcade> _ads;                    ///< The arcade ad service.
    std::vector<ResursData> _allResurs;                ///< The inventory: six entries in a fixed order.
    std::vector<engine::Ref<FreeResurs>> _resAds;      ///< The free-resource carts under "builds" at start.

    /// Becomes Instance, loads both saves, builds the inventory and runs the first visit.
    void Awake() override;
    /// Gravity, singletons, capacity, buildings, looks, trader, gates, carts, music, listener.
    void Start() override;
    /// The quit sequence (also on pause, so a kill loses nothing).
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

    const SaveArcade& SaveData() const { return _save; }
    const ::Save& SaveMainGame() const { return saveMainGame; }
    int MaxBackPackCapacity() const { return _maxBackPackCapacity; }
    const std::vector<ResursData>& AllResurs() const { return _allResurs; }
    engine::io::List<HeroUpgradeData>& HeroUpgrade() { return *_save.HeroUpgrade; }

    // Inventory.
    /// Adds `val` of `type`; every 11th gain (and the first ever of a carried kind) saves.
    void SetResurse(ResursTypeEnum type, int val, bool needUpdateUi);
    /// Takes up to `val` of `type`; saves only when `saveNeed` (and the main save for mainMoney).
    void SpendResurse(ResursTypeEnum type, int val, bool needShowMoneyUi, bool saveNeed);
    int GetResurse(ResursTypeEnum type) const;
    bool ResursIsEmpty() const;
    bool HaveOnlyArcadeMoneyResurs() const;
    bool CanShowSellWindows() const;
    /// Carried units: wood, rock and boards.
    int CurrBackPackCapacity() const;
    bool BackPackIsFull() const;
    void SetMaxCapacity();

    // Saving.
    /// Refreshes the arcade record from the inventory and writes "arcede_relase".
    void Save();
    /// Writes the inventory's mainMoney into the campaign save and writes it.
    void SaveMain();
    /// Creates or refreshes the record of the object `nameBuild` under "builds", then Save().
    void SaveBuildData(const std::string& nameBuild, BuildSave::BuildTypeEnum type);
    /// Asks every saving child of "builds" to save itself.
    void SavaAllBuildData();

    // Buildings.
    /// Restores the saved buildings under "builds"; templates only by plain, existing names.
    void LoadBuildData();
    engine::Vector3 GetPosBuild(const std::string& name) const;
    engine::Quaternion GetEulerBuild(const std::string& name) const;
    bool BuildIsBuilded(const std::string& name, BuildSave::BuildTypeEnum type) const;
    /// Makes the place after `complitedName` buildable (the unlock table).
    void OpenNextBuild(const std::string& complitedName);
    /// The place the unlock table opens after `complitedName`, or empty.
    static std::string_view NextPlaceFor(std::string_view complitedName);

    // Tools, trader, gates and carts.
    bool HaveTool(BlackSmitDataSave::ToolsTypeEnum tool) const;
    const engine::io::List<BlackSmitDataSave::ToolsTypeEnum>& GetOpenTools() const;
    void CheckCanOpenNewTemporarySeller();
    void LoadTemporarySeller();
    void HideTempSeller();
    void OpenPick();
    void CheckOpenGateOrSrayrs();
    void ShowOrHideTelejki();
    void ShowTelejki();

    // Hero upgrades and campaign links.
    int GetLevelUgrade(UpgrateType type) const;
    void HeroUpgradeComplite(HeroUpgradeData& data);
    /// Raises each campaign hero level below `lvl` by one (reload speed kept within 1..2.6).
    void UpgradeMainLevelHero(int lvl);
    bool ContractIsWin();

    // Looks. Arcade id k is flag position k and campaign id k + 1 (faces: k in both).
    int CurrSkinPers() const;
    int CurrSkinRiffle() const;
    int CurrFace() const;
    std::vector<bool>& OpenSkinPers();
    std::vector<bool>& OpenSkinPersThreeSlot();
    std::vector<bool>& OpenSkinFace();
    std::vector<bool>& OpenSkinRiffle();
    std::vector<bool>& OpenSkinRiffleThreeSlot();
    void setSkinPers(int val);
    void SwichSkinPers(int val);
    void setSkinRiffle(int val);
    void swichSkinRiffle(int val);
    void OpenFace(int val);
    void SwichFace(int val);
    void SwichHeroAndSkin();

    // Sound and settings.
    void setMusic();
    /// Sets the music's volume to the listener volume and resumes it when it is not playing.
    void playMusic();
    /// Pauses the music when it plays.
    void stopMusic();
    void setVibro();
    bool MusicEnable() const { return saveMainGame.musucEnable; }
    bool VibroEnable() const { return saveMainGame.vibroEnable; }

    // Clicks, ads and exit.
    void StopAllUiClick();
    void StartAllUiClick();
    void TryShowAdsInterstitial();
    /// The quit sequence, then the campaign scene of the saved level (folded into 1..75).
    void GoToContract();
    /// The campaign build index for the saved level `currLevel`.
    static int ContractSceneIndex(int currLevel);
    /// Loads build index `val` behind "prebaf/Canvas_fade".
    static void LoadScreneFade(int val);

    void OnDestroy() override;

    /// Campaign money after the first visit and the first building's price, for money `money`.
    struct FirstVisitMoney {
        int money = 0;  ///< The campaign money afterwards.
        int price = 0;  ///< The mainMoney price of "Place_serif".
    };
    static FirstVisitMoney FirstVisit(int money);
    /// The first building's price set by the first visit (0 when it ran in an earlier visit).
    int FirstBuildPrice() const { return _firstBuildPrice; }
    /// SavaAllBuildData(), Save(), SaveMain(): on leaving, quitting and pausing.
    void QuitSequence();
    /// A template name that may be loaded from "Arcade/": no path separators, no "..".
    static bool IsPlainTemplateName(std::string_view name);
    /// `name` without "(Clone)".
    static std::string StripClone(std::string_view name);
    /// The direct child `name` of "builds", or null.
    engine::GameObject* BuildChild(std::string_view name) const;
    /// The price of the place under "builds" whose site is `siteTemplate`; empty when none is.
    std::vector<ResursData> PriceOfPlaceFor(std::string_view siteTemplate) const;
    /// A copy of "Arcade/<templateName>" under "builds" where `placedBy` stands; null (with a
    /// warning) for a name that is not plain or a template that does not exist.
    engine::GameObject* CreateBuilding(std::string_view templateName, std::string_view placedBy);

    static void Bind(engine::ClassInfo<ArcadeGameController>& c);

private:
    void CheckFirstLoad();
    void RefreshHud(bool needShowMoneyUi);
    /// Fills `b` as a record of `kind` from `object`; false when the object lacks that kind's part.
    static bool FillBuildRecord(BuildSave& b, BuildSave::BuildTypeEnum kind, const engine::GameObject& object,
                                bool fresh);
    engine::GameObject* RecordedObject(const std::string& name, BuildSave::BuildTypeEnum kind) const;
    /// SaveBuildData without the write.
    void RecordBuild(const std::string& nameBuild, BuildSave::BuildTypeEnum type);
    /// Every saving child of "builds" records itself; nothing is written.
    void RecordAllBuilds();
    /// Brings every record whose object is in the scene up to date (before each write).
    void RefreshBuildRecords();
    const PlaceForBuild* PlaceBuilding(std::string_view name) const;
    engine::Routine HideSellerLater();
    engine::Routine ShowTelejkiLater();
    ResursData& Entry(ResursTypeEnum type);
    BuildSave* FindBuildSave(std::string_view name);

    int _firstBuildPrice = 0;
    bool _holdWrites = false;      // SavaAllBuildData writes once for all its children
    bool _buildsLoaded = false;    // LoadBuildData has run: the objects hold the saved state
    AdSubscription _interstitial;  // the shown interstitial's four handlers
};
