/*
 * Keeps the arcade's inventory, building records, upgrades and looks, and moves them between the
 * live scene and two save files. Awake loads both files and fills _allResurs, Start rebuilds the
 * saved buildings, and from then on gains and payments change _allResurs alone until a save copies
 * the counts back. Save writes the arcade file and first refreshes the building records from the
 * scene; SaveMain writes the campaign file, which holds main money, skins and settings.
 * _buildsLoaded bars the scene from overwriting the records before the restore, and _holdWrites
 * joins many building saves into one write.
 */
#include "game/scripts/arcade/core/ArcadeGameController.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Numbers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/math/Mathf.h"
#include "game/Arcade/Joystick/FloatingJoystick.h"
#include "game/campaign/GameController.h"
#include "game/foundation/MaxAdsArcade.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/TimerForAds.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Buildings/BuildingConstruction.h"
#include "game/scripts/arcade/core/Buildings/PlaceForBuild.h"
#include "game/scripts/arcade/core/Passages/StayersOrGateBuilding.h"
#include "game/scripts/arcade/core/Producers/FreeResurs.h"
#include "game/scripts/arcade/core/Producers/BuildAutoResours.h"
#include "game/scripts/arcade/core/Producers/ProdactionBuild.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "game/scripts/arcade/core/Sellers/BlackSmit.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"

ENGINE_REGISTER_CLASS(ArcadeGameController)

namespace {
constexpr int kSaveEvery = 11;  // gains between two cadence saves

// The kinds that take no room in the backpack; the capacity and sell checks below lean on this
// split.
bool IsMoney(ResursTypeEnum type) {
    return type == ResursTypeEnum::arcadeMoney || type == ResursTypeEnum::mainMoney ||
           type == ResursTypeEnum::MoneyCoin;
}
}  // namespace

// ----- creation and start -----

void ArcadeGameController::Awake() {
    // Set here rather than in Start because other components, such as CameraFollow, read Instance
    // during their own set-up.
    Instance = this;
    _buildCont = engine::GameObject::Find("builds");
    _save = ArcadeSaveBridge::Load();
    _firstLoadArcade = _save.FirstLoad;
    if (!_save.HeroUpgrade) _save.HeroUpgrade.emplace();
    // An empty list is filled with every slot at level 1; a list that already has entries is left
    // as loaded.
    if (_save.HeroUpgrade->empty()) {
        // The upgrade window addresses its four slots by position in this order.
        for (UpgrateType type : {UpgrateType::Weapon, UpgrateType::BackPack, UpgrateType::Speed, UpgrateType::Tools})
            _save.HeroUpgrade->emplace_back(type, 1);
    }
    // Both lists are dereferenced without a check throughout this class, so they have to exist
    // from here on.
    if (!_save.ToolsOpen) _save.ToolsOpen.emplace();
    if (!_save.Builds) _save.Builds.emplace();
    saveMainGame = SaveFile::Load();
    // These entries are the working counts; the matching save fields are stale until Save or
    // SaveMain copies them back. Main money comes from the campaign save, which is why that file
    // is loaded first.
    _allResurs = {ResursData(_save.Wood, ResursTypeEnum::wood),
                  ResursData(_save.Rock, ResursTypeEnum::rock),
                  ResursData(_save.WoodBoard, ResursTypeEnum::woodBoard),
                  ResursData(_save.ArcadeMoney, ResursTypeEnum::arcadeMoney),
                  ResursData(_save.MoneyCoin, ResursTypeEnum::MoneyCoin),
                  ResursData(saveMainGame.money, ResursTypeEnum::mainMoney)};
    // Comes last because it changes inventory entries and looks for a child of "builds".
    if (_firstLoadArcade) CheckFirstLoad();
}

// Picks the first site's price as a multiple of 500 that the returned money covers. 300 has no
// full 500 and becomes 510 with price 500. 1200 is 200 past 1000, so it stays and the price is
// 1000. 1300 is 300 past 1000, so it grows by 250 to 1550 and the price is 1500.
ArcadeGameController::FirstVisitMoney ArcadeGameController::FirstVisit(int money) {
    int a = money / 500 * 500;
    if (a < 1) return {510, 500};
    if (money - a > 250) return {engine::Mathf::AddSaturating(money, 250), a + 500};
    return {money, a};
}

// Runs once per arcade save: sets the first site's price, hands over the rewards waiting from
// campaign wins and clears the first-load flag.
void ArcadeGameController::CheckFirstLoad() {
    engine::Log::Info("CheckFirstLoad");
    const FirstVisitMoney visit = FirstVisit(saveMainGame.money);
    saveMainGame.money = visit.money;
    // SaveMain copies the inventory count over saveMainGame.money, so the new amount must stand in
    // both places or the next write would undo it.
    Entry(ResursTypeEnum::mainMoney).SetStartValue(visit.money);
    _firstBuildPrice = visit.price;
    if (engine::GameObject* serif = BuildChild("Place_serif"))
        if (auto* place = serif->GetComponent<PlaceForBuild>()) {
            for (ResursData& r : place->ResursNeed())
                if (r.ResursType == ResursTypeEnum::mainMoney) {
                    r.Count = visit.price;
                    break;
                }
            // The price goes out with this visit's first write, not only once the site opens.
            RecordBuild("Place_serif", BuildSave::BuildTypeEnum::place);
        }
    // The first entry decides whether anything is waiting. At most three entries are paid out, and
    // each is set to zero so that the same reward cannot be added again from this save.
    if (_save.SaveResursToWin && !_save.SaveResursToWin->empty() && (*_save.SaveResursToWin)[0].Val > 0) {
        auto& waiting = *_save.SaveResursToWin;
        for (std::size_t i = 0; i < 3 && i < waiting.size(); ++i) {
            if (waiting[i].Type != ResursTypeEnum::none) Entry(waiting[i].Type).AddValue(waiting[i].Val);
            waiting[i].Val = 0;
        }
        _save.CountWinLevelmain = 0;
    }
    // Save copies _firstLoadArcade into the record, so the member has to be cleared before the
    // write; clearing the save field alone would be overwritten with true.
    _firstLoadArcade = false;
    _save.FirstLoad = false;
    // The buildings are not restored yet, so this write skips the record refresh. The record made
    // by RecordBuild above is what carries the new price.
    Save();
}

