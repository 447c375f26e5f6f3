#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/scripts/arcade/core/BlackSmitDataSave.h"
#include "game/scripts/arcade/core/Buildings/ISaveBuildData.h"
#include "game/scripts/arcade/core/Producers/IFreeResursBtn.h"
#include "game/scripts/arcade/core/ResursData.h"

namespace engine {
class Animator;
class Canvas;
class Text;
class Transform;
}  // namespace engine
class ArcadeGameController;
class ArcadeMainUi;
class ArcadeSetting;
class HeroControllerArcade;
class MaxAdsArcade;
class ResursPartPools;

/// One tool a seller can offer: its price and the model that flies to the hero.
struct ToolsSettingOpening {
    BlackSmitDataSave::ToolsTypeEnum type = BlackSmitDataSave::ToolsTypeEnum::NONE;
    ResursData costOpening;
    engine::Ref<engine::GameObject> ToolsPrefab;

    static void Bind(engine::ClassInfo<ToolsSettingOpening>& c) {
        c.Field("type", &ToolsSettingOpening::type);
        c.Field("costOpening", &ToolsSettingOpening::costOpening);
        c.Field("ToolsPrefab", &ToolsSettingOpening::ToolsPrefab);
    }
};

/// The paying and completing of a tool offer, shared by the blacksmith and the trader. A purchase
/// completes at the payment of its last unit, not at a landing.
struct ToolOffer {
    /// One payment step of `offer` from the inventory: the amount paid (0: nothing).
    static int Pay(BlackSmitDataSave& offer, ArcadeGameController& gc, HeroControllerArcade* hero,
                   engine::Vector3 inPoint);
    /// Completes a fully paid offer: the tool is owned (an owned one is not added again), the
    /// offer empties. True when it completed; `newTool` tells whether the tool was new.
    static bool Complete(BlackSmitDataSave& offer, ArcadeGameController& gc, bool& newTool);
    /// Flies the model of `tool` from `settings` out of `from` (the seller's "Tools_rotat") to the hero.
    static void FlyTool(const std::vector<ToolsSettingOpening>& settings, BlackSmitDataSave::ToolsTypeEnum tool,
                        engine::Transform* from);
};

/// The blacksmith: sells one tool at a time and has a free-money chest for a rewarded ad.
class BlackSmit : public engine::Component, public ISaveBuildData, public IFreeResursBtn {
public:
    engine::Ref<ArcadeGameController> _gc;
    engine::Ref<ResursPartPools> _poolResurse;
    engine::Ref<MaxAdsArcade> _ads;
    engine::Ref<engine::GameObject> _chestOpen, _chestClose;  ///< "Free_money"'s chests.
    engine::Ref<engine::Canvas> _canvasAds;                   ///< "Free_money/Canvas".
    engine::Ref<ArcadeSetting> _setting;
    std::vector<ToolsSettingOpening> _toolsOpeningSetting;  ///< The first entry is the pickaxe offer.
    int _currLevel = 1;
    float _resursRespawnAdsInnet = 0;  ///< The chest's offer countdown.
    BlackSmitDataSave _blData{BlackSmitDataSave::ToolsTypeEnum::NONE, ResursTypeEnum::none, 0};  ///< Tool offer.
    FreeAdsBtnDataSave _freeAdsData{ResursTypeEnum::none, 0, 0};                                 ///< The chest's offer.
    engine::Ref<engine::Transform> _toolsCont;  ///< "Tool/Tools_rotat".
    engine::Ref<engine::GameObject> _canvasObj, _buyObj;
    engine::Ref<engine::Text> _costText;
    engine::Ref<engine::Animator> _animBuild;
    engine::Ref<engine::Transform> _inPoint;  ///< "Pivot_Res_In".
    bool _showRewartStart = false;

    int CurrLevel() const { return _currLevel; }
    const BlackSmitDataSave& BLdata() const { return _blData; }
    const FreeAdsBtnDataSave& FreeAdsData() const { return _freeAdsData; }

    void Awake() override;
    void Update() override;

    void SetData(int currLevel, BlackSmitDataSave data, FreeAdsBtnDataSave dataAds);
    /// Offers the pickaxe once the axe is owned and nothing else is on offer.
    void OpenPick();
    /// One payment step.
    void CheckAndBuy(HeroControllerArcade& hero);
    void StartAnim();
    void StopAnim();
    void SaveBuildData() override;

    ResursTypeEnum GetResurs() override { return _freeAdsData.TypeResurs; }
    int GetCount() override { return _freeAdsData.Count; }
    void AdsComplited() override;
    bool CanShowAds() override;

    static void Bind(engine::ClassInfo<BlackSmit>& c);

private:
    void ShowOffer();
    void ShowChest();
    RewardedOfferFlow _flow;
};

/// The temporary tool trader.
class TemporarySellerBuild : public engine::Component {
public:
    engine::Ref<engine::Transform> _toolsCont;
    engine::Ref<engine::GameObject> _canvasObj, _buyObj;
    engine::Ref<engine::Text> _costText;
    engine::Ref<engine::Transform> _inPoint;
    engine::Ref<engine::Animator> _animBuild;
    BlackSmitDataSave _bsData;
    engine::Ref<ArcadeGameController> _gc;
    engine::Ref<ArcadeSetting> _setting;
    engine::Ref<ResursPartPools> _poolResurse;
    std::vector<ToolsSettingOpening> _toolsOpeningSetting;

    void SetData(BlackSmitDataSave data);
    void CheckAndBuy(HeroControllerArcade& hero);

    static void Bind(engine::ClassInfo<TemporarySellerBuild>& c);

private:
    void ShowOffer();
};

/// The trader's offer, set on its place.
class TemporarySellerToolsData : public engine::Component {
public:
    BlackSmitDataSave Data;  ///< The trader's offer on this place.
    static void Bind(engine::ClassInfo<TemporarySellerToolsData>& c) {
        c.Field("Data", &TemporarySellerToolsData::Data);
    }
};

/// The blacksmith's tool zone.
class BlackSmitToolsColloder : public engine::Component {
public:
    engine::Ref<BlackSmit> _blackSmit;
    engine::Ref<HeroControllerArcade> _hero;
    void Awake() override;
    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    static void Bind(engine::ClassInfo<BlackSmitToolsColloder>&) {}
};

/// The trader's zone.
class TemporarySellerCollider : public engine::Component {
public:
    engine::Ref<TemporarySellerBuild> _tempBuild;
    engine::Ref<HeroControllerArcade> _hero;
    void Awake() override;
    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    static void Bind(engine::ClassInfo<TemporarySellerCollider>&) {}
};

/// The chest zone: the HUD's ad button for the blacksmith's chest.
class BlackStimFreeMoneyCollider : public engine::Component {
public:
    engine::Ref<BlackSmit> _blackSmit;
    engine::Ref<ArcadeMainUi> _mainUi;
    bool _showing = false;                   ///< The HUD's ad button is up for the chest.
    engine::Ref<engine::Transform> _anchor;  ///< What the popup follows (holds "Pivot_canvas").
    bool _anchorLooked = false;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    static void Bind(engine::ClassInfo<BlackStimFreeMoneyCollider>& c) {
        c.Field("_showing", &BlackStimFreeMoneyCollider::_showing);
    }
};
