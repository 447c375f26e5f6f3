/*
 * Runs two tool sellers that take a price in steps while the hero is in their trigger zone, and
 * the blacksmith's free-reward chest. A zone finds its seller on the parent object and calls
 * CheckAndBuy, which pays, redraws and then tries to complete the offer through ToolOffer. The
 * blacksmith works on its own _blData, while the trader also mirrors its offer into the save's
 * TempSeller. The chest runs apart from this: Update counts down to the next offer, the chest zone
 * raises the HUD button, and AdsComplited grants the reward.
 */
#include "game/scripts/arcade/core/Sellers/BlackSmit.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/foundation/MaxAdsArcade.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/Buildings/BuildingHelpers.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Buildings/BuildingConstruction.h"
#include "game/scripts/arcade/core/Pools/ResursPartPools.h"
#include "game/scripts/arcade/core/Producers/PieceFlight.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"

ENGINE_REGISTER_CLASS(BlackSmit)
ENGINE_REGISTER_CLASS(TemporarySellerBuild)
ENGINE_REGISTER_CLASS(TemporarySellerToolsData)
ENGINE_REGISTER_CLASS(BlackSmitToolsColloder)
ENGINE_REGISTER_CLASS(TemporarySellerCollider)
ENGINE_REGISTER_CLASS(BlackStimFreeMoneyCollider)

using Tools = BlackSmitDataSave::ToolsTypeEnum;

namespace {
// Does nothing for an empty reference, so a seller that lacks one of its scene objects still draws
// the rest.
void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (engine::GameObject* o = obj.get()) o->SetActive(shown);
}
// The offer's tool model under "Tools_rotat", with "Tool", "Canvas" and "Buy" while a tool is offered.
void ShowTool(engine::Transform* tools, const engine::Ref<engine::GameObject>& canvas,
              const engine::Ref<engine::GameObject>& buy, const engine::Ref<engine::Text>& cost,
              const BlackSmitDataSave& offer) {
    const bool offered = offer.ToolsType != Tools::NONE;
    if (tools) {
        // Hides every model first, so the previous offer's tool cannot stay visible beside the new
        // one.
        for (int i = 0; i < tools->childCount(); ++i) tools->GetChild(i)->gameObject()->SetActive(false);
        // Anything other than AXE picks the pickaxe name, NONE included, which is why the model is
        // shown only when a tool is offered.
        if (engine::Transform* model = tools->Find(offer.ToolsType == Tools::AXE ? "Base_Axe" : "Base_PickAxe");
            model && offered)
            model->gameObject()->SetActive(true);
        tools->gameObject()->SetActive(offered);
        if (engine::Transform* tool = tools->parent()) tool->gameObject()->SetActive(offered);
    }
    SetShown(canvas, offered);
    SetShown(buy, offered);
    // Written even when nothing is offered; an emptied offer leaves 0 in the hidden label.
    if (engine::Text* t = cost.get()) t->text = std::to_string(offer.Count);
}
void SetAnim(const engine::Ref<engine::Animator>& anim, bool on) {
    if (engine::Animator* a = anim.get()) a->setEnabled(on);
}
}  // namespace

// Moves one payment from the inventory to the offer, whose Count is the price still owed: with 10
// owed, a payment of 3 leaves 7. The offer changes in place, so the next call continues from
// there. Without a hero the payment still happens, only the flying piece is left out.
int ToolOffer::Pay(BlackSmitDataSave& offer, ArcadeGameController& gc, HeroControllerArcade* hero,
                   engine::Vector3 inPoint) {
    if (offer.ToolsType == Tools::NONE) return 0;
    const int amount = BuildingConstruction::PaymentAmount(offer.CostType, offer.Count, gc.GetResurse(offer.CostType));
    if (amount == 0) return 0;
    gc.SpendResurse(offer.CostType, amount, true, false);
    offer.Count = std::max(offer.Count - amount, 0);
    if (hero) JumpGatedPieceTo(offer.CostType, hero->transform()->position() + engine::Vector3{0, 1, 0}, inPoint);
    return amount;
}

