#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scripts/arcade/core/Buildings/ISaveBuildData.h"
#include "game/scripts/arcade/core/Buildings/IUpgradeBuild.h"
#include "game/scripts/arcade/core/Producers/IFreeResursBtn.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine
class ArcadeGameController;
class ArcadeSetting;
class HeroControllerArcade;
class MaxAdsArcade;
class ResursPartPools;

/// A converter (sawmill): the hero loads input, one conversion at a time turns
/// _needInForOutOne input units into one output unit, the hero takes the output.
class ProdactionBuild : public engine::Component, public ISaveBuildData, public IUpgradeBuild, public IFreeResursBtn {
public:
    ResursTypeEnum _resursInType = ResursTypeEnum::none;
    ResursTypeEnum _resursOutType = ResursTypeEnum::none;
    int _needInForOutOne = 2;                                     ///< Input units per output unit.
    int _startCapacityIn = 30;                                    ///< Input store at level 0.
    int _startCapacityOut = 30;                                   ///< Output store at level 0.
    float _timeToCreateResurs = 2;                                ///< Seconds per conversion.
    int _capacityLevelIn = 10;                                    ///< Input store growth per level.
    int _capacityLevelOut = 10;                                   ///< Output store growth per level.
    FreeAdsBtnDataSave _freeAdsData{ResursTypeEnum::none, 0, 0};  ///< The ad offer.
    std::vector<ResursData> _resursForUpdate;                     ///< Upgrade prices by level - 1.
    std::string _infoDescriptionUpgrade;
    int _currLevel = 1;
    int _currCapacityIn = 0, _currCapacityOut = 0;
    int _maxCapacityIn = 0, _maxCapacityOut = 0;
    float _timeToCreateResursInner = 0;  ///< Conversion countdown.
    float _resursRespawnAdsInnet = 0;    ///< Ad-offer countdown.
    bool _startProccess = false;         ///< A conversion runs.
    bool _showRewartStart = false;       ///< The ad guard.
    engine::Ref<engine::Text> _textUiIn, _textUiOut;
    engine::Ref<engine::Image> _proccessBar;
    engine::Ref<ResursPartPools> _poolResurs;
    engine::Ref<ArcadeSetting> _setting;
    engine::Ref<ArcadeGameController> _gc;
    engine::Ref<engine::Animator> _animBuild;
    engine::Ref<MaxAdsArcade> _ads;

    int CurrLevel() const { return _currLevel; }
    int CurrCapacityIn() const { return _currCapacityIn; }
    int CurrCapacityOut() const { return _currCapacityOut; }
    const FreeAdsBtnDataSave& FreeAdsData() const { return _freeAdsData; }

    void Awake() override;
    void Update() override;

    void SetData(int currLevel, int currCapasIn, int currCapasOut, FreeAdsBtnDataSave dataAds);
    /// Loads one input unit from `hero`'s inventory.
    void GetResursToHeroForLoad(HeroControllerArcade& hero);
    /// Gives one output unit to `hero`.
    void GetOutResursToHero(HeroControllerArcade& hero);
    /// Ends the running conversion.
    void SetNewResurs();
    void StartAnim();
    void StopAnim();
    bool CanLoadResours() const { return _currCapacityIn < _maxCapacityIn; }
    bool CanGetOutResurs() const { return _currCapacityOut > 0; }
    void SaveBuildData() override;

    void UpgradeBuildData() override;
    FreeAdsBtnDataSave GetResursAdsInfo() override { return _freeAdsData; }
    ResursData GetResursUpdateInfo() override;
    ResursTypeEnum GetMainResurs(bool main) override { return main ? _resursInType : _resursOutType; }
    std::string GetDescription() override { return _infoDescriptionUpgrade; }
    int GetCurrLevel() override { return _currLevel; }
    int GetCapacityInLevel(bool main) override { return main ? _capacityLevelIn : _capacityLevelOut; }
    float GetTotalTimeToGetResurs(int) override { return _timeToCreateResurs; }
    int GetMaxCapacityResurs(int nextLevel, bool main) override;
    bool CanShowBtnUpgrade() override { return true; }
    bool CanUpgrade() override;
    bool IsMaxLevel() override;
    int GetCostUpgrade() override { return GetResursUpdateInfo().Count; }

    ResursTypeEnum GetResurs() override { return _freeAdsData.TypeResurs; }
    int GetCount() override { return _freeAdsData.Count; }
    void AdsComplited() override;
    bool CanShowAds() override;

    static void Bind(engine::ClassInfo<ProdactionBuild>& c);

private:
    void Capacities();
    void RedrawText();
    RewardedOfferFlow _flow;
};

/// The converter's loading zone.
class InProdaction : public engine::Component {
public:
    engine::Ref<ProdactionBuild> _build;
    engine::Ref<HeroControllerArcade> _hero;

    void Awake() override;
    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<InProdaction>& c);
};

/// The converter's output zone.
class OutProdaction : public engine::Component {
public:
    engine::Ref<ProdactionBuild> _build;
    engine::Ref<HeroControllerArcade> _hero;

    void Awake() override;
    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<OutProdaction>& c);
};