// The order counts: SetMaxCapacity reads _setting, SwichHeroAndSkin does nothing without _hc, and
// the carts are gathered before ShowOrHideTelejki switches them on or off.
void ArcadeGameController::Start() {
    engine::Physics::setGravity({0, -9.8f, 0});
    _mainUi = ArcadeMainUi::Instanse;
    _setting = ArcadeSetting::Instanse;
    _hc = HeroControllerArcade::instance;
    _ads = MaxAdsArcade::Instance;
    _resAds.clear();
    if (engine::GameObject* builds = _buildCont.get())
        for (FreeResurs* cart : builds->GetComponentsInChildren<FreeResurs>()) _resAds.emplace_back(cart);
    SetMaxCapacity();
    LoadBuildData();
    SwichHeroAndSkin();
    CheckCanOpenNewTemporarySeller();
    CheckOpenGateOrSrayrs();
    ShowOrHideTelejki();
    if (engine::GameObject* music = engine::GameObject::Find("soundBack"))
        backGraundMusic = music->GetComponent<engine::AudioSource>();
    engine::AudioListener::setVolume(saveMainGame.musucEnable ? 1.0f : 0.0f);
}

// Both files are written because main money lives in the campaign save and the rest of the
// inventory in the arcade one. The records are taken first so that the arcade write includes them.
void ArcadeGameController::QuitSequence() {
    RecordAllBuilds();
    Save();
    SaveMain();
}

void ArcadeGameController::OnApplicationQuit() { QuitSequence(); }

void ArcadeGameController::OnApplicationPause(bool paused) {
    // A paused app may be killed without a quit notice.
    if (paused) QuitSequence();
}

// ----- inventory -----

ResursData& ArcadeGameController::Entry(ResursTypeEnum type) {
    // Gives a reference into the inventory, so AddValue and SpendValue on the result change the
    // real count.
    for (ResursData& entry : _allResurs)
        if (entry.ResursType == type) return entry;
    static ResursData none;  // never held; a stray kind lands here and is dropped
    // Cleared on every miss; otherwise an amount added to one unknown kind would still be there
    // for the next caller.
    none = {};
    return none;
}

// Adds val to the count, it does not replace it. From a counter of 0, ten calls pass without a
// write and the eleventh saves. The backpack limit is not checked here, so callers have to ask
// BackPackIsFull themselves.
void ArcadeGameController::SetResurse(ResursTypeEnum type, int val, bool needUpdateUi) {
    Entry(type).AddValue(val);
    // The first pick of a kind other than arcade or main money lifts the counter to the limit, so
    // this same call saves and the NewResursPicked flag reaches the file at once.
    if (type != ResursTypeEnum::arcadeMoney && type != ResursTypeEnum::mainMoney && !_save.NewResursPicked) {
        _save.NewResursPicked = true;
        _setResursForSave = kSaveEvery;
    }
    if (needUpdateUi) RefreshHud(true);
    _setResursForSave += 1;
    if (_setResursForSave >= kSaveEvery) {
        _setResursForSave = 0;
        Save();
        // The arcade file has no main money in it, so such a gain needs the campaign file written
        // too.
        if (type == ResursTypeEnum::mainMoney) SaveMain();
    }
}

// With saveNeed false the payment stays in memory until some later write. With it true everything
// is written now, so the count of gains starts again from 0.
void ArcadeGameController::SpendResurse(ResursTypeEnum type, int val, bool needShowMoneyUi, bool saveNeed) {
    Entry(type).SpendValue(val);
    RefreshHud(needShowMoneyUi);
    if (!saveNeed) return;
    _setResursForSave = 0;
    Save();
    if (type == ResursTypeEnum::mainMoney) SaveMain();
}

// Unlike Entry this changes nothing and gives 0 for a kind that is not held.
int ArcadeGameController::GetResurse(ResursTypeEnum type) const {
    for (const ResursData& entry : _allResurs)
        if (entry.ResursType == type) return entry.Count;
    return 0;
}

// Main money belongs to the campaign and is left out; coins and arcade money do count. The sum
// saturates, so very large counts cannot wrap round to zero and look empty.
bool ArcadeGameController::ResursIsEmpty() const {
    int sum = 0;
    for (const ResursData& e : _allResurs)
        if (e.ResursType != ResursTypeEnum::mainMoney) sum = engine::Mathf::AddSaturating(sum, e.Count);
    return sum == 0;
}

// Needs some arcade money and no goods at all. 5 arcade money with 3 coins is true; one piece of
// wood beside them makes it false.
bool ArcadeGameController::HaveOnlyArcadeMoneyResurs() const {
    if (GetResurse(ResursTypeEnum::arcadeMoney) <= 0) return false;
    for (const ResursData& e : _allResurs)
        if (!IsMoney(e.ResursType) && e.Count > 0) return false;
    return true;
}

// Leaves out coins as well as main money: with 3 coins and nothing else this is false, although
// ResursIsEmpty is false too.
bool ArcadeGameController::CanShowSellWindows() const {
    int sum = 0;
    for (const ResursData& e : _allResurs)
        if (e.ResursType != ResursTypeEnum::mainMoney && e.ResursType != ResursTypeEnum::MoneyCoin)
            sum = engine::Mathf::AddSaturating(sum, e.Count);
    return sum > 0;
}

// Counts goods only. 10 wood, 5 rock and 200 arcade money fill 15 places.
int ArcadeGameController::CurrBackPackCapacity() const {
    int sum = 0;
    for (const ResursData& e : _allResurs)
        if (!IsMoney(e.ResursType)) sum = engine::Mathf::AddSaturating(sum, e.Count);
    return sum;
}

// Uses "at least" because gains are not capped, so the load can stand above the limit.
bool ArcadeGameController::BackPackIsFull() const { return CurrBackPackCapacity() >= _maxBackPackCapacity; }

