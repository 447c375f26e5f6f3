#pragma once
#include <string>
#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/scripts/arcade/core/FreeAdsBtnDataSave.h"
#include "game/scripts/arcade/core/Producers/IFreeResursBtn.h"

namespace engine {
class Animator;
class Canvas;
class Collider;
class Text;
class Transform;
}  // namespace engine
class ArcadeMainUi;
class AdsResursViever;
class MaxAdsArcade;

/// A cart on the map: a pack of resources for a watched rewarded ad ("arcade_free_wood"); once
/// the pack is empty the offer returns after RespawnTime. Nothing of a cart is saved.
class FreeResurs : public engine::Component, public IFreeResursBtn {
public:
    engine::Ref<engine::Canvas> _canvas;  ///< "Canvas_free".
    engine::Ref<ArcadeMainUi> _mainUi;
    engine::Ref<AdsResursViever> _packResurse;        ///< "Res_pack".
    engine::Ref<engine::GameObject> _spawenTimerObj;  ///< "respawn" under the canvas.
    engine::Ref<engine::Text> _spawenTimeText;        ///< The first Text under "respawn".
    bool _isActive = false;                           ///< The pack is out, or its respawn runs.
    bool _showing = false;                            ///< The hero is in the zone.
    bool _showRewartStart = false;                    ///< The ad guard.
    engine::Ref<MaxAdsArcade> _ads;
    engine::Ref<engine::Animator> _anim;                          ///< The canvas animator, off until the cart starts.
    FreeAdsBtnDataSave _freeAdsData{ResursTypeEnum::none, 0, 0};  ///< Editor data.
    float _timeToRespawnInner = 0;                                ///< Respawn countdown, seconds.

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    ResursTypeEnum GetResurs() override { return _freeAdsData.TypeResurs; }
    int GetCount() override { return _freeAdsData.Count; }
    void AdsComplited() override;
    bool CanShowAds() override { return OfferCanShow(_freeAdsData); }

    /// The pack calls it when its last unit is taken: the respawn countdown starts.
    void IsResursEmpty();
    void SetActive(bool value) { _isActive = value; }
    /// Respawn countdown as shown: "0.00".
    static std::string RespawnText(float seconds);

    static void Bind(engine::ClassInfo<FreeResurs>& c);

private:
    void OnReward();
    void Play(std::string_view state);
    RewardedOfferFlow _flow;
    bool _respawning = false;
    engine::Ref<engine::Transform> _anchor;  ///< What the HUD's popup follows (holds "Pivot_canvas").
    bool _anchorLooked = false;
};
