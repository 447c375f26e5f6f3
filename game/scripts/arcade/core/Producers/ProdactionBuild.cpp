/*
 * Runs a converter from its loading zone to its output zone. InProdaction and OutProdaction find
 * the building on their parent and move one unit per trigger call while the hero stays inside;
 * between them, Update turns input into output. Capacities has to follow a change of level,
 * because loading, clamping and the texts read the maxima it sets. Unit counts change at once and
 * the flying pieces just illustrate it, so a shut piece gate costs no resources.
 */
#include "game/scripts/arcade/core/Buildings/BuildingHelpers.h"
#include "game/scripts/arcade/core/Producers/ProdactionBuild.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/MaxAdsArcade.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Pools/ResursPartPools.h"
#include "game/scripts/arcade/core/Producers/PieceFlight.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"

ENGINE_REGISTER_CLASS(ProdactionBuild)
ENGINE_REGISTER_CLASS(InProdaction)
ENGINE_REGISTER_CLASS(OutProdaction)

namespace {
// PaintResursIcon is called even when the row or its icon is missing, so it has to accept a null
// image.
void SetIcon(engine::Transform* row, ResursTypeEnum kind, const ArcadeSetting* setting) {
    engine::Transform* icon = row ? row->Find("res_icon") : nullptr;
    PaintResursIcon(icon ? icon->gameObject()->GetComponent<engine::Image>() : nullptr, kind, setting);
}
}  // namespace

void ProdactionBuild::Awake() {
    _gc = ArcadeGameController::Instance;
    _setting = ArcadeSetting::Instanse;
    _poolResurs = ResursPartPools::Instance;
    _ads = MaxAdsArcade::Instance;
    _timeToCreateResursInner = _timeToCreateResurs;
    // Needed before RedrawText below, which prints the maxima; SetData computes them again for the
    // loaded level.
    Capacities();
    if (engine::Transform* canvas = transform()->Find("Canvas_sub")) {
        _animBuild = canvas->gameObject()->GetComponent<engine::Animator>();
        engine::Transform* in = canvas->Find("Res_colected");
        engine::Transform* out = canvas->Find("Res_sub");
        if (in) _textUiIn = in->gameObject()->GetComponentInChildren<engine::Text>(true);
        if (out) _textUiOut = out->gameObject()->GetComponentInChildren<engine::Text>(true);
        if (engine::Transform* bar = canvas->Find("Bar/Bar"))
            _proccessBar = bar->gameObject()->GetComponent<engine::Image>();
        SetIcon(in, _resursInType, _setting.get());
        SetIcon(out, _resursOutType, _setting.get());
    }
    RedrawText();
}

// With the default values, level 1 gives 30 + 10 * 1 = 40 and level 3 gives 60, for input and
// output alike.
void ProdactionBuild::Capacities() {
    _maxCapacityIn = _startCapacityIn + _capacityLevelIn * _currLevel;
    _maxCapacityOut = _startCapacityOut + _capacityLevelOut * _currLevel;
}

// Each call either advances a conversion or starts one, so the next begins at least a frame after
// the last ended. With the defaults and 5 input units, the start leaves 3 in store, and when 0.5 s
// of the 2 s remain the bar stands at 1 - 0.5 / 2 = 0.75.
void ProdactionBuild::Update() {
    const float dt = engine::Time::deltaTime();
    if (_startProccess) {
        _timeToCreateResursInner -= dt;
        // A conversion time of 0 shows a full bar instead of dividing by zero.
        if (engine::Image* bar = _proccessBar.get())
            bar->setFillAmount(_timeToCreateResurs > 0 ? 1 - _timeToCreateResursInner / _timeToCreateResurs : 1);
        if (_timeToCreateResursInner <= 0) SetNewResurs();
    } else if (_currCapacityIn >= _needInForOutOne && _currCapacityOut < _maxCapacityOut) {
        // Input is paid at the start, so the conversion needs nothing more to finish. Room for the
        // output was tested at the same moment, which is why SetNewResurs adds its unit without a
        // check.
        _currCapacityIn -= _needInForOutOne;
        _timeToCreateResursInner = _timeToCreateResurs;
        _startProccess = true;
        RedrawText();
    }
    // The offer's wait goes on whether or not a conversion runs.
    TickOffer(_freeAdsData, _resursRespawnAdsInnet, dt);
}