// Level 1 gives the starting capacity and each further level adds one step: a start of 20 with 10
// a level makes 40 at level 3. It has to run again after every backpack upgrade, as
// HeroUpgradeComplite does.
void ArcadeGameController::SetMaxCapacity() {
    // Stands in when the scene has no ArcadeSetting, so the capacity still comes from that class's
    // own default values.
    const ArcadeSetting defaults;
    const ArcadeSetting& s = _setting ? *_setting : defaults;
    using engine::Mathf;
    const int levels = Mathf::AddSaturating(GetLevelUgrade(UpgrateType::BackPack), -1);
    _maxBackPackCapacity =
        Mathf::AddSaturating(s.BackPackCapacityStart, Mathf::MulSaturating(s.BackPackCapacityInLevel, levels));
}

void ArcadeGameController::RefreshHud(bool needShowMoneyUi) {
    // A gain may arrive before Start has filled _mainUi, so the shared instance is tried as well.
    ArcadeMainUi* ui = _mainUi ? _mainUi.get() : ArcadeMainUi::Instanse.get();
    if (ui) ui->SetResursCountUi(needShowMoneyUi);
}

// ----- saving -----

void ArcadeGameController::Save() {
    // Set while RecordAllBuilds walks the children; whoever started that walk does the single
    // write afterwards.
    if (_holdWrites) return;
    // Has to come before the write, since the records in _save are what goes into the file.
    RefreshBuildRecords();
    // Main money is left out on purpose of the split between files; SaveMain stores it.
    _save.Wood = GetResurse(ResursTypeEnum::wood);
    _save.Rock = GetResurse(ResursTypeEnum::rock);
    _save.WoodBoard = GetResurse(ResursTypeEnum::woodBoard);
    _save.ArcadeMoney = GetResurse(ResursTypeEnum::arcadeMoney);
    _save.MoneyCoin = GetResurse(ResursTypeEnum::MoneyCoin);
    _save.FirstLoad = _firstLoadArcade;
    // A failed write is only logged. The state stays in memory, and the next Save sends all of it
    // again.
    if (const engine::Result<void> written = ArcadeSaveBridge::Write(_save); !written)
        engine::Log::Warning("ArcadeGameController: the arcade save was not written (" + written.message() + ")");
}

void ArcadeGameController::SaveMain() {
    // The inventory count wins over whatever saveMainGame.money held, so code that changes main
    // money must go through the inventory entry.
    saveMainGame.money = GetResurse(ResursTypeEnum::mainMoney);
    if (const engine::Result<void> written = SaveFile::Write(saveMainGame); !written)
        engine::Log::Warning("ArcadeGameController: the main save was not written (" + written.message() + ")");
}

// The pointer leads into the Builds list and is good only until a record is added, since growth
// may move the elements. Records without a name are passed over.
BuildSave* ArcadeGameController::FindBuildSave(std::string_view name) {
    for (BuildSave& b : *_save.Builds)
        if (b.Name && *b.Name == name) return &b;
    return nullptr;
}

namespace {
/// The fields of a finished building's record: name and point, and when new, the plain flags.
void BuildingRecord(BuildSave& b, const engine::GameObject& object, bool fresh) {
    // The flags are set for a new record only, so refreshing an old one keeps the values it was
    // loaded with.
    if (fresh) {
        b.CanBuild = false;
        b.IsBuilded = true;
        b.NameStroika = std::string();
        b.NameBuild = std::string();
        b.ResursNeed.reset();
    }
    b.Name = object.name();
    // Turn and point are stored as text. CreateBuilding does not read them back; it takes both
    // from the place that names the building.
    b.Rotation = engine::FormatVector(object.transform()->localEulerAngles());
    b.Position = engine::FormatVector(object.transform()->position());
}
}  // namespace

// Copies the object's live state into b according to kind. Returns false, with b untouched, when
// the object lacks the component that kind calls for, so a caller can drop the record instead of
// storing a half-filled one.
bool ArcadeGameController::FillBuildRecord(BuildSave& b, BuildSave::BuildTypeEnum kind,
                                           const engine::GameObject& object, bool fresh) {
    using Kind = BuildSave::BuildTypeEnum;
    switch (kind) {
        case Kind::none:
            BuildingRecord(b, object, fresh);
            return true;
        case Kind::place: {
            const auto* place = object.GetComponent<PlaceForBuild>();
            if (!place) return false;
            // A place writes its record itself, so fresh plays no part here; the same holds for a
            // construction site below.
            place->FillRecord(b);
            return true;
        }
        case Kind::buildingConstrictor: {
            const auto* site = object.GetComponent<BuildingConstruction>();
            if (!site) return false;
            site->FillRecord(b);
            return true;
        }
        case Kind::autoResurs: {
            const auto* producer = object.GetComponent<BuildAutoResours>();
            if (!producer) return false;
            BuildingRecord(b, object, fresh);
            // Stock, level and ad state are copied on every refresh, not just for a new record,
            // because they change during play.
            b.InResurs = producer->CurrCapacity();
            b.level = producer->CurrLevel();
            b.FreeAdsBtnData = producer->FreeAdsData();
            return true;
        }
        case Kind::prodaction: {
            const auto* converter = object.GetComponent<ProdactionBuild>();
            if (!converter) return false;
            BuildingRecord(b, object, fresh);
            b.InResurs = converter->CurrCapacityIn();
            b.OutResurs = converter->CurrCapacityOut();
            b.level = converter->CurrLevel();
            b.FreeAdsBtnData = converter->FreeAdsData();
            return true;
        }
        case Kind::blackSmit: {
            const auto* smith = object.GetComponent<BlackSmit>();
            if (!smith) return false;
            BuildingRecord(b, object, fresh);
            b.level = smith->CurrLevel();
            b.BlackSmitData = smith->BLdata();
            b.FreeAdsBtnData = smith->FreeAdsData();
            return true;
        }
        case Kind::stayerOrGate: {
            const auto* passage = object.GetComponent<StayersOrGateBuilding>();
            if (!passage) return false;
            // A passage starts with CanBuild true, where a finished building starts with false.
            // FillRecord runs after these defaults, so what it sets wins.
            if (fresh) {
                b.CanBuild = true;
                b.NameStroika = std::string();
                b.NameBuild = std::string();
            }
            passage->FillRecord(b);
            return true;
        }
    }
    // Reached by a kind value that matches none of the cases, which then counts as not filled.
    return false;
}

