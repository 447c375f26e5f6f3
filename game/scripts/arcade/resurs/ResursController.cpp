#include "game/scripts/arcade/resurs/ResursController.h"

#include "engine/render/MeshFilter.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Pools/EffectPools.h"
#include "game/scripts/arcade/core/Pools/InstancedProgressBar.h"
#include "game/scripts/arcade/core/Pools/ResursPartPools.h"
#include "game/scripts/arcade/resurs/GizmoDropPoint.h"

ENGINE_REGISTER_CLASS(ResursController)

void ResursController::Start() {
    _gc = ArcadeGameController::Instance;
    _setting = ArcadeSetting::Instanse;
    _effectPool = EffectPools::instance;
    _poolResurs = ResursPartPools::Instance;
    _countResursInner = _countResurs;
    _hitToDropInner = _hitToDrop;
}

void ResursController::ExtractOne(int dam) { (void)dam; }

int ResursController::StageFor(int left, int full) {
    (void)left;
    (void)full;
    return 0;
}

void ResursController::Bind(engine::ClassInfo<ResursController>& c) {
    c.Field("_resursType", &ResursController::_resursType);
    c.Field("_needToolToExtract", &ResursController::_needToolToExtract);
    c.Field("_countPartInOne", &ResursController::_countPartInOne);
    c.Field("_distToHit", &ResursController::_distToHit);
    c.Field("_countResurs", &ResursController::_countResurs);
    c.Field("_hitToDrop", &ResursController::_hitToDrop);
    c.Field("_timeToRestore", &ResursController::_timeToRestore);
    c.Field("_meshes", &ResursController::_meshes);
}
