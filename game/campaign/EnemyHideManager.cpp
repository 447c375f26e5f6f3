#include "game/campaign/EnemyHideManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/campaign/GameController.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(EnemyHideManager)

namespace {
constexpr float kKeyStep = 0.0001f;  // keeps the keys of one frame's objects apart, in queue order
constexpr float kFallDepth = 10;     // metres a Fall removal sinks
constexpr float kShrunkScale = 0.00001f;
}  // namespace

void EnemyHideManager::Start() {
    EntitiesLocator::Instance()->enemyHideManager = this;
    gameController = GameController::gameController;
}

bool EnemyHideManager::CanAdd() const {
    GameController* gc = gameController ? gameController.get() : GameController::gameController.get();
    if (gc == nullptr) return true;
    // The death that completes the level has already been counted when its objects are offered.
    return gc->CountEnemy() >= gc->CountKillEnemy() + (gc->TargetDead() ? 1 : 0);
}

void EnemyHideManager::AddObject(engine::GameObject* obj) {
    if (obj == nullptr || !CanAdd()) return;
    if (std::any_of(hideObjects.begin(), hideObjects.end(), [obj](const auto& entry) { return entry.second == obj; }))
        return;
    float key = engine::Time::time() + kKeyStep * static_cast<float>(hideObjects.size());
    while (hideObjects.contains(key)) {
        const float raised = key + kKeyStep;
        // Late in a long level a step of 0.0001 is below one float step; move to the next float instead.
        key = raised > key ? raised : std::nextafter(key, std::numeric_limits<float>::infinity());
    }
    hideObjects.emplace(key, obj);
}

void EnemyHideManager::Update() {
    if (hideEnemyType == HideEnemyTypes::None || hideObjects.empty()) return;
    const auto first = hideObjects.begin();  // keys grow with queue time: the first is the earliest due
    if (first->first + hideTimeOut > engine::Time::time()) return;
    engine::Ref<engine::GameObject> obj = first->second;
    hideObjects.erase(first);
    if (obj) StartHide(obj.get());  // one destroyed elsewhere just leaves the queue
}

void EnemyHideManager::StartHide(engine::GameObject* obj) {
    for (engine::Rigidbody* body : obj->GetComponentsInChildren<engine::Rigidbody>(true)) body->setIsKinematic(true);
    engine::Transform* t = obj->transform();
    if (hideEnemyType == HideEnemyTypes::Fall) {
        engine::Ref<engine::GameObject> target = obj;
        engine::Tweens::Move(t, t->position() - engine::Vector3(0, kFallDepth, 0), hideTime)->OnComplete([target] {
            if (target) engine::Object::Destroy(target.get());
        });
        return;
    }
    // Scale: shrink about the middle of what is seen (or hit), not about the feet.
    engine::Transform* shrinking = t;
    bool found = false;
    engine::Vector3 centre;
    if (obj->GetComponent<Human>() != nullptr) {
        if (auto* mesh = obj->GetComponentInChildren<engine::SkinnedMeshRenderer>()) {
            centre = mesh->bounds().center;
            found = true;
        }
    } else if (auto* collider = obj->GetComponentInChildren<engine::Collider>()) {
        centre = collider->bounds().center;
        found = true;
    }
    if (found) {
        engine::GameObject* pivot = t->parent() ? engine::GameObject::Create(kPivotName, t->parent())
                                                : engine::GameObject::Create(kPivotName, obj->scene());
        pivot->transform()->setPosition(centre);
        t->SetParent(pivot->transform(), true);
        shrinking = pivot->transform();
    }
    engine::Ref<engine::GameObject> target = shrinking->gameObject();
    engine::Tweens::Scale(shrinking, kShrunkScale, hideTime)->OnComplete([target] {
        if (target) engine::Object::Destroy(target.get());
    });
}

void EnemyHideManager::Bind(engine::ClassInfo<EnemyHideManager>& c) {
    c.Field("hideEnemyType", &EnemyHideManager::hideEnemyType);
    c.Field("hideTimeOut", &EnemyHideManager::hideTimeOut);
    c.Field("hideTime", &EnemyHideManager::hideTime);
}