// Direct children of "builds" come first. The search over the whole scene is for passages alone,
// and the component check keeps another object of the same name from being taken.
engine::GameObject* ArcadeGameController::RecordedObject(const std::string& name, BuildSave::BuildTypeEnum kind) const {
    if (engine::GameObject* child = BuildChild(name)) return child;
    // Stairs and gates may stand outside "builds".
    if (kind == BuildSave::BuildTypeEnum::stayerOrGate)
        if (engine::GameObject* passage = engine::GameObject::Find(name))
            if (passage->GetComponent<StayersOrGateBuilding>()) return passage;
    return nullptr;
}

// Refreshes the record of that name or adds one. For an existing record its own BuildType is used
// and the type argument is ignored; if its object is not in the scene, the record stays as it was.
void ArcadeGameController::RecordBuild(const std::string& nameBuild, BuildSave::BuildTypeEnum type) {
    if (BuildSave* record = FindBuildSave(nameBuild)) {
        if (engine::GameObject* object = RecordedObject(nameBuild, record->BuildType))
            FillBuildRecord(*record, record->BuildType, *object, false);
        return;
    }
    engine::GameObject* object = RecordedObject(nameBuild, type);
    if (!object) {
        engine::Log::Warning("ArcadeGameController: no building \"" + nameBuild + "\" to record");
        return;
    }
    BuildSave b;
    b.BuildType = type;
    // Adding may move the whole list, so a pointer from FindBuildSave must not be kept across this
    // call.
    if (FillBuildRecord(b, type, *object, true)) _save.Builds->push_back(std::move(b));
}

void ArcadeGameController::RefreshBuildRecords() {
    // CheckFirstLoad saves before the restore; copying the scene into the records at that point
    // would replace saved progress.
    if (!_buildsLoaded) return;
    // Payments lower the inventory without a save of their own; the records they changed go out
    // with every write so that a kill never keeps a price that was already paid.
    for (BuildSave& b : *_save.Builds) {
        // A record of this kind holds just name, point and flags, with no level, stock or price to
        // go out of date.
        if (b.BuildType == BuildSave::BuildTypeEnum::none || !b.Name) continue;
        engine::GameObject* object = RecordedObject(*b.Name, b.BuildType);
        // The record is kept even though its object is absent, so a building whose template failed
        // to load is not lost from the save.
        if (!object) continue;
        // A passage reads its record in its own Start; until then it holds the editor's state.
        if (const auto* passage = object->GetComponent<StayersOrGateBuilding>(); passage && !passage->_init) continue;
        FillBuildRecord(b, b.BuildType, *object, false);
    }
}

// During RecordAllBuilds this still updates the record, but its Save returns at once.
void ArcadeGameController::SaveBuildData(const std::string& nameBuild, BuildSave::BuildTypeEnum type) {
    RecordBuild(nameBuild, type);
    Save();
}

// Only updates records; the caller must follow with Save, as QuitSequence and SavaAllBuildData do.
void ArcadeGameController::RecordAllBuilds() {
    engine::GameObject* builds = _buildCont.get();
    if (!builds || !_buildsLoaded) return;  // before the restore the objects still hold the editor's state
    // One write for the lot: each child's own save would rewrite the whole file.
    _holdWrites = true;
    engine::Transform* t = builds->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        // Objects with this tag are not part of the game's state and get no record.
        if (child->CompareTag("EditorOnly")) continue;
        if (auto* saving = child->GetComponent<ISaveBuildData>()) saving->SaveBuildData();
    }
    // Must be cleared before the caller's Save, which would otherwise return without writing
    // anything.
    _holdWrites = false;
}

void ArcadeGameController::SavaAllBuildData() {
    RecordAllBuilds();
    Save();
}

// ----- buildings -----

std::vector<ResursData> ArcadeGameController::PriceOfPlaceFor(std::string_view siteTemplate) const {
    // Finds the place that puts up this site template and hands back a copy of its price, or an
    // empty list if no place names it. LoadBuildData passes it to SavedPrice along with the
    // record.
    if (engine::GameObject* builds = _buildCont.get())
        for (PlaceForBuild* place : builds->GetComponentsInChildren<PlaceForBuild>(true))
            if (place->NameStroika() == siteTemplate) return place->ResursNeed();
    return {};
}

// Looks at direct children only and takes the first exact match; deeper objects are not found.
engine::GameObject* ArcadeGameController::BuildChild(std::string_view name) const {
    engine::GameObject* builds = _buildCont.get();
    if (!builds) return nullptr;
    engine::Transform* t = builds->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == name) return child;
    }
    return nullptr;
}

// "Build_lumber(Clone)" becomes "Build_lumber". The search starts from the front after each cut,
// so repeated suffixes go as well; 7 is the length of the suffix.
std::string ArcadeGameController::StripClone(std::string_view name) {
    std::string s(name);
    for (std::size_t at = s.find("(Clone)"); at != std::string::npos; at = s.find("(Clone)")) s.erase(at, 7);
    return s;
}

// The name comes from the save file and is joined to a resource path, so separators and ".." are
// refused to keep the lookup inside "Arcade/". "Build_lumber" passes; "../x" and an empty name do
// not.
bool ArcadeGameController::IsPlainTemplateName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

// templateName chooses what is created, placedBy where it stands: it is the finished building's
// name, by which the place is found. The two differ for a construction site and are equal for a
// finished building. Returns null after a warning when the name or template is no good.
engine::GameObject* ArcadeGameController::CreateBuilding(std::string_view templateName, std::string_view placedBy) {
    const std::string name = StripClone(templateName);
    if (!IsPlainTemplateName(name)) {
        engine::Log::Warning("ArcadeGameController: the saved building \"" + name + "\" is not a plain name; skipped");
        return nullptr;
    }
    const engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>("Arcade/" + name);
    if (!prefab) {
        engine::Log::Warning("ArcadeGameController: no template \"Arcade/" + name + "\"; the building is skipped");
        return nullptr;
    }
    engine::GameObject* copy =
        engine::Object::Instantiate(prefab.get(), _buildCont ? _buildCont->transform() : nullptr);
    // If no place names the building, these fall back to the origin and no rotation.
    copy->transform()->setPosition(GetPosBuild(std::string(placedBy)));
    copy->transform()->setLocalRotation(GetEulerBuild(std::string(placedBy)));
    return copy;
}