// Acts only once Count has dropped below 1, so a price of 5 paid as 3 and then 2 completes on the
// second payment. ToolsOpen must hold a list when a new tool is added, because the optional is
// dereferenced directly.
bool ToolOffer::Complete(BlackSmitDataSave& offer, ArcadeGameController& gc, bool& newTool) {
    newTool = false;
    if (offer.ToolsType == Tools::NONE || offer.Count >= 1) return false;
    // Reported before the offer is emptied, since the tool's name is read from it.
    ReportQuest(QuestData::QuestTypeEnum::BUY_SOMETHING, offer.ToolsType == Tools::AXE ? "AXE" : "PICK", 1,
                ResursTypeEnum::none);
    // Buying an owned tool still counts and empties the offer.
    if (!gc.HaveTool(offer.ToolsType)) {
        gc._save.ToolsOpen->push_back(offer.ToolsType);
        newTool = true;
    }
    offer = BlackSmitDataSave{Tools::NONE, ResursTypeEnum::none, 0};
    return true;
}

// Uses the first entry of that type. With no such entry or no starting point there is no flight,
// and ownership is unaffected because Complete has already recorded it.
void ToolOffer::FlyTool(const std::vector<ToolsSettingOpening>& settings, Tools tool, engine::Transform* from) {
    const auto entry = std::find_if(settings.begin(), settings.end(), [tool](const auto& s) { return s.type == tool; });
    if (entry != settings.end() && from) FlyToolToHero(entry->ToolsPrefab.get(), *from);
}

// Finds the scene objects by path, so renaming one of these children leaves its reference empty.
// The final ShowOffer draws whatever offer the fields hold by then.
void BlackSmit::Awake() {
    _gc = ArcadeGameController::Instance;
    _setting = ArcadeSetting::Instanse;
    _poolResurse = ResursPartPools::Instance;
    _ads = MaxAdsArcade::Instance;
    if (engine::Transform* t = transform()->Find("Free_money/chest_open")) _chestOpen = t->gameObject();
    if (engine::Transform* t = transform()->Find("Free_money/chest_close")) _chestClose = t->gameObject();
    if (engine::Transform* t = transform()->Find("Free_money/Canvas"))
        _canvasAds = t->gameObject()->GetComponent<engine::Canvas>();
    _toolsCont = transform()->Find("Tool/Tools_rotat");
    if (engine::Transform* t = transform()->Find("Canvas")) {
        _canvasObj = t->gameObject();
        _animBuild = t->gameObject()->GetComponent<engine::Animator>();
        if (engine::Transform* c = t->Find("costTools")) _costText = c->gameObject()->GetComponent<engine::Text>();
    }
    if (engine::Transform* t = transform()->Find("Buy")) _buyObj = t->gameObject();
    _inPoint = transform()->Find("Pivot_Res_In");
    ShowOffer();
}

void BlackSmit::Update() {
    if (_resursRespawnAdsInnet <= 0) return;
    TickOffer(_freeAdsData, _resursRespawnAdsInnet, engine::Time::deltaTime());
    // The chest is redrawn only once the tick has made the offer available, not on each frame of
    // the countdown.
    if (_freeAdsData.CanShow) ShowChest();
}

void BlackSmit::SetData(int currLevel, BlackSmitDataSave data, FreeAdsBtnDataSave dataAds) {
    _currLevel = currLevel;
    _blData = data;
    _freeAdsData = dataAds;
    // The countdown is loaded only for an offer that is not yet showing; one that can show already
    // has nothing to wait for.
    if (!_freeAdsData.CanShow) _resursRespawnAdsInnet = _freeAdsData.RespawnTime;
    ShowOffer();
}

// Needs an empty offer, an owned axe, an unowned pickaxe and at least one configured entry. The
// offer's type and price come from the first entry, so the order of _toolsOpeningSetting matters.
// Calling it again while the offer stands does not reset a partly paid price.
void BlackSmit::OpenPick() {
    ArcadeGameController* gc = _gc.get();
    if (gc && _blData.ToolsType == Tools::NONE && gc->HaveTool(Tools::AXE) && !gc->HaveTool(Tools::PICK) &&
        !_toolsOpeningSetting.empty()) {
        const ToolsSettingOpening& pick = _toolsOpeningSetting.front();
        _blData = BlackSmitDataSave{pick.type, pick.costOpening.ResursType, pick.costOpening.Count};
        ShowOffer();
        SaveBuildData();
    }
    ShowOffer();
}

void BlackSmit::CheckAndBuy(HeroControllerArcade& hero) {
    ArcadeGameController* gc = _gc.get();
    if (!gc) return;
    const engine::Vector3 in = _inPoint ? _inPoint->position() : transform()->position();
    if (ToolOffer::Pay(_blData, *gc, &hero, in) == 0) return;
    ShowOffer();
    StartAnim();
    StopAnim();
    bool newTool = false;
    // Copied before Complete, which resets the offer to NONE and would leave FlyTool without a
    // type to look up.
    const Tools bought = _blData.ToolsType;
    if (ToolOffer::Complete(_blData, *gc, newTool)) {
        if (newTool) {
            ToolOffer::FlyTool(_toolsOpeningSetting, bought, _toolsCont.get());
            gc->Save();
        }
        ShowOffer();
    }
}

