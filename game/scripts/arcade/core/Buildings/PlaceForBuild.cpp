/*
 * Turns an open building place into a construction site, or creates a temporary trader there, and
 * converts places and sites to save records. Update waits for _canBuilding, then runs BuildStroika
 * once; that call creates the site, hands it the price and the finished building's name, and asks
 * the controller to save both objects. Restore brings back the two flags that decide whether
 * Update builds again.
 */
#include "game/scripts/arcade/core/Buildings/PlaceForBuild.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/content/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Numbers.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/Buildings/BuildingConstruction.h"
#include "game/scripts/arcade/core/Sellers/BlackSmit.h"

ENGINE_REGISTER_CLASS(PlaceForBuild)

namespace {
// Returns null for a refused name or a missing template, so callers must check. The name is tested
// before it is joined to the resource path. The new object takes the place's position, rotation
// and parent, which makes it a sibling of the place.
engine::GameObject* CreateAt(const std::string& templateName, const engine::Transform& at) {
    if (!ArcadeGameController::IsPlainTemplateName(templateName)) return nullptr;
    const engine::Ref<engine::GameObject> prefab =
        engine::Resources::Load<engine::GameObject>("Arcade/" + templateName);
    if (!prefab) {
        engine::Log::Warning("PlaceForBuild: no template \"Arcade/" + templateName + "\"");
        return nullptr;
    }
    return engine::Object::Instantiate(prefab.get(), at.position(), at.rotation(), at.parent());
}
}  // namespace

void PlaceForBuild::Update() {
    if (!_canBuilding || _isBuilded) return;
    // Raised before BuildStroika because that call saves the place: FillRecord copies this flag,
    // and the next Update must not build a second site.
    _isBuilded = true;
    BuildStroika();
}

// Keeps one entry per kind when prices are set repeatedly: with wood 5 in the list, setting wood
// to 3 changes that entry, while setting rock to 2 appends a new one.
void PlaceForBuild::SetPrice(int val, ResursTypeEnum type) {
    for (ResursData& r : _resursNeed)
        if (r.ResursType == type) {
            r.Count = val;
            return;
        }
    _resursNeed.emplace_back(val, type);
}

engine::GameObject* PlaceForBuild::BuildStroika() {
    engine::GameObject* site = CreateAt(_nameStroika, *transform());
    if (site) {
        if (auto* bc = site->GetComponent<BuildingConstruction>()) bc->SetData(_resursNeed, _nameCompliteBuild);
        PlayAnim(site);
    }
    SaveBuildData();
    if (site && ArcadeGameController::Instance)
        ArcadeGameController::Instance->SaveBuildData(site->name(), BuildSave::BuildTypeEnum::buildingConstrictor);
    return site;
}

engine::GameObject* PlaceForBuild::BuildTemporarySeller(BlackSmitDataSave bsData) {
    engine::GameObject* seller = CreateAt(_nameCompliteBuild, *transform());
    if (!seller) return nullptr;
    if (auto* trader = seller->GetComponent<TemporarySellerBuild>()) trader->SetData(bsData);
    PlayAnim(seller);
    return seller;
}

void PlaceForBuild::PlayAnim(engine::GameObject* obj) {
    if (!obj) return;
    for (int i = 0; i < obj->transform()->childCount(); ++i) {
        engine::Transform* child = obj->transform()->GetChild(i);
        // Only the first direct child named "Build" counts; the search ends there even if it has
        // no animator.
        if (child->name() != "Build") continue;
        if (auto* anim = child->gameObject()->GetComponent<engine::Animator>()) anim->Play("play");
        return;
    }
}

void PlaceForBuild::SaveBuildData() {
    if (ArcadeGameController::Instance)
        ArcadeGameController::Instance->SaveBuildData(gameObject()->name(), BuildSave::BuildTypeEnum::place);
}

namespace {
engine::io::List<ResursDataSave> ToSave(const std::vector<ResursData>& list) {
    engine::io::List<ResursDataSave> out;
    for (const ResursData& r : list) out.emplace_back(r.ResursType, r.Count);
    return out;
}
}  // namespace

void PlaceForBuild::FillRecord(BuildSave& b) const {
    b.Name = gameObject()->name();
    b.CanBuild = _canBuilding;
    b.IsBuilded = _isBuilded;
    b.NameStroika = _nameStroika;
    b.NameBuild = _nameCompliteBuild;
    b.ResursNeed = ToSave(_resursNeed);
    b.BuildType = BuildSave::BuildTypeEnum::place;
}

void PlaceForBuild::Restore(const BuildSave& b) {
    _canBuilding = b.CanBuild;
    _isBuilded = b.IsBuilded;
    // Merged by kind through SetPrice, so a kind absent from the saved price keeps the count it
    // already has here.
    for (const ResursData& r : BuildingConstruction::SavedPrice(b, _resursNeed)) SetPrice(r.Count, r.ResursType);
}

void BuildingConstruction::FillRecord(BuildSave& b) const {
    b.Name = gameObject()->name();
    // A site's record carries its own object name both as Name and as NameStroika, unlike a place,
    // whose NameStroika is the template it will create.
    b.NameStroika = gameObject()->name();
    b.IsBuilded = _isComplited;
    b.NameBuild = _nameCompliteBuild;
    b.ResursNeed = ToSave(_resursNeed);
    b.Rotation = engine::FormatVector(transform()->localEulerAngles());
    b.Position = engine::FormatVector(transform()->position());
    b.BuildType = BuildSave::BuildTypeEnum::buildingConstrictor;
}

void PlaceForBuild::Bind(engine::ClassInfo<PlaceForBuild>& c) {
    c.Field("_canBuilding", &PlaceForBuild::_canBuilding);
    c.Field("_nameStroika", &PlaceForBuild::_nameStroika);
    c.Field("_nameCompliteBuild", &PlaceForBuild::_nameCompliteBuild);
    c.Field("_resursNeed", &PlaceForBuild::_resursNeed);
    c.Field("_isBuilded", &PlaceForBuild::_isBuilded);
    c.Method("SaveBuildData", &PlaceForBuild::SaveBuildData);
}