// Goes through the records once. A name that already stands under "builds" is restored in place,
// otherwise the building is created according to its kind. The order of the records matters where
// a place learns its finished name from its own record, since CreateBuilding searches by that
// name.
void ArcadeGameController::LoadBuildData() {
    using Kind = BuildSave::BuildTypeEnum;
    for (const BuildSave& b : *_save.Builds) {
        const std::string name = b.Name.value_or("");
        if (engine::GameObject* child = BuildChild(name)) {
            if (auto* place = child->GetComponent<PlaceForBuild>()) {
                place->SetNameStroika(b.NameStroika.value_or(""));
                place->SetNameCompliteBuild(b.NameBuild.value_or(""));
                place->Restore(b);
            }
            continue;  // stairs and gates read their record themselves
        }
        const FreeAdsBtnDataSave ads = b.FreeAdsBtnData.value_or(FreeAdsBtnDataSave{});
        switch (b.BuildType) {
            case Kind::none:
                CreateBuilding(name, name);
                break;
            case Kind::buildingConstrictor: {
                // A finished site needs no object; its record stays in the list as the evidence
                // BuildIsBuilded looks for.
                if (b.IsBuilded) break;
                const std::string finished = b.NameBuild.value_or("");
                // The site is made from its own template but stands at the place that names the
                // finished building.
                engine::GameObject* site = CreateBuilding(b.NameStroika.value_or(""), finished);
                if (auto* bc = site ? site->GetComponent<BuildingConstruction>() : nullptr)
                    bc->SetData(BuildingConstruction::SavedPrice(b, PriceOfPlaceFor(b.NameStroika.value_or(""))),
                                finished);
                break;
            }
            case Kind::autoResurs:
                if (engine::GameObject* o = CreateBuilding(name, name))
                    if (auto* producer = o->GetComponent<BuildAutoResours>())
                        producer->SetData(b.level, b.InResurs, ads);
                break;
            case Kind::prodaction:
                if (engine::GameObject* o = CreateBuilding(name, name))
                    if (auto* converter = o->GetComponent<ProdactionBuild>())
                        converter->SetData(b.level, b.InResurs, b.OutResurs, ads);
                break;
            case Kind::blackSmit:
                if (engine::GameObject* o = CreateBuilding(name, name))
                    if (auto* smith = o->GetComponent<BlackSmit>())
                        smith->SetData(b.level, b.BlackSmitData.value_or(BlackSmitDataSave{}), ads);
                break;
            // These belong to the scene and are not created from templates, so a record without
            // its object is passed over.
            case Kind::place:
            case Kind::stayerOrGate:
                break;
        }
    }
    // From here on the live objects carry the saved state, so writes may copy them back into the
    // records.
    _buildsLoaded = true;
}

// Only the name asked for is stripped of the clone suffix; the place's own name is compared as it
// stands.
const PlaceForBuild* ArcadeGameController::PlaceBuilding(std::string_view name) const {
    engine::GameObject* builds = _buildCont.get();
    if (!builds) return nullptr;
    const std::string finished = StripClone(name);
    for (const PlaceForBuild* place : builds->GetComponentsInChildren<PlaceForBuild>())
        if (place->NameCompliteBuild() == finished) return place;
    return nullptr;
}

engine::Vector3 ArcadeGameController::GetPosBuild(const std::string& name) const {
    const PlaceForBuild* place = PlaceBuilding(name);
    return place ? place->transform()->position() : engine::Vector3{};
}

engine::Quaternion ArcadeGameController::GetEulerBuild(const std::string& name) const {
    const PlaceForBuild* place = PlaceBuilding(name);
    return place ? place->transform()->localRotation() : engine::Quaternion::identity();
}

// Compares NameBuild, the finished building a record leads to, not the record's own Name. Kind and
// the IsBuilded flag have to agree as well.
bool ArcadeGameController::BuildIsBuilded(const std::string& name, BuildSave::BuildTypeEnum type) const {
    for (const BuildSave& b : *_save.Builds)
        if (b.NameBuild && *b.NameBuild == name && b.BuildType == type && b.IsBuilded) return true;
    return false;
}

// Exact, case-sensitive lookup: "Build_lumber" gives "Place_lumber", and a name outside the table
// gives an empty view. The views point at string literals, so they may be kept.
std::string_view ArcadeGameController::NextPlaceFor(std::string_view complitedName) {
    struct Row {
        std::string_view built, place;
    };
    static constexpr Row kTable[] = {{"Build_seriff", "Place_serif"},
                                     {"Build_Update", "Place_Update"},
                                     {"Build_blcksmth", "Place_blcksmth"},
                                     {"Building_mine", "Place_mine"},
                                     {"Build_lumber", "Place_lumber"}};
    for (const Row& row : kTable)
        if (row.built == complitedName) return row.place;
    return {};
}

void ArcadeGameController::OpenNextBuild(const std::string& complitedName) {
    const std::string_view placeName = NextPlaceFor(complitedName);
    // Most kinds of name may be passed in; one outside the table opens nothing.
    if (placeName.empty()) return;
    if (engine::GameObject* child = BuildChild(placeName))
        if (auto* place = child->GetComponent<PlaceForBuild>()) place->SetCanBuilding(true);
    if (complitedName == "Build_seriff")
        if (ArcadeMainUi* ui = ArcadeMainUi::Instanse.get()) ui->CheckOpenFight();
}

// ----- tools, trader, gates and carts -----

bool ArcadeGameController::HaveTool(BlackSmitDataSave::ToolsTypeEnum tool) const {
    return std::find(_save.ToolsOpen->begin(), _save.ToolsOpen->end(), tool) != _save.ToolsOpen->end();
}

// This is the live list, not a copy, so it shows tools added later.
const engine::io::List<BlackSmitDataSave::ToolsTypeEnum>& ArcadeGameController::GetOpenTools() const {
    return *_save.ToolsOpen;
}