void BlackSmit::StartAnim() { SetAnim(_animBuild, true); }
void BlackSmit::StopAnim() { SetAnim(_animBuild, false); }

void BlackSmit::SaveBuildData() {
    // The build record is requested under the scene object's name, so that name is part of how it
    // is identified.
    if (ArcadeGameController* gc = _gc.get())
        gc->SaveBuildData(gameObject()->name(), BuildSave::BuildTypeEnum::blackSmit);
}

bool BlackSmit::CanShowAds() { return OfferCanShow(_freeAdsData); }

// The reward is granted inside the callback passed to the flow, not when the button is pressed.
// The chest is redrawn right after the grant, so it shows the offer's new state.
void BlackSmit::AdsComplited() {
    _flow.Start("arcade_money_blackSmit", [this] {
        _showRewartStart = false;
        GrantOffer(_freeAdsData, _resursRespawnAdsInnet, false);
        ShowChest();
    });
    // Read back from the flow after Start, so the flag reflects whether it is really running.
    _showRewartStart = _flow.Running();
}

void BlackSmit::ShowOffer() {
    ShowTool(_toolsCont.get(), _canvasObj, _buyObj, _costText, _blData);
    ShowChest();
}

// Hides both chests, then shows at most one: open when the reward can be taken, closed while it is
// respawning, and neither when the offer has no resource kind. For a Count of 25 the label reads
// "+25".
void BlackSmit::ShowChest() {
    SetShown(_chestOpen, false);
    SetShown(_chestClose, false);
    engine::GameObject* ads = _canvasAds ? _canvasAds->gameObject() : nullptr;
    if (_freeAdsData.TypeResurs == ResursTypeEnum::none) {
        if (ads) ads->SetActive(false);
        return;
    }
    if (ads) ads->SetActive(_freeAdsData.CanShow);
    SetShown(_freeAdsData.CanShow ? _chestOpen : _chestClose, true);
    if (_freeAdsData.CanShow && ads)
        if (engine::Transform* t = ads->transform()->Find("Text_count"))
            if (auto* text = t->gameObject()->GetComponent<engine::Text>())
                text->text = "+" + std::to_string(_freeAdsData.Count);
}

void BlackSmit::Bind(engine::ClassInfo<BlackSmit>& c) {
    c.Field("_toolsOpeningSetting", &BlackSmit::_toolsOpeningSetting);
    c.Field("_freeAdsData", &BlackSmit::_freeAdsData);
    c.Field("_blData", &BlackSmit::_blData);
    c.Field("_currLevel", &BlackSmit::_currLevel);
    c.Method("OpenPick", &BlackSmit::OpenPick);
    c.Method("AdsComplited", &BlackSmit::AdsComplited);
    c.Method("SaveBuildData", &BlackSmit::SaveBuildData);
}

// Fetches the shared controllers here, as this class has no Awake; until it has run, CheckAndBuy
// finds no controller and returns.
void TemporarySellerBuild::SetData(BlackSmitDataSave data) {
    _gc = ArcadeGameController::Instance;
    _setting = ArcadeSetting::Instanse;
    _poolResurse = ResursPartPools::Instance;
    _bsData = data;
    ShowOffer();
}

void TemporarySellerBuild::CheckAndBuy(HeroControllerArcade& hero) {
    ArcadeGameController* gc = _gc.get();
    if (!gc) return;
    const engine::Vector3 in = _inPoint ? _inPoint->position() : transform()->position();
    if (ToolOffer::Pay(_bsData, *gc, &hero, in) == 0) return;
    // The save's trader entry carries the remaining price.
    if (gc->_save.TempSeller) gc->_save.TempSeller->SetBlackSmitData(_bsData);
    ShowOffer();
    SetAnim(_animBuild, true);
    SetAnim(_animBuild, false);
    bool newTool = false;
    const Tools bought = _bsData.ToolsType;
    if (ToolOffer::Complete(_bsData, *gc, newTool)) {
        if (newTool) {
            ToolOffer::FlyTool(_toolsOpeningSetting, bought, _toolsCont.get());
            // The trader's entry is removed before Save, so the stored progress no longer holds a
            // trader whose new tool was bought. If the tool was already owned, the entry stays and
            // receives the emptied offer instead.
            gc->_save.TempSeller.reset();
            gc->Save();
        } else if (gc->_save.TempSeller) {
            gc->_save.TempSeller->SetBlackSmitData(_bsData);
        }
        ShowOffer();
    }
}

