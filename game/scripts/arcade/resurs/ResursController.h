#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"
#include "game/scripts/arcade/hero/ToolsType.h"

namespace engine {
class Animation;
class CapsuleCollider;
class GameObject;
class MeshFilter;
}  // namespace engine
class ArcadeGameController;
class ArcadeSetting;
class EffectPools;
class GizmoDropPoint;
class InstancedProgressBar;
class ResursPartPools;

/// A tree or rock: the hero's swings take damage points off its current unit; each unit drops
/// pieces into its drop area; an empty node regrows after _timeToRestore seconds.
class ResursController : public engine::Component {
public:
    /// The arcade's resource kinds (shared at namespace scope with the save records).
    using ResursTypeEnum = ::ResursTypeEnum;

    ResursTypeEnum _resursType = ResursTypeEnum::none;                       ///< Kind of the units.
    ToolsType::ToolsTypes _needToolToExtract = ToolsType::ToolsTypes::none;  ///< Tool needed.
    int _countPartInOne = 1;                                                 ///< Pieces dropped per unit.
    float _distToHit = 3;                                  ///< The hero works the node while nearer than this, units.
    int _countResurs = 5;                                  ///< Units of a full node.
    int _hitToDrop = 3;                                    ///< Damage points per unit.
    float _timeToRestore = 10;                             ///< Regrowth time, seconds.
    engine::Ref<engine::GameObject> _progressBar;          ///< "Progress", the regrowth bar.
    engine::Ref<InstancedProgressBar> _bar;                ///< The bar below "Progress".
    int _countResursInner = 0;                             ///< Units left.
    int _hitToDropInner = 0;                               ///< Damage points left on the current unit.
    float _timeToRestoreInner = 0;                         ///< Regrowth time passed.
    engine::Ref<engine::Animation> _anim;                  ///< Plays "Mining" and "Grow".
    engine::Coroutine _restoreCor;                         ///< The regrowth.
    engine::Ref<EffectPools> _effectPool;                  ///< Hit effects.
    engine::Ref<ResursPartPools> _poolResurs;              ///< Piece pools.
    engine::Ref<GizmoDropPoint> _gizmoDrop;                ///< The drop area ("dropPoint").
    std::vector<engine::Ref<engine::MeshFilter>> _meshes;  ///< Stage meshes, 0 full to 5 empty.
    engine::Ref<engine::MeshFilter> _stepMesh;             ///< The shown mesh ("Resourse"/"s_1").
    engine::Ref<engine::CapsuleCollider> _colliderMove;    ///< The body that blocks the hero.
    engine::Ref<ArcadeGameController> _gc;                 ///< The scene controller.
    engine::Ref<ArcadeSetting> _setting;                   ///< The tuning.

    void Start() override;

    float DistToHit() const { return _distToHit; }
    ToolsType::ToolsTypes NeedToolToExtract() const { return _needToolToExtract; }
    int CountResursInner() const { return _countResursInner; }

    /// One tool hit of `dam` damage points.
    void ExtractOne(int dam);
    /// The stage mesh index (0 full .. 5 empty) for `left` of `full` units.
    static int StageFor(int left, int full);

    static void Bind(engine::ClassInfo<ResursController>& c);

private:
    void HitResurs(int dam);
    void DropResurs();
    void SwichMeshData();
    void StartRestoreResurs();
    engine::Routine Restore();
};