namespace {
// Without a quest controller every quest counts as not done, so nothing that depends on one opens.
bool QuestDone(std::string_view key, bool needRewardTaked) {
    QuestController* quests = QuestController::Instance.get();
    return quests && quests->QuestIsComplited(key, needRewardTaked);
}
}  // namespace

// The trader is due once the "Build_seriff" site is finished, the axe is not yet owned and the
// quest is done with its reward taken.
void ArcadeGameController::CheckCanOpenNewTemporarySeller() {
    using Tool = BlackSmitDataSave::ToolsTypeEnum;
    const bool due = BuildIsBuilded("Build_seriff", BuildSave::BuildTypeEnum::buildingConstrictor) &&
                     !HaveTool(Tool::AXE) && QuestDone("OpenTemplateTraderAxe", true);
    // A trader already saved with a tool is kept, so repeated calls do not replace its offer; Tool
    // NONE counts as no trader.
    if (due && (!_save.TempSeller || _save.TempSeller->Tool == Tool::NONE)) {
        TemporarySeller seller("Place_trader_1", Tool::AXE);
        // The offer comes from data on the place. Without that component the trader is still
        // saved, and LoadTemporarySeller falls back to an empty offer.
        if (engine::GameObject* place = BuildChild("Place_trader_1"))
            if (auto* offer = place->GetComponent<TemporarySellerToolsData>()) seller.SetBlackSmitData(offer->Data);
        _save.TempSeller = std::move(seller);
        Save();
    }
    // Called even when nothing new is due, so a trader saved in an earlier session appears again.
    LoadTemporarySeller();
}

void ArcadeGameController::LoadTemporarySeller() {
    if (!_save.TempSeller || _save.TempSeller->Tool == BlackSmitDataSave::ToolsTypeEnum::NONE) return;
    // Once per scene: every completed quest asks again, and a second trader would stand in the first.
    if (engine::GameObject* built = _lastSeller.get(); built && built->activeSelf()) return;
    engine::GameObject* child = BuildChild(_save.TempSeller->NameBuildOpen.value_or(""));
    auto* place = child ? child->GetComponent<PlaceForBuild>() : nullptr;
    if (!place) return;
    _lastSeller = place->BuildTemporarySeller(_save.TempSeller->GetBlackSmitData().value_or(BlackSmitDataSave{}));
}

void ArcadeGameController::HideTempSeller() {
    if (_lastSeller) StartCoroutine(HideSellerLater());
}

engine::Routine ArcadeGameController::HideSellerLater() {
    co_await engine::WaitForSeconds(0.5f);
    // Checked again because the object may have gone during the wait. A hidden trader no longer
    // counts as standing in LoadTemporarySeller, which can then build another while the save still
    // names one.
    if (engine::GameObject* seller = _lastSeller.get()) seller->SetActive(false);
}

void ArcadeGameController::OpenPick() {
    engine::GameObject* builds = _buildCont.get();
    if (BlackSmit* smith = builds ? builds->GetComponentInChildren<BlackSmit>() : nullptr) smith->OpenPick();
}

// Once the quest is done, with no demand on its reward, the "Temp" object is switched off and the
// passages are left alone. Until then the "State_1" child of each passage found is switched off.
void ArcadeGameController::CheckOpenGateOrSrayrs() {
    if (QuestDone("OpenTemplateTraderAxe", false)) {
        if (engine::GameObject* wall = BuildChild("Temp")) wall->SetActive(false);
        return;
    }
    // Stairs and gates may stand outside "builds"; every active one in the scene is meant.
    for (StayersOrGateBuilding* passage : engine::Object::FindObjectsOfType<StayersOrGateBuilding>())
        if (engine::Transform* first = passage->transform()->Find("State_1")) first->gameObject()->SetActive(false);
}

void ArcadeGameController::ShowOrHideTelejki() {
    if (!QuestController::Instance) return;  // no chain in the scene: the carts stand as placed
    const bool open = QuestDone("OpenTelejki", false);
    // The references were gathered in Start, so carts that were switched off can still be reached
    // and switched on again.
    for (const engine::Ref<FreeResurs>& cart : _resAds)
        if (FreeResurs* c = cart.get()) c->gameObject()->SetActive(open);
}

void ArcadeGameController::ShowTelejki() { StartCoroutine(ShowTelejkiLater()); }

engine::Routine ArcadeGameController::ShowTelejkiLater() {
    co_await engine::WaitForSeconds(0.5f);
    ShowOrHideTelejki();
}

// ----- hero upgrades and campaign links -----

int ArcadeGameController::GetLevelUgrade(UpgrateType type) const {
    // An upgrade without an entry counts as level 1, which adds nothing to the starting capacity.
    for (const HeroUpgradeData& u : *_save.HeroUpgrade)
        if (u.Type == type) return u.Level;
    return 1;
}

// data should be the entry inside _save.HeroUpgrade: the raised level is what GetLevelUgrade
// returns to SetMaxCapacity and what Save writes. That is why the level goes up before the other
// steps.
void ArcadeGameController::HeroUpgradeComplite(HeroUpgradeData& data) {
    data.Level += 1;
    if (data.Type == UpgrateType::Weapon) UpgradeMainLevelHero(data.Level);
    if (HeroControllerArcade* hero = _hc.get()) hero->UpdataParamsHero();
    SetMaxCapacity();
    RefreshHud(true);
    Save();
}

void ArcadeGameController::UpgradeMainLevelHero(int lvl) {
    ::Save& s = saveMainGame;
    // The campaign's reload speed runs from 1 to 2.6; a step past that would break its curve.
    if (s.reloadSpeed < static_cast<float>(lvl)) s.reloadSpeed = std::clamp(s.reloadSpeed + 1.0f, 1.0f, 2.6f);
    if (s.aimSpeedLevel < lvl) s.aimSpeedLevel += 1;
    if (s.heroHealthLevel < lvl) s.heroHealthLevel += 1;
    if (s.heroDamageLevel < lvl) s.heroDamageLevel += 1;
    SaveMain();
}

// Reading the win also uses it up: the flag is cleared and written at once, so a second call, even
// after a restart, returns false.
bool ArcadeGameController::ContractIsWin() {
    const bool won = saveMainGame.winLevelForQuest;
    if (won) {
        saveMainGame.winLevelForQuest = false;
        SaveMain();
    }
    return won;
}

