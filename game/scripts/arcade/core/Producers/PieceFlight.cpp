/*
 * Animates resources and tools flying between places. Fly is the common path of both pooled
 * variants: it passes the gate, borrows a piece, starts the jump and hands the piece back on
 * landing. FlyToolToHero uses no pool and makes and destroys its own copy. Nothing here changes
 * resource counts itself, though `then` lets a caller act on the landing.
 */
#include "game/scripts/arcade/core/Producers/PieceFlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Pools/ResursPartPools.h"
#include "game/scripts/arcade/core/Pools/SoundControllerArcade.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"

namespace {
void PlayCollect() {
    if (SoundControllerArcade* s = SoundControllerArcade::Sound.get())
        s->playSound("sound/Arcade_sounds/Collect", 1, 0, nullptr);
}

template <class Target>
bool Fly(ResursTypeEnum kind, engine::Vector3 start, Target&& target, std::function<void()> then) {
    ArcadeSetting* setting = ArcadeSetting::Instanse.get();
    ResursPartPools* pools = ResursPartPools::Instance.get();
    // The gate is asked before a piece is taken, so a refused call keeps nothing from the pool;
    // `then` does not run in that case.
    if (!setting || !pools || !setting->CanRespawnNewPart()) return false;
    engine::GameObject* piece = pools->GetPoolPart(kind);
    if (!piece) return false;
    // Placed before it is activated, so the piece does not show for a moment where it was last
    // left.
    piece->transform()->setPosition(start);
    piece->SetActive(true);
    const engine::Ref<engine::GameObject> pieceRef(piece);
    const engine::Ref<ResursPartPools> poolRef(pools);
    setting->MyDoJump(*piece, target, [pieceRef, poolRef, kind, then = std::move(then)] {
        PlayCollect();
        // The jump ends later, so both refs are tested again; `then` runs even if the piece or the
        // pool is gone by that time.
        if (ResursPartPools* p = poolRef.get(); p && pieceRef) p->SetToPool(kind, *pieceRef.get());
        if (then) then();
    });
    return true;
}
}  // namespace

bool FlyGatedPieceTo(ResursTypeEnum kind, engine::Vector3 start, engine::Transform& target,
                     std::function<void()> then) {
    return Fly(kind, start, target, std::move(then));
}

bool JumpGatedPieceTo(ResursTypeEnum kind, engine::Vector3 start, engine::Vector3 end, std::function<void()> then) {
    return Fly(kind, start, end, std::move(then));
}

bool FlyToolToHero(const engine::GameObject* prefab, engine::Transform& from) {
    ArcadeSetting* setting = ArcadeSetting::Instanse.get();
    HeroControllerArcade* hero = HeroControllerArcade::instance.get();
    if (!prefab || !setting || !hero) return false;
    engine::Transform* target = hero->InOutPointResurs ? hero->InOutPointResurs->transform() : hero->transform();
    engine::GameObject* tool = engine::Object::Instantiate(prefab, &from);
    // Left under `from`, the copy would move and hide together with that object during the flight.
    tool->transform()->SetParent(hero->transform()->parent(), true);
    const engine::Ref<engine::GameObject> toolRef(tool);
    setting->MyDoJump(*tool, *target, [toolRef] {
        PlayCollect();
        if (toolRef) engine::Object::Destroy(toolRef.get());
    });
    return true;
}
