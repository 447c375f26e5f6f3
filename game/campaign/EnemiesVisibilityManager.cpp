/*
 * Decides by sight rays whether each actor's health bar shows. Init fixes the camera and layer
 * mask, then tests every actor once; Update afterwards tests them in turn. Both go through
 * CheckVisibility, which reads the shown-once record that its callers write, so Init must run
 * before the updates can do anything.
 */
#include "game/campaign/EnemiesVisibilityManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/newEnemy/IEnemiesVisibility.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(EnemiesVisibilityManager)

namespace {
constexpr float kRayStartOffset = 10;  // rays start this far out from the camera, past the hero's rifle
constexpr float kHeadTowardCamera = 0.5f;
}  // namespace

// True when something solid lies between a point 10 m out from the camera and `target`.
bool EnemiesVisibilityManager::Blocked(engine::Vector3 target) const {
    const engine::Vector3 eye = camera->position();
    const engine::Vector3 start = eye + (target - eye).normalized() * kRayStartOffset;
    return engine::Physics::Raycast(start, target - eye, engine::Vector3::Distance(start, target), layerMask,
                                    engine::QueryTriggerInteraction::Ignore);
}

void EnemiesVisibilityManager::Init(const std::vector<engine::Ref<IEnemiesVisibility>>& actors) {
    all = actors;
    const CameraControll* rig = EntitiesLocator::Instance()->cameraControll.get();
    engine::Camera* cam = rig != nullptr && rig->_camMain ? rig->_camMain.get() : engine::Camera::main();
    camera = cam != nullptr ? cam->transform() : nullptr;
    layerMask = ~static_cast<std::int32_t>(engine::LayerMask::GetMask("Human", "ForNotBULLET", "UI"));
    isShownOnceDict.clear();
    // Needs the camera and mask set above. Passing false ignores any earlier showing, so a bar
    // starts visible only if bar and head are both in sight.
    for (const engine::Ref<IEnemiesVisibility>& actor : all)
        if (actor) isShownOnceDict[actor.get()] = CheckVisibility(*actor, false);
    currentIndex = 0;
}

bool EnemiesVisibilityManager::CheckVisibility(IEnemiesVisibility& h, bool shownOnceCheck) {
    // This return and the next leave the bar as it is: a dead actor's bar is not hidden here.
    if (h.IsDeadF() || !camera) return false;
    engine::GameObject* bar = h.GetHealthBar();
    if (bar == nullptr) return false;
    bool shownOnce = false;
    if (shownOnceCheck)
        if (const auto it = isShownOnceDict.find(&h); it != isShownOnceDict.end()) shownOnce = it->second;

    const bool barFree = !Blocked(bar->transform()->position());
    // The head decides only a first showing, or keeps a bar that was shown once when the bar is hidden.
    bool headFree = false;
    // The head ray is cast only when it can change the result: bar in sight but never shown, where
    // both are needed, or bar blocked but shown before, where the head alone keeps it. In the
    // other two cases the bar ray settles it.
    if (barFree != shownOnce) {
        if (const engine::Collider* head = h.GetHead()) {
            const engine::Vector3 centre = head->bounds().center;
            // Moves the tested point half a unit from the head's centre toward the camera, so the
            // ray stops short of the centre.
            const engine::Vector3 toward = (camera->position() - centre).normalized() * kHeadTowardCamera;
            headFree = !Blocked(centre + toward);
        }
    }
    const bool visible = shownOnce ? barFree || headFree : barFree && headFree;
    h.SetBarActive(visible, shownOnceCheck);
    return visible;
}

void EnemiesVisibilityManager::Update() {
    // With 10 actors each is tested once in 20 frames. The empty check also protects the modulo
    // below from a zero divisor.
    if (engine::Time::frameCount() % 2 != 0 || all.empty()) return;
    if (currentIndex >= static_cast<int>(all.size())) currentIndex = 0;
    if (IEnemiesVisibility* actor = all[static_cast<std::size_t>(currentIndex)].get()) {
        const bool visible = CheckVisibility(*actor, true);
        // Adds a false entry if the actor has none. Once true it stays true until Init clears the
        // map, even while the bar is hidden.
        bool& shown = isShownOnceDict[actor];
        shown = shown || visible;
    }
    // Advances past an empty reference too, so a vanished actor cannot stall the rotation.
    currentIndex = (currentIndex + 1) % static_cast<int>(all.size());
}

void EnemiesVisibilityManager::Bind(engine::ClassInfo<EnemiesVisibilityManager>&) {}
