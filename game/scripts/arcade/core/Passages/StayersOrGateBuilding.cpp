/*
 * Runs a stair or gate from unpaid to built: it takes resources from the hero in steps, shows what
 * is still owed and swaps the scene stages when nothing is left. The paying zone calls
 * GetResursToBuild, which lowers the debt at once and may launch flying pieces; their landings, or
 * the end of a step with none in flight, lead to CheckComplited. Init must come first, because it
 * fetches the controller and restores the saved debt. _isComplited ends further payment and
 * selects the visible stage.
 */
#include "game/scripts/arcade/core/Passages/StayersOrGateBuilding.h"

#include <exception>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/Buildings/BuildingHelpers.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Buildings/BuildingConstruction.h"
#include "game/scripts/arcade/core/Pools/ResursPartPools.h"
#include "game/scripts/arcade/core/Pools/SoundControllerArcade.h"
#include "game/scripts/arcade/core/Producers/PieceFlight.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"

ENGINE_REGISTER_CLASS(StayersOrGateBuilding)
ENGINE_REGISTER_CLASS(ColliderBuildStayerOrGate)

void StayersOrGateBuilding::Start() { Init(); }

void StayersOrGateBuilding::Init() {
    if (_init) return;
    // Set before the rest of the set-up because SaveBuildData below may need a filled record, and
    // FillRecord leaves out the debt and built flag while _init is false.
    _init = true;
    _gc = ArcadeGameController::Instance;
    _setting = ArcadeSetting::Instanse;
    _poolResurse = ResursPartPools::Instance;
    if (engine::Transform* s1 = transform()->Find("State_1")) _stage_1 = s1->gameObject();
    if (engine::Transform* s2 = transform()->Find("State_2")) {
        _stage_2 = s2->gameObject();
        _animBuild = s2->gameObject()->GetComponent<engine::Animator>();
    }
    if (engine::Transform* c = transform()->Find("State_1/Canvas_price")) {
        _canvas = c->gameObject()->GetComponent<engine::Canvas>();
        _canvasGroup = c->gameObject()->GetComponent<engine::CanvasGroup>();
        _animCanvas = c->gameObject()->GetComponent<engine::Animator>();
        // The price animation stays off until a payment calls StartAnim.
        if (engine::Animator* a = _animCanvas.get()) a->setEnabled(false);
    }
    // The record is matched by kind and object name together, so passages need distinct names to
    // keep separate states. The first match wins.
    const BuildSave* record = nullptr;
    if (ArcadeGameController* gc = _gc.get())
        for (const BuildSave& b : *gc->SaveData().Builds)
            if (b.BuildType == BuildSave::BuildTypeEnum::stayerOrGate && b.Name.value_or("") == gameObject()->name()) {
                record = &b;
                break;
            }
    // A saved record replaces the editor's price and built flag. With no record, the editor's
    // state is saved as the starting point. Both happen before the stages and the board are drawn,
    // so these show the restored state.
    if (record) {
        SetData(BuildingConstruction::SavedPrice(*record, _resursNeed), record->IsBuilded);
    } else {
        SaveBuildData();
    }
    ShowStages();
    if (engine::Transform* c = transform()->Find("State_1/Canvas_price")) {
        BuildingConstruction::LayoutBoard(*c, _resursNeed);
        BuildingConstruction::DrawBoard(*c, _resursNeed, _setting.get());
    }
    BuildingConstruction::FitBackground(_backGroundImage.get(), _resursNeed.size());
    // A passage restored owing nothing gets no landing to complete it.
    CheckComplited();
}

// Replaces the whole price list and redraws nothing; a caller that changes a visible passage has
// to refresh the stages and board itself.
void StayersOrGateBuilding::SetData(const std::vector<ResursData>& resursNeedType, bool isBuilded) {
    _resursNeed = resursNeedType;
    _isComplited = isBuilded;
}

// Exactly one stage is meant to show: unbuilt gives "State_1" and the wall, built gives "State_2"
// alone. Each object is optional.
void StayersOrGateBuilding::ShowStages() {
    if (engine::GameObject* s1 = _stage_1.get()) s1->SetActive(!_isComplited);
    if (engine::GameObject* s2 = _stage_2.get()) s2->SetActive(_isComplited);
    // The passage's stretch of wall stands until it is built; the controller may hide "State_1"
    // early, so the wall is a sibling of the stages.
    if (engine::Transform* wall = transform()->Find("Wall")) wall->gameObject()->SetActive(!_isComplited);
}

int StayersOrGateBuilding::OwedTotal() const { return BuildingConstruction::OwedSum(_resursNeed); }

