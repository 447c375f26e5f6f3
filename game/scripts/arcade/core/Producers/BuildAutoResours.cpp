/*
 * Runs a building that produces one resource over time, stores it up to a level-based capacity and
 * gives it to the hero. Update adds units, while the collider component, placed on a child object,
 * passes the hero's presence on to SpendResursToHero. Upgrades raise the level and with it the
 * capacity, and a separate ad offer runs on its own countdown. Changes to the stored amount are
 * followed by a redraw of the text and heap.
 */
#include "game/scripts/arcade/core/Producers/BuildAutoResours.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/foundation/MaxAdsArcade.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Buildings/BuildingHelpers.h"
#include "game/scripts/arcade/core/Pools/ResursPartPools.h"
#include "game/scripts/arcade/core/Producers/PieceFlight.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"

ENGINE_REGISTER_CLASS(BuildAutoResours)
ENGINE_REGISTER_CLASS(ColliderBuildAutoResours)

void BuildAutoResours::Awake() {
    _gc = ArcadeGameController::Instance;
    _setting = ArcadeSetting::Instanse;
    _poolResurs = ResursPartPools::Instance;
    _ads = MaxAdsArcade::Instance;
    _outPoint = transform()->Find("Pivot_Res_Out");
    if (engine::Transform* canvas = transform()->Find("Canvas_resource")) {
        _canvasAnim = canvas->gameObject()->GetComponent<engine::Animator>();
        if (!_textUi) _textUi = canvas->gameObject()->GetComponentInChildren<engine::Text>(true);
    }
    _resursVisual = transform()->Find("Res");
    // Capacity depends on the level, so it is worked out before the first redraw; SetData repeats
    // this when it brings in another level.
    _maxCapacity = GetMaxCapacityResurs(0, true);
    _timeToGetResursInner = _timeToGetResurs;
    RedrawText();
    RedrawHeap();
}

void BuildAutoResours::Update() {
    const float dt = engine::Time::deltaTime();
    // The offer ticks before the early return below, so its countdown goes on while the store is
    // full.
    TickOffer(_freeAdsData, _resursRespawnAdsInnet, dt);
    // A full store holds the countdown where it is.
    if (_currCapacity >= _maxCapacity) return;
    _timeToGetResursInner -= dt;
    if (_timeToGetResursInner > 0) return;
    ++_currCapacity;
    // The countdown restarts from the full interval and drops any overshoot, so a long frame
    // yields one unit, not several.
    _timeToGetResursInner = _timeToGetResurs;
    RedrawText();
    RedrawHeap();
}

// The order matters: level sets capacity, and capacity limits the stored amount. With a start of
// 10 and 5 per level, level 2 gives 20, so a saved 35 is cut to 20. A level below 1 counts as 1.
void BuildAutoResours::SetData(int currLevel, int currCapas, FreeAdsBtnDataSave dataAds) {
    _currLevel = std::max(currLevel, 1);
    _maxCapacity = GetMaxCapacityResurs(0, true);
    _currCapacity = std::clamp(currCapas, 0, _maxCapacity);
    _freeAdsData = dataAds;
    // An offer that is not showing starts its wait again from the full respawn time.
    if (!_freeAdsData.CanShow) _resursRespawnAdsInnet = _freeAdsData.RespawnTime;
    RedrawText();
    RedrawHeap();
}

// Takes one unit from the store and credits it immediately, without waiting for the piece to land.
// An empty store changes nothing.
void BuildAutoResours::SpendResursToHero(HeroControllerArcade& hero) {
    if (_currCapacity <= 0) return;
    if (engine::Animator* a = _canvasAnim.get(); a && !a->enabled()) a->setEnabled(true);
    --_currCapacity;
    RedrawText();
    RedrawHeap();
    if (ArcadeGameController* gc = _gc.get()) gc->SetResurse(_resursType, 1, true);
    // The callback holds its own reference to the animator rather than this, because the building
    // may be gone when the piece lands.
    const engine::Ref<engine::Animator> anim = _canvasAnim;
    // With the gate shut the unit is taken without a piece.
    FlyGatedPieceTo(_resursType, _outPoint ? _outPoint->position() : transform()->position(), HeroResursPoint(hero),
                    [anim] {
                        if (engine::Animator* a = anim.get()) a->setEnabled(false);
                    });
}

// The building is identified only by its object name and build type, so renaming the object
// changes what the save call receives.
void BuildAutoResours::SaveBuildData() {
    if (ArcadeGameController* gc = _gc.get())
        gc->SaveBuildData(gameObject()->name(), BuildSave::BuildTypeEnum::autoResurs);
}

// Returns a copy, which is a default ResursData when there is no price for the current level.
ResursData BuildAutoResours::GetResursUpdateInfo() {
    const ResursData* price = UpgradePrice(_resursForUpdate, _currLevel);
    return price ? *price : ResursData{};
}

// nextLevel is an offset from the current level: 0 gives today's capacity, 1 the capacity after
// one upgrade. The bool has no effect.
int BuildAutoResours::GetMaxCapacityResurs(int nextLevel, bool) {
    return _startCapacity + _capacityInLevel * (_currLevel + nextLevel);
}

bool BuildAutoResours::IsMaxLevel() { return UpgradePrice(_resursForUpdate, _currLevel) != nullptr; }

// Needs a price for the current level, a game controller and enough of the price's resource; an
// exact match is enough.
bool BuildAutoResours::CanUpgrade() {
    const ResursData* price = UpgradePrice(_resursForUpdate, _currLevel);
    return price && _gc && _gc->GetResurse(price->ResursType) >= price->Count;
}

int BuildAutoResours::GetCostUpgrade() { return GetResursUpdateInfo().Count; }

