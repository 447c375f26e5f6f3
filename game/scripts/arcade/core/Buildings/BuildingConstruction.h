#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/scripts/arcade/core/BuildSave.h"
#include "game/scripts/arcade/core/Buildings/ISaveBuildData.h"
#include "game/scripts/arcade/core/ResursData.h"

namespace engine {
class Animator;
class Transform;
class Canvas;
class RectTransform;
}  // namespace engine
class ArcadeGameController;
class ArcadeSetting;
class HeroControllerArcade;
class ResursPartPools;

/// A construction site: the hero pays its price unit by unit from the zone; once nothing is owed
/// the finished building replaces it.
class BuildingConstruction : public engine::Component, public ISaveBuildData {
public:
    std::vector<ResursData> _resursNeed;                  ///< The price still owed.
    engine::Ref<ResursPartPools> _poolResurse;            ///< Piece pools.
    engine::Ref<ArcadeSetting> _setting;                  ///< The tuning (and the piece gate).
    engine::Ref<ArcadeGameController> _gc;                ///< The scene controller.
    engine::Ref<engine::Canvas> _canvas;                  ///< "Canvas_price", the price board.
    engine::Ref<engine::Animator> _animBuild;             ///< The board's animator.
    engine::Ref<engine::RectTransform> _backGroundImage;  ///< The board's background.
    std::string _nameCompliteBuild;                       ///< Finished building template.
    bool _isComplited = false;                            ///< Completed.
    float lastTimeCoinReceived = -1000;                   ///< Game time of the last MoneyCoin unit.

    std::vector<ResursData>& ResursNeed() { return _resursNeed; }
    const std::string& NameCompliteBuild() const { return _nameCompliteBuild; }
    void SetNameCompliteBuild(std::string v) { _nameCompliteBuild = std::move(v); }
    bool IsComplited() const { return _isComplited; }
    void SetIsComplited(bool v) { _isComplited = v; }

    void Awake() override;

    /// Set-up of a new or reloaded site; a site owing nothing completes at once.
    void SetData(const std::vector<ResursData>& resursNeedType, const std::string& nameCompliteBuild);
    /// One payment step from `hero`'s inventory.
    void GetResursToBuild(HeroControllerArcade& hero);
    /// Starts a flying piece of `type` from `start` to `end`; with `spawnLimitCheck` the shared
    /// gate may hold it back.
    void DropFlyResursToBuild(engine::Vector3 start, engine::Vector3 end, ResursTypeEnum type, bool spawnLimitCheck);
    void CheckComplitedBuild();
    void CreateBuildComplite();
    void ShowResursCostUi();
    void SetBackGround();
    void StartAnim();
    void StopAnim();
    static void PlayAnim(engine::GameObject* obj);
    void SaveBuildData() override;
    /// Fills `b` as the site's record (kind buildingConstrictor).
    void FillRecord(BuildSave& b) const;

    /// Shows the rows "Res_price_1".."Res_price_n" of `board` for `price` and hides the other rows.
    static void LayoutBoard(engine::Transform& board, const std::vector<ResursData>& price);
    /// Each row's count and its kind's icon.
    static void DrawBoard(engine::Transform& board, const std::vector<ResursData>& price, const ArcadeSetting* setting);
    /// Fits the board's background to `rows` rows (1..3; others leave it as it is).
    static void FitBackground(engine::RectTransform* bg, size_t rows);
    /// The amount one entry pays in a step: `owed` and `held` of `type`.
    static int PaymentAmount(ResursTypeEnum type, int owed, int held);
    /// Sum still owed.
    int OwedTotal() const { return OwedSum(_resursNeed); }
    /// Sum of the counts of `price` (negatives count as 0), held at the int range.
    static int OwedSum(const std::vector<ResursData>& price);
    /// The price `record` saved. An entry below 0 (an edited or damaged file) is refused with a
    /// warning naming the record and owes what `own` asks for that kind instead, so nothing is
    /// built for nothing; a kind `own` does not ask for is left out.
    static std::vector<ResursData> SavedPrice(const BuildSave& record, const std::vector<ResursData>& own);
    /// Pieces of this site still flying.
    int PiecesInFlight() const { return _piecesInFlight; }

    static void Bind(engine::ClassInfo<BuildingConstruction>& c);

private:
    int _piecesInFlight = 0;
};
