/*
 * Takes a site from its unpaid price to the finished building. SetData stores the price and
 * template name and draws the board; GetResursToBuild then lowers the counts in _resursNeed step
 * by step and launches pieces. Landings, and a step that leaves nothing owed with nothing in
 * flight, lead to CheckComplitedBuild, which uses _isComplited to let CreateBuildComplite run
 * once. Debt falls at payment, not at landing, so the pieces are only for show, while
 * _piecesInFlight tells whether a landing is still to come. Awake must run before SetData, since
 * drawing and completion use the references it caches.
 */
#include "game/scripts/arcade/core/Buildings/BuildingConstruction.h"

#include <algorithm>
#include <exception>
#include <numeric>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/math/Mathf.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Buildings/BuildingHelpers.h"
#include "game/scripts/arcade/core/Buildings/PlaceForBuild.h"
#include "game/scripts/arcade/core/Pools/ResursPartPools.h"
#include "game/scripts/arcade/core/Producers/BuildAutoResours.h"
#include "game/scripts/arcade/core/Producers/ProdactionBuild.h"
#include "game/scripts/arcade/core/Sellers/BlackSmit.h"
#include "game/scripts/arcade/core/Pools/SoundControllerArcade.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"

ENGINE_REGISTER_CLASS(BuildingConstruction)

void BuildingConstruction::Awake() {
    _poolResurse = ResursPartPools::Instance;
    _setting = ArcadeSetting::Instanse;
    _gc = ArcadeGameController::Instance;
}

// The price is copied first, because row visibility, background height and the drawn counts all
// come from it. On a fresh site without a "Canvas_price" child, _canvas and _animBuild stay null:
// drawing and animation then do nothing, but payment still works.
void BuildingConstruction::SetData(const std::vector<ResursData>& resursNeedType,
                                   const std::string& nameCompliteBuild) {
    _resursNeed = resursNeedType;
    _nameCompliteBuild = nameCompliteBuild;
    if (engine::Transform* board = transform()->Find("Canvas_price")) {
        _canvas = board->gameObject()->GetComponent<engine::Canvas>();
        _animBuild = board->gameObject()->GetComponent<engine::Animator>();
        LayoutBoard(*board, _resursNeed);
    }
    SetBackGround();
    ShowResursCostUi();
    // A site restored owing nothing gets no landing to complete it.
    if (OwedTotal() == 0) CheckComplitedBuild();
}

// Steps shrink as the debt or the hero's stock runs low, so the amount never exceeds either. For
// mainMoney with 250 owed and 1000 held, the steps are 100 twice, 10 four times, then 1 ten times.
// The limits are 11 and 101, so a remainder of exactly 10 is paid in single units. Other kinds pay
// 1 at a time, and 0 means nothing can be paid.
int BuildingConstruction::PaymentAmount(ResursTypeEnum type, int owed, int held) {
    if (type == ResursTypeEnum::mainMoney && held >= 11 && owed >= 11) return owed >= 101 && held >= 101 ? 100 : 10;
    return held >= 1 && owed >= 1 ? 1 : 0;
}

int BuildingConstruction::OwedSum(const std::vector<ResursData>& price) {
    return std::accumulate(price.begin(), price.end(), 0, [](int sum, const ResursData& r) {
        // Raising each count to at least 0 keeps a negative entry from cancelling another debt:
        // counts of 5 and -5 give 5, not 0. The saturating add keeps huge prices from overflowing.
        return engine::Mathf::AddSaturating(sum, std::max(r.Count, 0));
    });
}

std::vector<ResursData> BuildingConstruction::SavedPrice(const BuildSave& record, const std::vector<ResursData>& own) {
    std::vector<ResursData> price;
    // A record with no list yields an empty price, which OwedSum counts as nothing owed.
    if (!record.ResursNeed) return price;
    for (const ResursDataSave& r : *record.ResursNeed) {
        // Zero passes too, so an entry already paid off keeps its row on the board.
        if (r.Val >= 0) {
            price.emplace_back(r.Val, r.Type);
            continue;
        }
        const auto asked =
            std::find_if(own.begin(), own.end(), [&r](const ResursData& e) { return e.ResursType == r.Type; });
        std::string what = "arcade file: build \"" + record.Name.value_or("") + "\" has a price of " +
                           std::to_string(r.Val) + " (kind " + std::to_string(static_cast<int>(r.Type)) +
                           "), below 0; it is refused and ";
        if (asked != own.end()) {
            // The whole entry is copied, so the kind is owed in full again: a saved -4 where `own`
            // asks 30 becomes 30.
            price.push_back(*asked);
            what += "the build costs its own " + std::to_string(asked->Count);
        } else {
            what += "nothing of that kind is owed";
        }
        engine::Log::Warning(what);
    }
    return price;
}