// ----- looks -----

int ArcadeGameController::CurrSkinPers() const { return saveMainGame.currSkinPers - 1; }
// The campaign counts skins and rifles from 1 and callers here count from 0, so a stored 3 is
// returned as 2.
int ArcadeGameController::CurrSkinRiffle() const { return saveMainGame.currSkinRiffle - 1; }
// Faces are stored as given, without that shift.
int ArcadeGameController::CurrFace() const { return saveMainGame.currFace; }
namespace {
// Creates the list when the save has none, so callers get something they can index and grow.
std::vector<bool>& Flags(std::optional<std::vector<bool>>& list) {
    if (!list) list.emplace();
    return *list;
}
// Grows the list as needed: index 4 in a list of two makes it five long, with 2 and 3 false and 4
// true. Negative indexes are ignored.
void Mark(std::optional<std::vector<bool>>& list, int index) {
    if (index < 0) return;
    std::vector<bool>& flags = Flags(list);
    if (static_cast<std::size_t>(index) >= flags.size()) flags.resize(static_cast<std::size_t>(index) + 1);
    flags[static_cast<std::size_t>(index)] = true;
}
/// Opens entry `id` of a campaign list that has been made; a list still empty is left to the
/// campaign's seeding from the flag arrays.
template <class List>
void OpenById(List& list, int id) {
    if (!list) return;
    for (auto& entry : *list)
        if (entry.Id == id) entry.Open = true;
}
}  // namespace

// Hands out the live flags of the campaign save; a change made through them reaches the file with
// the next SaveMain.
std::vector<bool>& ArcadeGameController::OpenSkinPers() { return Flags(saveMainGame.openSkinPers); }
std::vector<bool>& ArcadeGameController::OpenSkinPersThreeSlot() { return Flags(saveMainGame.openSkinPersThreeSlot); }
std::vector<bool>& ArcadeGameController::OpenSkinFace() { return Flags(saveMainGame.openSkinFace); }
std::vector<bool>& ArcadeGameController::OpenSkinRiffle() { return Flags(saveMainGame.openSkinRiffle); }
std::vector<bool>& ArcadeGameController::OpenSkinRiffleThreeSlot() {
    return Flags(saveMainGame.openSkinRiffleThreeSlot);
}

// Opens a skin and puts it on. For val 2, flag 2 is set, the entry with Id 3 is opened and 3 is
// stored as current. The marks come first because SwichSkinPers does the write.
void ArcadeGameController::setSkinPers(int val) {
    Mark(saveMainGame.openSkinPers, val);
    OpenById(saveMainGame.HeroSkinsData, val + 1);
    SwichSkinPers(val);
}

void ArcadeGameController::SwichSkinPers(int val) {
    saveMainGame.currSkinPers = val + 1;
    SaveMain();
    SwichHeroAndSkin();
}

// The first twelve rifles use one flag list and the rest a second one counted from 0: 11 sets flag
// 11 and opens Id 12, while 14 sets flag 2 of the second list and has no Id entry to open.
void ArcadeGameController::setSkinRiffle(int val) {
    if (val < 12) {
        Mark(saveMainGame.openSkinRiffle, val);
        OpenById(saveMainGame.HeroRifflesData, val + 1);
    } else {
        Mark(saveMainGame.openSkinRiffleThreeSlot, val - 12);
    }
    swichSkinRiffle(val);
}

void ArcadeGameController::swichSkinRiffle(int val) {
    saveMainGame.currSkinRiffle = val + 1;
    SaveMain();
    SwichHeroAndSkin();
}

void ArcadeGameController::OpenFace(int val) {
    Mark(saveMainGame.openSkinFace, val);
    // Faces are found by position rather than by Id, hence the range check; Mark has already set
    // the flag either way.
    if (auto& faces = saveMainGame.FaceOpenData; faces && val >= 0 && static_cast<std::size_t>(val) < faces->size())
        (*faces)[static_cast<std::size_t>(val)].Open = true;
    SwichFace(val);
}

// No refresh of the hero follows, since SwichHeroAndSkin does not use the face.
void ArcadeGameController::SwichFace(int val) {
    saveMainGame.currFace = val;
    SaveMain();
}

namespace {
// Gives null both for an index outside the list and for an empty slot, so callers need a single
// check.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}
// The old child is picked before the copy joins the parent, so the two cannot be mixed up. Without
// a prefab nothing changes and the old look stays.
void ReplaceFirstChild(engine::Transform* parent, engine::GameObject* prefab) {
    if (!parent || !prefab) return;
    engine::GameObject* old = parent->childCount() > 0 ? parent->GetChild(0)->gameObject() : nullptr;
    engine::Object::Instantiate(prefab, parent);
    if (old) engine::Object::Destroy(old);
}
}  // namespace

void ArcadeGameController::SwichHeroAndSkin() {
    HeroControllerArcade* hero = _hc.get();
    if (!hero) return;
    // The stored number indexes the lists as it is, without the shift of CurrSkinPers: val 2
    // passed to SwichSkinPers selects entry 3.
    const int skin = saveMainGame.currSkinPers;
    if (engine::GameObject* hat = hero->Hat.get()) {
        engine::Transform* hats = hat->transform()->Find("Hats");
        ReplaceFirstChild(hats, At(allHeroHadMaterial, skin));
    }
    if (engine::Transform* body = hero->transform()->Find("fbi")) {
        // Any renderer: the placeholder body is a plain mesh, a rigged one is skinned.
        auto* mesh = body->gameObject()->GetComponent<engine::Renderer>();
        engine::Texture2D* texture = At(allHeroCloathText, skin);
        if (mesh && texture) {
            std::vector<engine::Material*> materials = mesh->materials();
            // The clothing texture goes on the second material, so a body with fewer than two is
            // left unchanged.
            if (materials.size() > 1 && materials[1]) materials[1]->SetTexture("_MainTex", texture);
        }
    }
    if (engine::GameObject* riffle = hero->Riffle.get())
        ReplaceFirstChild(riffle->transform(), At(allHeroRiffle, saveMainGame.currSkinRiffle));
}

// ----- sound and settings -----