void ProdactionBuild::SetNewResurs() {
    _startProccess = false;
    ++_currCapacityOut;
    if (engine::Image* bar = _proccessBar.get()) bar->setFillAmount(0);
    RedrawText();
}

// The level is set first because the clamping limits depend on it: with the defaults, a saved
// input of 75 at level 3 becomes 60, and a negative one becomes 0. A level below 1 is raised to 1.
void ProdactionBuild::SetData(int currLevel, int currCapasIn, int currCapasOut, FreeAdsBtnDataSave dataAds) {
    _currLevel = std::max(currLevel, 1);
    Capacities();
    _currCapacityIn = std::clamp(currCapasIn, 0, _maxCapacityIn);
    _currCapacityOut = std::clamp(currCapasOut, 0, _maxCapacityOut);
    _freeAdsData = dataAds;
    // With the countdown left at 0, TickOffer would not bring an unavailable offer back.
    if (!_freeAdsData.CanShow) _resursRespawnAdsInnet = _freeAdsData.RespawnTime;
    RedrawText();
}

// Takes the unit from the inventory only after both the hero's stock and the room in the input
// store are confirmed. The result of the jump is ignored: if no piece flies, the unit is loaded
// all the same.
void ProdactionBuild::GetResursToHeroForLoad(HeroControllerArcade& hero) {
    ArcadeGameController* gc = _gc.get();
    if (!gc || gc->GetResurse(_resursInType) <= 0 || !CanLoadResours()) return;
    gc->SpendResurse(_resursInType, 1, true, false);
    _currCapacityIn = std::min(_currCapacityIn + 1, _maxCapacityIn);
    RedrawText();
    JumpGatedPieceTo(_resursInType, HeroResursPoint(hero).position(), transform()->position());
}

// The hero is credited right away, not when the piece lands, so an interrupted flight loses
// nothing. The piece starts one unit above the building's origin.
void ProdactionBuild::GetOutResursToHero(HeroControllerArcade& hero) {
    if (_currCapacityOut <= 0) {
        StopAnim();
        return;
    }
    --_currCapacityOut;
    if (ArcadeGameController* gc = _gc.get()) gc->SetResurse(_resursOutType, 1, true);
    RedrawText();
    StartAnim();
    FlyGatedPieceTo(_resursOutType, transform()->position() + engine::Vector3{0, 1, 0}, HeroResursPoint(hero));
}

void ProdactionBuild::StartAnim() {
    if (engine::Animator* a = _animBuild.get()) a->setEnabled(true);
}

void ProdactionBuild::StopAnim() {
    if (engine::Animator* a = _animBuild.get()) a->setEnabled(false);
}

// The object's name identifies this building to the controller, so renaming the object changes
// what the save is asked for.
void ProdactionBuild::SaveBuildData() {
    if (ArcadeGameController* gc = _gc.get())
        gc->SaveBuildData(gameObject()->name(), BuildSave::BuildTypeEnum::prodaction);
}

// Without a price for the current level the result is a default ResursData, whose Count
// GetCostUpgrade then returns.
ResursData ProdactionBuild::GetResursUpdateInfo() {
    const ResursData* price = UpgradePrice(_resursForUpdate, _currLevel);
    return price ? *price : ResursData{};
}

// Looks ahead from the current level: at level 2 with nextLevel 1, the defaults give 30 + 10 * 3 =
// 60.
int ProdactionBuild::GetMaxCapacityResurs(int nextLevel, bool main) {
    const int level = _currLevel + nextLevel;
    return main ? _startCapacityOut + _capacityLevelOut * level : _startCapacityIn + _capacityLevelIn * level;
}

bool ProdactionBuild::IsMaxLevel() { return UpgradePrice(_resursForUpdate, _currLevel) != nullptr; }

// False without a price or a controller, which lets UpgradeBuildData use _gc untested once this
// has returned true.
bool ProdactionBuild::CanUpgrade() {
    const ResursData* price = UpgradePrice(_resursForUpdate, _currLevel);
    return price && _gc && _gc->GetResurse(price->ResursType) >= price->Count;
}

void ProdactionBuild::UpgradeBuildData() {
    if (!CanUpgrade()) return;
    // Copied before the level rises, since the price is looked up by _currLevel.
    const ResursData price = GetResursUpdateInfo();
    _gc->SpendResurse(price.ResursType, price.Count, true, false);
    ++_currLevel;
    // Stored units are kept and just the room grows; the text and the save come after it so that
    // both see the new level.
    Capacities();
    RedrawText();
    SaveBuildData();
}