void BuildingConstruction::GetResursToBuild(HeroControllerArcade& hero) {
    ArcadeGameController* gc = _gc.get();
    if (!gc || _isComplited || !hero.CanSpendResurs()) return;
    const float now = engine::Time::time();
    // With a gate gap of 0.08 s this is 0.1 s. MoneyCoin pieces bypass the shared gate, so this
    // timer spaces both their payments and their flights; the other kinds may pay on each call.
    const float coinGap = 1.25f * (_setting ? _setting->TimeBeforeNewPartResurs : 0.08f);
    const engine::Vector3 from = hero.transform()->position();
    const engine::Vector3 to = transform()->position();
    // Entries are handled independently, so one call can pay several kinds, and a kind the hero
    // lacks does not hold up the rest.
    for (ResursData& entry : _resursNeed) {
        const ResursTypeEnum kind = entry.ResursType;
        if (kind == ResursTypeEnum::MoneyCoin && now - lastTimeCoinReceived < coinGap) continue;
        const int amount = PaymentAmount(kind, entry.Count, gc->GetResurse(kind));
        if (amount == 0) continue;
        gc->SpendResurse(kind, amount, true, false);
        // A paid entry stays in the list at 0. Erasing it would shift the board rows, which are
        // matched by index, and invalidate this loop.
        entry.Count = std::max(entry.Count - amount, 0);
        ShowResursCostUi();
        if (kind == ResursTypeEnum::MoneyCoin) {
            DropFlyResursToBuild(from, to, kind, false);
            lastTimeCoinReceived = now;
        } else {
            DropFlyResursToBuild(from, to, kind, true);
        }
    }
    // The last unit may have been paid with the gate closed: no landing would follow.
    if (OwedTotal() == 0 && _piecesInFlight == 0) CheckComplitedBuild();
}

void BuildingConstruction::DropFlyResursToBuild(engine::Vector3 start, engine::Vector3 end, ResursTypeEnum type,
                                                bool spawnLimitCheck) {
    // The board animates even when no piece is launched, since the payment has already been made.
    StartAnim();
    ArcadeSetting* setting = _setting.get();
    // The flag is tested first because a successful CanRespawnNewPart uses up the scene's shared
    // slot, which an ungated piece must not take.
    if (spawnLimitCheck && (!setting || !setting->CanRespawnNewPart())) return;
    ResursPartPools* pools = _poolResurse.get();
    engine::GameObject* piece = pools ? pools->GetPoolPart(type) : nullptr;
    if (!piece || !setting) return;
    piece->transform()->setPosition(start + engine::Vector3{0, 1, 0});
    piece->SetActive(true);
    ++_piecesInFlight;
    // The jump can outlive the site, for instance when an earlier landing has already completed
    // the building. The callback therefore holds Refs and tests each one again; a captured raw
    // pointer could dangle.
    const engine::Ref<BuildingConstruction> self(this);
    const engine::Ref<ResursPartPools> poolRef(pools);
    const engine::Ref<engine::GameObject> pieceRef(piece);
    setting->MyDoJump(*piece, end, [self, poolRef, pieceRef, type] {
        if (ResursPartPools* p = poolRef.get(); p && pieceRef) p->SetToPool(type, *pieceRef.get());
        if (SoundControllerArcade* s = SoundControllerArcade::Sound.get())
            s->playSound("sound/Arcade_sounds/Collect", 1, 0, nullptr);
        if (BuildingConstruction* site = self.get()) {
            --site->_piecesInFlight;
            site->CheckComplitedBuild();
        }
    });
}

// Only the debt counts here, so the first landing after the last payment completes the site even
// if other pieces are still in the air. The animation stops at each landing and the next payment
// starts it again.
void BuildingConstruction::CheckComplitedBuild() {
    StopAnim();
    if (!_isComplited && OwedTotal() == 0) CreateBuildComplite();
}

void BuildingConstruction::CreateBuildComplite() {
    // Set before any work, so a later landing cannot build a second time and GetResursToBuild
    // takes no more payments. It stays set after a failure, so a bad template is not retried at
    // every landing.
    _isComplited = true;
    try {
        if (SoundControllerArcade* s = SoundControllerArcade::Sound.get())
            s->playSound("sound/Arcade_sounds/Build", 1, 0, nullptr);
        // The name becomes part of a resource path, so it is checked before being joined to
        // "Arcade/".
        if (!ArcadeGameController::IsPlainTemplateName(_nameCompliteBuild))
            throw std::runtime_error("not a plain template name");
        const engine::Ref<engine::GameObject> prefab =
            engine::Resources::Load<engine::GameObject>("Arcade/" + _nameCompliteBuild);
        if (!prefab) throw std::runtime_error("no template");
        engine::Transform* at = transform();
        engine::GameObject* building =
            engine::Object::Instantiate(prefab.get(), at->position(), at->rotation(), at->parent());
        // Saving waits until the building exists: a rejected name or missing template throws
        // earlier, before this method writes any record.
        SaveBuildData();
        if (ArcadeGameController* gc = _gc.get()) {
            // The first matching component decides the kind; a building with none of the three is
            // recorded as a plain one.
            BuildSave::BuildTypeEnum kind = BuildSave::BuildTypeEnum::none;
            if (building->GetComponent<BuildAutoResours>())
                kind = BuildSave::BuildTypeEnum::autoResurs;
            else if (building->GetComponent<ProdactionBuild>())
                kind = BuildSave::BuildTypeEnum::prodaction;
            else if (building->GetComponent<BlackSmit>())
                // Recorded at once as what it is: a blacksmith waiting for its own first save
                // would be lost to a kill, the site already being marked built.
                kind = BuildSave::BuildTypeEnum::blackSmit;
            gc->SaveBuildData(building->name(), kind);
        }
        ReportQuest(QuestData::QuestTypeEnum::BUILD_BUILDING, _nameCompliteBuild, 1, ResursTypeEnum::none);
        PlayAnim(building);
        if (ArcadeGameController* gc = _gc.get()) {
            gc->OpenNextBuild(_nameCompliteBuild);
            gc->TryShowAdsInterstitial();
        }
        // Comes last because the steps above still read the site's transform, name and members.
        engine::Object::Destroy(gameObject());
    } catch (const std::exception& e) {
        // The site stays, marked complete; the run goes on.
        engine::Log::Error("BuildingConstruction: \"Arcade/" + _nameCompliteBuild + "\" failed: " + e.what());
    }
}

