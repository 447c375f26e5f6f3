#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/scripts/arcade/core/BlackSmitDataSave.h"
#include "game/scripts/arcade/core/BuildSave.h"
#include "game/scripts/arcade/core/Buildings/ISaveBuildData.h"
#include "game/scripts/arcade/core/ResursData.h"

/// A building place under "builds": once open it turns into a construction site (the place
/// stays); it also creates the temporary tool trader.
class PlaceForBuild : public engine::Component, public ISaveBuildData {
public:
    bool _canBuilding = false;            ///< Open for building (editor, save or the unlock chain).
    std::string _nameStroika;             ///< Site template, loaded as "Arcade/" + name.
    std::string _nameCompliteBuild;       ///< Finished building (or trader) template.
    std::vector<ResursData> _resursNeed;  ///< The price, one entry per kind.
    bool _isBuilded = false;              ///< The site has been created.

    bool CanBuilding() const { return _canBuilding; }
    void SetCanBuilding(bool v) { _canBuilding = v; }
    const std::string& NameStroika() const { return _nameStroika; }
    void SetNameStroika(std::string v) { _nameStroika = std::move(v); }
    const std::string& NameCompliteBuild() const { return _nameCompliteBuild; }
    void SetNameCompliteBuild(std::string v) { _nameCompliteBuild = std::move(v); }
    std::vector<ResursData>& ResursNeed() { return _resursNeed; }
    bool IsBuilded() const { return _isBuilded; }
    void SetIsBuilded(bool v) { _isBuilded = v; }

    /// Opens into a site once _canBuilding is set.
    void Update() override;

    /// Sets the first price entry of `type` to `val`, or appends one.
    void SetPrice(int val, ResursTypeEnum type);
    /// Creates the construction site and records both objects; returns the site.
    engine::GameObject* BuildStroika();
    /// Creates the temporary trader with `bsData`; returns it.
    engine::GameObject* BuildTemporarySeller(BlackSmitDataSave bsData);
    /// Plays "play" on the animator of `obj`'s direct child "Build", when there is one.
    static void PlayAnim(engine::GameObject* obj);
    void SaveBuildData() override;

    /// Fills `b` as the place's record (kind place).
    void FillRecord(BuildSave& b) const;
    /// Restores the flags and the saved price entries from the place's record `b`.
    void Restore(const BuildSave& b);

    static void Bind(engine::ClassInfo<PlaceForBuild>& c);
};