void TemporarySellerBuild::ShowOffer() { ShowTool(_toolsCont.get(), _canvasObj, _buyObj, _costText, _bsData); }

void TemporarySellerBuild::Bind(engine::ClassInfo<TemporarySellerBuild>& c) {
    // The scene references are registered as fields here, unlike the blacksmith's, which Awake
    // looks up by path.
    c.Field("_toolsCont", &TemporarySellerBuild::_toolsCont);
    c.Field("_canvasObj", &TemporarySellerBuild::_canvasObj);
    c.Field("_buyObj", &TemporarySellerBuild::_buyObj);
    c.Field("_costText", &TemporarySellerBuild::_costText);
    c.Field("_inPoint", &TemporarySellerBuild::_inPoint);
    c.Field("_animBuild", &TemporarySellerBuild::_animBuild);
    c.Field("_toolsOpeningSetting", &TemporarySellerBuild::_toolsOpeningSetting);
}

namespace {
HeroControllerArcade* HeroIn(engine::Ref<HeroControllerArcade>& cached, engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Hero")) return nullptr;
    // Retried on contact, which covers a hero whose instance was not yet set when the zone's Awake
    // ran.
    if (!cached) cached = HeroControllerArcade::instance;
    return cached.get();
}
template <class T>
engine::Ref<T> OnParent(engine::Component& zone) {
    engine::Transform* parent = zone.transform()->parent();
    // Gives an empty reference when the zone has no parent, and the zones test for that before
    // using their seller.
    return parent ? engine::Ref<T>(parent->gameObject()->GetComponent<T>()) : engine::Ref<T>();
}
}  // namespace

void BlackSmitToolsColloder::Awake() { _hero = HeroControllerArcade::instance; }
void BlackSmitToolsColloder::Start() { _blackSmit = OnParent<BlackSmit>(*this); }
// Payments run while the hero walks through: no _canSpendResurs here.
void BlackSmitToolsColloder::OnTriggerStay(engine::Collider& other) {
    if (HeroControllerArcade* hero = HeroIn(_hero, other); hero && _blackSmit) _blackSmit->CheckAndBuy(*hero);
}

void TemporarySellerCollider::Awake() { _hero = HeroControllerArcade::instance; }
void TemporarySellerCollider::Start() { _tempBuild = OnParent<TemporarySellerBuild>(*this); }
void TemporarySellerCollider::OnTriggerStay(engine::Collider& other) {
    if (HeroControllerArcade* hero = HeroIn(_hero, other); hero && _tempBuild) _tempBuild->CheckAndBuy(*hero);
}

void BlackStimFreeMoneyCollider::Start() {
    _blackSmit = OnParent<BlackSmit>(*this);
    _mainUi = ArcadeMainUi::Instanse;
}
void BlackStimFreeMoneyCollider::Update() {
    // The popup is repositioned each frame while it is up, and left alone if no anchor was found.
    if (!_showing || !_anchor) return;
    if (ArcadeMainUi* ui = _mainUi.get()) ui->SetPositionUpdateUi(*_anchor);
}
// Shares the Stay path, so the button can appear on first contact, or later if the offer becomes
// ready while the hero is waiting inside.
void BlackStimFreeMoneyCollider::OnTriggerEnter(engine::Collider& other) { OnTriggerStay(other); }
void BlackStimFreeMoneyCollider::OnTriggerStay(engine::Collider& other) {
    // _showing limits this to one request per visit; OnTriggerExit clears it, so the button can be
    // raised again on the next entry.
    if (!other.gameObject()->CompareTag("Hero") || _showing || !_blackSmit || !_blackSmit->CanShowAds()) return;
    if (!_mainUi) _mainUi = ArcadeMainUi::Instanse;
    if (ArcadeMainUi* ui = _mainUi.get()) ui->ShowAdsBtnUniversal(*_blackSmit);
    // The flag records that the search was made, even if it found nothing, so it is not repeated
    // on later visits.
    if (!_anchorLooked) {
        _anchorLooked = true;
        _anchor = PopupAnchor(*transform());
    }
    _showing = true;
}
void BlackStimFreeMoneyCollider::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Hero")) return;
    // Hides the button only if this zone raised it, so passing through without an offer leaves the
    // HUD alone.
    if (ArcadeMainUi* ui = _mainUi.get(); ui && _showing) ui->HideAdsBtnUniversal();
    _showing = false;
}
