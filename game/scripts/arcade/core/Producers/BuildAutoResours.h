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
class Text;
class Transform;
}  // namespace engine
class ArcadeGameController;
class ArcadeSetting;
class HeroControllerArcade;
class MaxAdsArcade;
class ResursPartPools;

/// A producer (mine, lumber mill): fills a store of one kind over time; the hero empties it from
/// the zone; upgrades grow the store.
class BuildAutoResours : public engine::Component, public ISaveBuildData, public IUpgradeBuild, public IFreeResursBtn {
public:
    ResursTypeEnum _resursType = ResursTypeEnum::none;            ///< What it produces.
    int _startCapacity = 30;                                      ///< Store at level 0.
    int _capacityInLevel = 10;                                    ///< Store growth per level.
    float _timeToGetResurs = 2;                                   ///< Seconds per unit.
    FreeAdsBtnDataSave _freeAdsData{ResursTypeEnum::none, 0, 0};  ///< The ad offer.
    std::vector<ResursData> _resursForUpdate;                     ///< Upgrade prices by level - 1.
    std::string _infoDescriptionUpgrade;                          ///< The popup text.
    float _timeToGetResursInner = 0;                              ///< Production countdown.
    float _resursRespawnAdsInnet = 0;                             ///< Ad-offer countdown.
    int _currCapacity = 0;                                        ///< Units stored.
    int _maxCapacity = 0;                                         ///< Store capacity.
    int _currLevel = 1;                                           ///< Level, from 1.
    bool _showRewartStart = false;                                ///< The ad guard.
    engine::Ref<engine::Text> _textUi;                            ///< "stored/capacity".
    engine::Ref<ResursPartPools> _poolResurs;
    engine::Ref<ArcadeSetting> _setting;
    engine::Ref<ArcadeGameController> _gc;
    engine::Ref<MaxAdsArcade> _ads;
    engine::Ref<engine::Transform> _outPoint;      ///< "Pivot_Res_Out".
    engine::Ref<engine::Animator> _canvasAnim;     ///< "Canvas_resource"'s animator.
    engine::Ref<engine::Transform> _resursVisual;  ///< "Res", the heap.

    int CurrCapacity() const { return _currCapacity; }
    int CurrLevel() const { return _currLevel; }
    const FreeAdsBtnDataSave& FreeAdsData() const { return _freeAdsData; }

    void Awake() override;
    void Update() override;

    /// Restores level, stock and offer from the save (an unavailable offer waits its full time again).
    void SetData(int currLevel, int currCapas, FreeAdsBtnDataSave dataAds);
    /// Gives one unit to `hero`.
    void SpendResursToHero(HeroControllerArcade& hero);
    int GetCurrCapacity() const { return _currCapacity; }
    void SaveBuildData() override;

    void UpgradeBuildData() override;
    FreeAdsBtnDataSave GetResursAdsInfo() override { return _freeAdsData; }
    ResursData GetResursUpdateInfo() override;
    ResursTypeEnum GetMainResurs(bool) override { return _resursType; }
    std::string GetDescription() override { return _infoDescriptionUpgrade; }
    int GetCurrLevel() override { return _currLevel; }
    int GetCapacityInLevel(bool) override { return _capacityInLevel; }
    float GetTotalTimeToGetResurs(int) override { return _timeToGetResurs; }
    int GetMaxCapacityResurs(int nextLevel, bool) override;
    bool CanShowBtnUpgrade() override { return true; }
    bool CanUpgrade() override;
    bool IsMaxLevel() override;
    int GetCostUpgrade() override;

    ResursTypeEnum GetResurs() override { return _freeAdsData.TypeResurs; }
    int GetCount() override { return _freeAdsData.Count; }
    void AdsComplited() override;
    bool CanShowAds() override;

    /// Heap children shown for `stored` of `capacity`.
    static int HeapChildren(int stored, int capacity);
    /// The ad placement for an offer of `type` ("" for kinds without one).
    static std::string Placement(ResursTypeEnum type);

    static void Bind(engine::ClassInfo<BuildAutoResours>& c);

private:
    void RedrawText();
    void RedrawHeap();
    void OnReward();
    RewardedOfferFlow _flow;
};

/// The producer's collection zone.
class ColliderBuildAutoResours : public engine::Component {
public:
    engine::Ref<BuildAutoResours> _build;     ///< The producer on the parent.
    engine::Ref<HeroControllerArcade> _hero;  ///< The hero.

    void Awake() override;
    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<ColliderBuildAutoResours>& c);
};
