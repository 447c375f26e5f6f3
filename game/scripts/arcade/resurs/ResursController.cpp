/*
 * Runs the life of one resource node, from full through worn stages to empty and back. A swing
 * enters at ExtractOne, which plays the feedback and passes the damage to HitResurs; a used-up
 * unit throws out its pieces and updates the mesh, and the last one starts the regrowth coroutine.
 * Two counters, the units left and the damage left on the current unit, carry the state between
 * hits. Start must run first, because it fills both counters and finds the child objects.
 */
#include "game/scripts/arcade/resurs/ResursController.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshFilter.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Pools/EffectPools.h"
#include "game/scripts/arcade/core/Pools/InstancedProgressBar.h"
#include "game/scripts/arcade/core/Pools/ResursPartPools.h"
#include "game/scripts/arcade/resurs/GizmoDropPoint.h"
#include "game/scripts/arcade/resurs/ResursPart.h"

ENGINE_REGISTER_CLASS(ResursController)

void ResursController::Start() {
    _gc = ArcadeGameController::Instance;
    _setting = ArcadeSetting::Instanse;
    _effectPool = EffectPools::instance;
    _poolResurs = ResursPartPools::Instance;
    _anim = gameObject()->GetComponent<engine::Animation>();
    if (engine::Transform* progress = transform()->Find("Progress")) {
        _progressBar = progress->gameObject();
        _bar = progress->gameObject()->GetComponentInChildren<InstancedProgressBar>();
        // The bar is zeroed while its object is still active, then hidden until the node runs
        // empty.
        if (_bar) _bar->SetValue(0);
        progress->gameObject()->SetActive(false);
    }
    // The working counters are copies, so the configured values stay intact and serve again for
    // each reset.
    _countResursInner = _countResurs;
    _hitToDropInner = _hitToDrop;
    if (engine::Transform* drop = transform()->Find("dropPoint"))
        _gizmoDrop = drop->gameObject()->GetComponent<GizmoDropPoint>();
    if (engine::Transform* mesh = transform()->Find("Resourse/s_1"))
        _stepMesh = mesh->gameObject()->GetComponent<engine::MeshFilter>();
    _colliderMove = gameObject()->GetComponent<engine::CapsuleCollider>();
}

void ResursController::ExtractOne(int dam) {
    // The count stays at 0 until Restore ends, so swings during regrowth have no effect, not even
    // the animation.
    if (_countResursInner <= 0) return;
    if (engine::Animation* anim = _anim.get()) anim->Play("Mining");
    if (EffectPools* effects = _effectPool.get())
        effects->PlayEffectResurs(_resursType, transform()->position() + engine::Vector3{0, 1, 0});
    HitResurs(dam);
}

void ResursController::HitResurs(int dam) {
    // With _hitToDrop 3 and dam 2 the points go 3, 1, -1, so the second hit frees the unit and the
    // next one starts at 3 again.
    _hitToDropInner -= dam;
    if (_hitToDropInner > 0) return;
    // Damage past the unit's last point is lost: one hit takes at most one unit.
    _countResursInner -= 1;
    _hitToDropInner = _hitToDrop;
    for (int i = 0; i < _countPartInOne; ++i) DropResurs();
    SwichMeshData();
    if (_countResursInner <= 0) StartRestoreResurs();
}

void ResursController::DropResurs() {
    ResursPartPools* pools = _poolResurs.get();
    engine::GameObject* piece = pools ? pools->GetPoolPart(_resursType) : nullptr;
    if (!piece) return;
    piece->transform()->setPosition(transform()->position() + engine::Vector3{0, 1, 0});
    // The random point lies in a circle of radius 1 and is scaled on the ground plane: (0.5,
    // -0.25) with radius 4 lands 2 units along x and -1 along z from the centre. Without a
    // "dropPoint" child the node itself is the centre.
    const engine::Vector2 u = engine::Random::insideUnitCircle();
    const float radius = _gizmoDrop ? _gizmoDrop->RaduisDrop : 4.0f;
    const engine::Vector3 drop = _gizmoDrop ? _gizmoDrop->transform()->position() : transform()->position();
    auto* part = piece->AddComponent<ResursPart>();
    // Activated before SetPos, which needs the settings that ResursPart::Awake looks up; without
    // them the piece would skip its jump and land at once.
    piece->SetActive(true);
    part->SetPos(drop.x + u.x * radius, drop.y, drop.z + u.y * radius, _resursType);
}