void BuildingConstruction::LayoutBoard(engine::Transform& board, const std::vector<ResursData>& price) {
    for (int i = 0; i < board.childCount(); ++i) {
        engine::Transform* row = board.GetChild(i);
        // Every price row is hidden first, so rows beyond the price do not linger: a board of four
        // rows with two entries ends up showing rows 1 and 2.
        if (row->name().find("Res_price") != std::string::npos) row->gameObject()->SetActive(false);
    }
    // A price may have more entries than the board has rows; the extra ones are not shown here or
    // in DrawBoard, but are still owed.
    for (size_t i = 1; i <= price.size(); ++i)
        if (engine::Transform* row = board.Find("Res_price_" + std::to_string(i))) row->gameObject()->SetActive(true);
}

void BuildingConstruction::DrawBoard(engine::Transform& board, const std::vector<ResursData>& price,
                                     const ArcadeSetting* setting) {
    for (size_t i = 0; i < price.size(); ++i) {
        engine::Transform* row = board.Find("Res_price_" + std::to_string(i + 1));
        if (!row) continue;
        if (auto* text = row->gameObject()->GetComponentInChildren<engine::Text>(true))
            text->text = std::to_string(price[i].Count);
        engine::Transform* icon = row->Find("res_icon");
        PaintResursIcon(icon ? icon->gameObject()->GetComponent<engine::Image>() : nullptr, price[i].ResursType,
                        setting);
    }
}

void BuildingConstruction::FitBackground(engine::RectTransform* bg, size_t rows) {
    // Keeps `rows - 1` from wrapping at 0 and from running past the table. Two rows pick index 1:
    // local y 0.85 and a size of 190 by 169.
    if (!bg || rows < 1 || rows > 3) return;
    struct Fit {
        float y, height;
    };
    static constexpr Fit kFits[] = {{0.45f, 90}, {0.85f, 169}, {1.25f, 250}};
    const Fit fit = kFits[rows - 1];
    const engine::Vector3 p = bg->localPosition();
    bg->setLocalPosition({p.x, fit.y, p.z});
    bg->setSizeDelta({190, fit.height});
}

// Reads the live debt, so it has to be called again after each change to _resursNeed.
void BuildingConstruction::ShowResursCostUi() {
    if (_canvas) DrawBoard(*_canvas->transform(), _resursNeed, _setting.get());
}

void BuildingConstruction::SetBackGround() { FitBackground(_backGroundImage.get(), _resursNeed.size()); }

void BuildingConstruction::StartAnim() {
    if (engine::Animator* a = _animBuild.get(); a && !a->enabled()) a->setEnabled(true);
}

void BuildingConstruction::StopAnim() {
    if (engine::Animator* a = _animBuild.get(); a && a->enabled()) a->setEnabled(false);
}

void BuildingConstruction::PlayAnim(engine::GameObject* obj) { PlaceForBuild::PlayAnim(obj); }

void BuildingConstruction::SaveBuildData() {
    if (ArcadeGameController* gc = _gc.get())
        gc->SaveBuildData(gameObject()->name(), BuildSave::BuildTypeEnum::buildingConstrictor);
}

// The cached references and the board's canvas and animator are not bound, because Awake and
// SetData look them up at run time.
void BuildingConstruction::Bind(engine::ClassInfo<BuildingConstruction>& c) {
    c.Field("_resursNeed", &BuildingConstruction::_resursNeed);
    c.Field("_backGroundImage", &BuildingConstruction::_backGroundImage);
    c.Field("_nameCompliteBuild", &BuildingConstruction::_nameCompliteBuild);
    c.Field("_isComplited", &BuildingConstruction::_isComplited);
    c.Method("CheckComplitedBuild", &BuildingConstruction::CheckComplitedBuild);
    c.Method("SaveBuildData", &BuildingConstruction::SaveBuildData);
}