void BuildAutoResours::UpgradeBuildData() {
    if (!CanUpgrade()) return;
    // The price is copied while _currLevel is still the old level, since the lookup depends on it.
    // CanUpgrade has already ensured that the price and _gc exist.
    const ResursData price = GetResursUpdateInfo();
    _gc->SpendResurse(price.ResursType, price.Count, true, false);
    // The offset of 1 is right only before the level is raised. With a start of 10, 5 per level
    // and level 1, this gives 10 + 5 * 2 = 20, the same as offset 0 gives at level 2.
    _maxCapacity = GetMaxCapacityResurs(1, true);
    ++_currLevel;
    RedrawText();
    SaveBuildData();
    ReportQuest(QuestData::QuestTypeEnum::UPGRADE_LEVEL, ResursName(_resursType), 1, ResursTypeEnum::none);
}

// Only rock and wood have a placement; the empty result for other kinds makes AdsComplited stop
// before it starts the flow.
std::string BuildAutoResours::Placement(ResursTypeEnum type) {
    if (type == ResursTypeEnum::rock) return "arcade_mine_stone";
    if (type == ResursTypeEnum::wood) return "arcade_lumber_wood";
    return {};
}

bool BuildAutoResours::CanShowAds() { return OfferCanShow(_freeAdsData); }

void BuildAutoResours::AdsComplited() {
    const std::string placement = Placement(_freeAdsData.TypeResurs);
    if (placement.empty()) return;
    _flow.Start(placement, [this] { OnReward(); });
    // Reading the flow's state after Start keeps the flag false if the flow did not start or has
    // already finished.
    _showRewartStart = _flow.Running();
}

void BuildAutoResours::OnReward() {
    _showRewartStart = false;
    GrantOffer(_freeAdsData, _resursRespawnAdsInnet, true);
}

// Turns the fill level into 0 to 5 visible heap pieces using a truncated percentage. 7 of 10 is
// 70, giving 3; 1 of 200 is 0.5, cut to 0, giving none. Only a full store shows 5.
int BuildAutoResours::HeapChildren(int stored, int capacity) {
    if (capacity <= 0) return 0;
    // Doubles avoid integer division, which would give 0 for any part-filled store.
    const int p = static_cast<int>(static_cast<double>(stored) * 100.0 / static_cast<double>(capacity));
    if (p <= 0) return 0;
    if (p < 40) return 1;
    if (p < 60) return 2;
    if (p < 80) return 3;
    if (p < 100) return 4;
    return 5;
}

void BuildAutoResours::RedrawText() {
    if (engine::Text* t = _textUi.get()) t->text = std::to_string(_currCapacity) + "/" + std::to_string(_maxCapacity);
}

void BuildAutoResours::RedrawHeap() {
    engine::Transform* heap = _resursVisual.get();
    if (!heap) return;
    const int shown = HeapChildren(_currCapacity, _maxCapacity);
    // Children are shown from the first upwards, so their order in the hierarchy is the order in
    // which the heap grows. A sixth child or later stays hidden.
    for (int i = 0; i < heap->childCount(); ++i) heap->GetChild(i)->gameObject()->SetActive(i < shown);
}

// The level and the stored amount are not registered here; they arrive through SetData.
void BuildAutoResours::Bind(engine::ClassInfo<BuildAutoResours>& c) {
    c.Field("_resursType", &BuildAutoResours::_resursType);
    c.Field("_startCapacity", &BuildAutoResours::_startCapacity);
    c.Field("_capacityInLevel", &BuildAutoResours::_capacityInLevel);
    c.Field("_timeToGetResurs", &BuildAutoResours::_timeToGetResurs);
    c.Field("_freeAdsData", &BuildAutoResours::_freeAdsData);
    c.Field("_resursForUpdate", &BuildAutoResours::_resursForUpdate);
    c.Field("_infoDescriptionUpgrade", &BuildAutoResours::_infoDescriptionUpgrade);
    c.Field("_textUi", &BuildAutoResours::_textUi);
    c.Method("UpgradeBuildData", &BuildAutoResours::UpgradeBuildData);
    c.Method("AdsComplited", &BuildAutoResours::AdsComplited);
    c.Method("SaveBuildData", &BuildAutoResours::SaveBuildData);
}

void ColliderBuildAutoResours::Awake() { _hero = HeroControllerArcade::instance; }

// A parent replaces any bound _build, even when it has no BuildAutoResours; the bound value
// survives only on an object without a parent.
void ColliderBuildAutoResours::Start() {
    if (engine::Transform* parent = transform()->parent())
        _build = parent->gameObject()->GetComponent<BuildAutoResours>();
}

void ColliderBuildAutoResours::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Hero")) return;
    // The hero may not have existed at Awake, so the lookup is repeated until it succeeds.
    if (!_hero) _hero = HeroControllerArcade::instance;
    HeroControllerArcade* hero = _hero.get();
    BuildAutoResours* build = _build.get();
    // Each call moves at most one unit, so the hero fills up step by step and stops when the
    // backpack is full.
    if (!hero || !build || !hero->CanSpendResurs() || hero->BackPackIsFull(ResursTypeEnum::none)) return;
    if (build->GetCurrCapacity() <= 0) return;
    build->SpendResursToHero(*hero);
}

// The interstitial is requested when the hero leaves the zone, so it does not interrupt the
// collecting.
void ColliderBuildAutoResours::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Hero")) return;
    if (ArcadeGameController* gc = ArcadeGameController::Instance.get()) gc->TryShowAdsInterstitial();
}

void ColliderBuildAutoResours::Bind(engine::ClassInfo<ColliderBuildAutoResours>& c) {
    c.Field("_build", &ColliderBuildAutoResours::_build);
}