// Turns the share left into a truncated percentage and picks a band of twenty. For a node of 5
// units, 5 left gives 100 and stage 0, 4 gives 80 and stage 1, 3 gives 2, 2 gives 3, 1 gives 4,
// and 0 gives 5. A node configured with no units counts as empty.
int ResursController::StageFor(int left, int full) {
    if (full <= 0) return 5;
    const int p = static_cast<int>(static_cast<float>(left) / static_cast<float>(full) * 100.0f);
    if (p >= 61 && p <= 80) return 1;
    if (p >= 41 && p <= 60) return 2;
    if (p >= 21 && p <= 40) return 3;
    if (p >= 1 && p <= 20) return 4;
    if (p == 0) return 5;
    return 0;
}

void ResursController::SwichMeshData() {
    // A stage without a mesh in the list keeps the previous mesh, but the collider below still
    // follows the stage.
    const int stage = StageFor(_countResursInner, _countResurs);
    if (engine::MeshFilter* shown = _stepMesh.get())
        if (stage < static_cast<int>(_meshes.size()) && _meshes[static_cast<std::size_t>(stage)])
            shown->sharedMesh = _meshes[static_cast<std::size_t>(stage)]->sharedMesh;
    // An empty node lets the hero walk through it.
    if (engine::CapsuleCollider* body = _colliderMove.get()) body->setEnabled(stage != 5);
}

void ResursController::StartRestoreResurs() {
    if (engine::GameObject* bar = _progressBar.get()) bar->SetActive(true);
    _timeToRestoreInner = 0;
    // A second loop would add to the same timer and make the node regrow too fast, so an earlier
    // one is stopped first.
    if (_restoreCor) StopCoroutine(_restoreCor);
    _restoreCor = StartCoroutine(Restore());
}

engine::Routine ResursController::Restore() {
    while (_timeToRestoreInner <= _timeToRestore) {
        _timeToRestoreInner += engine::Time::deltaTime();
        // The bar shows the fraction passed: 5 of 10 seconds gives 0.5.
        if (InstancedProgressBar* bar = _bar.get()) bar->SetValue(_timeToRestoreInner / _timeToRestore);
        co_await engine::NextFrame();
    }
    if (InstancedProgressBar* bar = _bar.get()) bar->SetValue(0);
    if (engine::GameObject* bar = _progressBar.get()) bar->SetActive(false);
    // The units are refilled before SwichMeshData, which reads them to choose the full mesh and to
    // switch the blocking collider back on.
    _countResursInner = _countResurs;
    if (engine::Animation* anim = _anim.get()) anim->Play("Grow");
    SwichMeshData();
}

// Exposes the tuning values only; the working counters and the references are set up in Start.
void ResursController::Bind(engine::ClassInfo<ResursController>& c) {
    c.Field("_resursType", &ResursController::_resursType);
    c.Field("_needToolToExtract", &ResursController::_needToolToExtract);
    c.Field("_countPartInOne", &ResursController::_countPartInOne);
    c.Field("_distToHit", &ResursController::_distToHit);
    c.Field("_countResurs", &ResursController::_countResurs);
    c.Field("_hitToDrop", &ResursController::_hitToDrop);
    c.Field("_timeToRestore", &ResursController::_timeToRestore);
    c.Field("_meshes", &ResursController::_meshes);
    c.Method("ExtractOne", &ResursController::ExtractOne);
}