void ArcadeGameController::setMusic() {
    saveMainGame.musucEnable = !saveMainGame.musucEnable;
    SaveMain();
    if (!saveMainGame.musucEnable) {
        engine::AudioListener::setVolume(0);
    } else {
        // The volume is raised first because playMusic copies the listener's volume to the source.
        engine::AudioListener::setVolume(1);
        playMusic();
    }
}

namespace {
// Looks the object up by name while the reference is empty, so music calls also work before Start,
// and keeps the result for next time.
engine::AudioSource* SoundBack(engine::Ref<engine::AudioSource>& kept) {
    if (!kept)
        if (engine::GameObject* music = engine::GameObject::Find("soundBack"))
            kept = music->GetComponent<engine::AudioSource>();
    return kept.get();
}
}  // namespace

void ArcadeGameController::stopMusic() {
    engine::AudioSource* music = SoundBack(backGraundMusic);
    // Paused rather than stopped, so playMusic can go on from the same point.
    if (music && music->isPlaying()) music->Pause();
}

void ArcadeGameController::playMusic() {
    engine::AudioSource* music = SoundBack(backGraundMusic);
    if (!music) return;
    music->volume = engine::AudioListener::volume();
    if (!music->isPlaying()) music->UnPause();
}

void ArcadeGameController::setVibro() {
    saveMainGame.vibroEnable = !saveMainGame.vibroEnable;
    SaveMain();
}

// ----- clicks, ads and exit -----

void ArcadeGameController::StopAllUiClick() { StopAllClickToUi = true; }

// The lock is a flag and not a counter: one call here ends it, however many times StopAllUiClick
// was called.
void ArcadeGameController::StartAllUiClick() {
    StopAllClickToUi = false;
    if (FloatingJoystick* stick = FloatingJoystick::joystikController.get()) stick->CheckJorstikIsHide();
}

// Gives up quietly if the timer is not ready, there is no ads object or the ad does not start; the
// handlers are attached only after a successful start.
void ArcadeGameController::TryShowAdsInterstitial() {
    engine::Log::Info("TryShowAdsInterstitial");
    if (!TimerForAds::IsReadyToShow()) return;
    MaxAdsArcade* ads = _ads ? _ads.get() : MaxAdsArcade::Instance.get();
    if (!ads || !ads->showInterstitialMy("arcade_interstitial")) return;
    engine::Log::Info("TryShowAdsInterstitial show");
    // Drops handlers left from an earlier ad, which would otherwise report a second time.
    _interstitial.Reset();
    // Shared by the three endings, hidden, failed to display and failed to load, so each of them
    // informs the ad timer and sends one event that differs in its result text.
    const auto close = [this](std::string_view result) {
        _interstitial.Reset();
        TimerForAds::showed(true);
        StaticSetting::SendAdsEventInter("video_ads_watch", "arcade_interstitial", result, saveMainGame.currLevel,
                                         saveMainGame.levelCountForAds);
    };
    using platform::AdCallbacks;
    using platform::AdFormat;
    _interstitial.Add(AdFormat::Interstitial, &AdCallbacks::onAdHidden,
                      [close](const std::string&, const platform::AdInfo&) { close("canceled"); });
    _interstitial.Add(
        AdFormat::Interstitial, &AdCallbacks::onAdDisplayFailed,
        [close](const std::string&, const platform::AdError&, const platform::AdInfo&) { close("failedToDisplay"); });
    _interstitial.Add(AdFormat::Interstitial, &AdCallbacks::onAdLoadFailed,
                      [close](const std::string&, const platform::AdError&) { close("loadFailedEvent"); });
    // A click is reported but does not end the ad, so the handlers stay attached for the ending
    // that follows.
    _interstitial.Add(AdFormat::Interstitial, &AdCallbacks::onAdClicked,
                      [this](const std::string&, const platform::AdInfo&) {
                          StaticSetting::SendAdsEventInter("video_ads_watch", "arcade_interstitial", "clicked",
                                                           saveMainGame.currLevel, saveMainGame.levelCountForAds);
                      });
    StaticSetting::SendAdsEvent("video_ads_started", "interstitial", "arcade_interstitial", "start");
}

// The handlers hold a plain pointer to this controller, so they must be gone before it is.
void ArcadeGameController::OnDestroy() { _interstitial.Reset(); }

int ArcadeGameController::ContractSceneIndex(int currLevel) { return StaticSetting::CampaignSceneOfLevel(currLevel); }

// Everything is written before the scene change, so the campaign level starts from the current
// money and settings on disk.
void ArcadeGameController::GoToContract() {
    QuitSequence();
    LoadScreneFade(ContractSceneIndex(saveMainGame.currLevel));
}

void ArcadeGameController::LoadScreneFade(int val) { GameController::LoadScreneFade(val); }

// The strings are the registered names and do not follow a renamed member, so both sides have to
// be kept in step by hand.
void ArcadeGameController::Bind(engine::ClassInfo<ArcadeGameController>& c) {
    c.Field("allHeroHadMaterial", &ArcadeGameController::allHeroHadMaterial);
    c.Field("allHeroRiffle", &ArcadeGameController::allHeroRiffle);
    c.Field("allHeroCloathText", &ArcadeGameController::allHeroCloathText);
    c.Method("StopAllUiClick", &ArcadeGameController::StopAllUiClick);
    c.Method("StartAllUiClick", &ArcadeGameController::StartAllUiClick);
    c.Method("setMusic", &ArcadeGameController::setMusic);
    c.Method("setVibro", &ArcadeGameController::setVibro);
    c.Method("GoToContract", &ArcadeGameController::GoToContract);
    c.Method("TryShowAdsInterstitial", &ArcadeGameController::TryShowAdsInterstitial);
    c.Method("SavaAllBuildData", &ArcadeGameController::SavaAllBuildData);
    c.Method("CheckCanOpenNewTemporarySeller", &ArcadeGameController::CheckCanOpenNewTemporarySeller);
    c.Method("HideTempSeller", &ArcadeGameController::HideTempSeller);
    c.Method("OpenPick", &ArcadeGameController::OpenPick);
    c.Method("ShowTelejki", &ArcadeGameController::ShowTelejki);
}