bool ProdactionBuild::CanShowAds() { return OfferCanShow(_freeAdsData); }

void ProdactionBuild::AdsComplited() {
    _flow.Start("prodaction_resurs", [this] {
        _showRewartStart = false;
        GrantOffer(_freeAdsData, _resursRespawnAdsInnet, true);
    });
    // An answer inside Start has already lowered the guard by now, so the flag is taken from the
    // flow rather than simply set to true.
    _showRewartStart = _flow.Running();
}

void ProdactionBuild::RedrawText() {
    if (engine::Text* t = _textUiIn.get())
        t->text = std::to_string(_currCapacityIn) + "/" + std::to_string(_maxCapacityIn);
    if (engine::Text* t = _textUiOut.get())
        t->text = std::to_string(_currCapacityOut) + "/" + std::to_string(_maxCapacityOut);
}

void ProdactionBuild::Bind(engine::ClassInfo<ProdactionBuild>& c) {
    c.Field("_resursInType", &ProdactionBuild::_resursInType);
    c.Field("_resursOutType", &ProdactionBuild::_resursOutType);
    c.Field("_needInForOutOne", &ProdactionBuild::_needInForOutOne);
    c.Field("_startCapacityIn", &ProdactionBuild::_startCapacityIn);
    c.Field("_startCapacityOut", &ProdactionBuild::_startCapacityOut);
    c.Field("_timeToCreateResurs", &ProdactionBuild::_timeToCreateResurs);
    c.Field("_capacityLevelIn", &ProdactionBuild::_capacityLevelIn);
    c.Field("_capacityLevelOut", &ProdactionBuild::_capacityLevelOut);
    c.Field("_freeAdsData", &ProdactionBuild::_freeAdsData);
    c.Field("_resursForUpdate", &ProdactionBuild::_resursForUpdate);
    c.Field("_infoDescriptionUpgrade", &ProdactionBuild::_infoDescriptionUpgrade);
    c.Method("UpgradeBuildData", &ProdactionBuild::UpgradeBuildData);
    c.Method("AdsComplited", &ProdactionBuild::AdsComplited);
    c.Method("SaveBuildData", &ProdactionBuild::SaveBuildData);
}

namespace {
// Returns the hero only if the collider is his, he may spend resources now and the building was
// found, so callers can use _build without testing it. The hero is looked up again here in case
// his instance was not yet set when the zone's Awake ran.
template <class Zone>
HeroControllerArcade* ZoneHero(Zone& z, engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Hero")) return nullptr;
    if (!z._hero) z._hero = HeroControllerArcade::instance;
    HeroControllerArcade* hero = z._hero.get();
    return hero && hero->CanSpendResurs() && z._build ? hero : nullptr;
}
// When the zone has a parent, this replaces a _build assigned through Bind's field; without a
// parent that value stays.
template <class Zone>
void FindBuild(Zone& z) {
    if (engine::Transform* parent = z.transform()->parent())
        z._build = parent->gameObject()->template GetComponent<ProdactionBuild>();
}
}  // namespace

void InProdaction::Awake() { _hero = HeroControllerArcade::instance; }
void InProdaction::Start() { FindBuild(*this); }
void InProdaction::OnTriggerStay(engine::Collider& other) {
    HeroControllerArcade* hero = ZoneHero(*this, other);
    if (hero && _build->CanLoadResours()) _build->GetResursToHeroForLoad(*hero);
}
void InProdaction::Bind(engine::ClassInfo<InProdaction>& c) { c.Field("_build", &InProdaction::_build); }

void OutProdaction::Awake() { _hero = HeroControllerArcade::instance; }
void OutProdaction::Start() { FindBuild(*this); }
void OutProdaction::OnTriggerStay(engine::Collider& other) {
    HeroControllerArcade* hero = ZoneHero(*this, other);
    // The backpack is tested here because GetOutResursToHero does not check for room itself.
    if (hero && !hero->BackPackIsFull(ResursTypeEnum::none) && _build->CanGetOutResurs())
        _build->GetOutResursToHero(*hero);
}
void OutProdaction::Bind(engine::ClassInfo<OutProdaction>& c) { c.Field("_build", &OutProdaction::_build); }