// Goes through every owed kind in one call, so a single step can pay several kinds. It does
// nothing without a controller, after completion or while the hero may not spend.
void StayersOrGateBuilding::GetResursToBuild(HeroControllerArcade& hero) {
    ArcadeGameController* gc = _gc.get();
    if (!gc || _isComplited || !hero.CanSpendResurs()) return;
    for (ResursData& entry : _resursNeed) {
        const int amount =
            BuildingConstruction::PaymentAmount(entry.ResursType, entry.Count, gc->GetResurse(entry.ResursType));
        if (amount == 0) continue;
        gc->SpendResurse(entry.ResursType, amount, true, false);
        // The debt falls when the unit is paid, not when its piece lands, so the next step cannot
        // charge for it again. With 5 owed and 2 paid, 3 remain; the lower bound keeps the count
        // from going negative.
        entry.Count = std::max(entry.Count - amount, 0);
        if (engine::Transform* c = transform()->Find("State_1/Canvas_price"))
            BuildingConstruction::DrawBoard(*c, _resursNeed, _setting.get());
        StartAnim();
        // The landing callback may run after this passage is destroyed, so it holds a Ref and
        // checks it instead of using a raw this.
        const engine::Ref<StayersOrGateBuilding> self(this);
        if (JumpGatedPieceTo(entry.ResursType, hero.transform()->position() + engine::Vector3{0, 1, 0},
                             transform()->position(), [self] {
                                 StayersOrGateBuilding* p = self.get();
                                 if (!p) return;
                                 // Only launched pieces were counted, so each landing takes off
                                 // one. If the last unit is paid while its piece flies, the debt
                                 // is already 0 but the passage completes here, on landing.
                                 --p->_piecesInFlight;
                                 p->CheckComplited();
                                 // Each landing restarts the half-second wait, so the animation
                                 // runs on between close landings: with landings at 0 s and 0.3 s
                                 // it stops at about 0.8 s.
                                 if (p->_waitCor) p->StopCoroutine(p->_waitCor);
                                 p->_waitCor = p->StartCoroutine(p->StopAnimLater());
                             }))
            ++_piecesInFlight;
    }
    // The last unit may have been paid with the gate shut: no landing would follow.
    if (_piecesInFlight == 0) CheckComplited();
}

engine::Routine StayersOrGateBuilding::StopAnimLater() {
    co_await engine::WaitForSeconds(0.5f);
    StopAnim();
}

void StayersOrGateBuilding::StartAnim() {
    if (engine::Animator* a = _animCanvas.get()) {
        a->setEnabled(true);
        a->Play("play");
    }
    if (engine::CanvasGroup* g = _canvasGroup.get(); g && g->alpha < 1) g->alpha = 1;
}

void StayersOrGateBuilding::StopAnim() {
    if (engine::Animator* a = _animCanvas.get()) a->setEnabled(false);
}

void StayersOrGateBuilding::CheckComplited() {
    // Several landings can find the debt at 0; the flag lets only the first one complete the
    // passage. It also keeps a passage restored as built from repeating its sound and quest
    // report.
    if (!_isComplited && OwedTotal() == 0) Complite();
}

void StayersOrGateBuilding::Complite() {
    // Set first, since both the saved record and ShowStages read it. If a later step throws, the
    // error is logged, the remaining steps are skipped and the flag stays set.
    _isComplited = true;
    try {
        if (SoundControllerArcade* s = SoundControllerArcade::Sound.get())
            s->playSound("sound/Arcade_sounds/Build", 1, 0, nullptr);
        SaveBuildData();
        if (engine::Animator* a = _animBuild.get()) {
            a->setEnabled(true);
            a->Play(Type == TypeEnum::stayer ? "Builded_stairs" : "Builded_gates");
        }
        ReportQuest(QuestData::QuestTypeEnum::BUILD_BUILDING, NameForDependens, 1, ResursTypeEnum::none);
        // The same name goes to the quest report and the unlock chain, so renaming
        // NameForDependens affects both.
        if (ArcadeGameController* gc = _gc.get()) gc->OpenNextBuild(NameForDependens);
        ShowStages();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("StayersOrGateBuilding: completion failed: ") + e.what());
    }
}

void StayersOrGateBuilding::SaveBuildData() {
    if (ArcadeGameController* gc = _gc.get())
        gc->SaveBuildData(gameObject()->name(), BuildSave::BuildTypeEnum::stayerOrGate);
}

void StayersOrGateBuilding::FillRecord(BuildSave& b) const {
    b.Name = gameObject()->name();
    b.BuildType = BuildSave::BuildTypeEnum::stayerOrGate;
    // Before its set-up the passage still holds the editor's price, not the saved state.
    if (!_init) return;
    b.IsBuilded = _isComplited;
    // Built as a fresh list and then moved in, so filling the same record twice replaces the owed
    // entries instead of appending them.
    engine::io::List<ResursDataSave> owed;
    for (const ResursData& r : _resursNeed) owed.emplace_back(r.ResursType, r.Count);
    b.ResursNeed = std::move(owed);
}

void StayersOrGateBuilding::Bind(engine::ClassInfo<StayersOrGateBuilding>& c) {
    c.Field("Type", &StayersOrGateBuilding::Type);
    c.Field("_resursNeed", &StayersOrGateBuilding::_resursNeed);
    c.Field("NameForDependens", &StayersOrGateBuilding::NameForDependens);
    c.Field("_backGroundImage", &StayersOrGateBuilding::_backGroundImage);
    c.Method("SaveBuildData", &StayersOrGateBuilding::SaveBuildData);
}

void ColliderBuildStayerOrGate::Awake() { _hero = HeroControllerArcade::instance; }

void ColliderBuildStayerOrGate::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Hero")) return;
    // The hero cached in Awake may be missing or gone, so it is taken again from the current
    // instance when needed.
    if (!_hero) _hero = HeroControllerArcade::instance;
    HeroControllerArcade* hero = _hero.get();
    StayersOrGateBuilding* passage = _stayerOrGate.get();
    if (hero && passage && hero->CanSpendResurs()) passage->GetResursToBuild(*hero);
}

void ColliderBuildStayerOrGate::Bind(engine::ClassInfo<ColliderBuildStayerOrGate>& c) {
    c.Field("_stayerOrGate", &ColliderBuildStayerOrGate::_stayerOrGate);
}
