/*
 * Keeps one arrow object for each roster entry and decides every frame whether it is hidden or
 * placed on the screen edge. A repeating check creates arrows for entries it has not met yet and
 * records them in arrowDict and arrowOrder together; Update then walks arrowOrder and looks each
 * arrow up. Both containers hold raw pointers to the roster's entries as identity, so an entry
 * must stay at its address while this component runs.
 */
#include "game/Arcade/Deathmatch/Scripts/UI/ArrowsUI.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBot.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/GameManager.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::ArrowsUI, "Deathmatch.ArrowsUI")

namespace Deathmatch {

namespace {

void Hide(const ArrowsUI::Arrow& arrow) {
    ArrowsUI::ChangeAlpha(0, arrow.arrowImage.get());
    if (engine::Transform* t = arrow.arrowTrnsfrm.get()) t->gameObject()->SetActive(false);
}

}  // namespace

ArrowsUI::Placement ArrowsUI::PlaceFor(float x, float y, float multiplier) {
    float dy = std::max(std::fabs(y - 0.5f) - 0.5f, 0.0f);
    // Applies above the top edge only: with a multiplier of 2, y = 1.2 counts as 0.4, but y = -0.2
    // stays 0.2.
    if (y > 1) dy *= multiplier;
    const float dx = std::max(std::fabs(x - 0.5f) - 0.5f, 0.0f);
    const float d = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
    return {1 - d, 1 - 0.65f * d};
}

void ArrowsUI::Start() {
    if (transform()->childCount() > 0) canvasTrnsfrm = transform()->GetChild(0);
    mainCamera = engine::Camera::main();
    // The method is found by name, so the string must match the one registered in Bind.
    InvokeRepeating("CheckNewEnemys", 1, 0.1f);
}

void ArrowsUI::CheckNewEnemys() {
    EnemyManager* roster = EnemyManager::Instance.get();
    engine::GameObject* prefab = arrowPrefab.get();
    if (roster == nullptr || prefab == nullptr) return;
    for (const auto& entry : roster->EnemysDataList()) {
        const EnemyManager::EnemyData* d = entry.get();
        // The lookup makes repeated passes harmless: an entry gets a single arrow however often
        // the check runs.
        if (d == nullptr || arrowDict.count(d) != 0) continue;
        engine::GameObject* made = engine::Object::Instantiate(prefab, canvasTrnsfrm.get(), true);
        if (made == nullptr) continue;
        Arrow arrow{made->transform(), made->GetComponent<engine::Image>()};
        // Starts invisible, because the arrow has no valid position until Update places it. The
        // hero's arrow stays this way, since Update skips that entry.
        ChangeAlpha(0, arrow.arrowImage.get());
        arrowDict[d] = arrow;
        arrowOrder.push_back(d);
    }
}

void ArrowsUI::ChangeAlpha(float alpha, engine::Image* image) {
    if (image != nullptr) image->color.a = alpha;
}

void ArrowsUI::Update() {
    GameManager* game = GameManager::Instance.get();
    if (game == nullptr || !game->InGame()) return;
    engine::Camera* cam = engine::Camera::main();
    EnemyManager* roster = EnemyManager::Instance.get();
    if (cam == nullptr || roster == nullptr) return;
    for (const EnemyManager::EnemyData* d : arrowOrder) {
        // Entries live as long as the roster, which outlives the HUD.
        const Arrow& arrow = arrowDict[d];
        if (d->isHero) continue;
        EnemyBot* bot = d->botScript.get();
        engine::Transform* body = d->trnsfrm.get();
        if (d->inReserve || bot == nullptr || body == nullptr || bot->enemyState == EnemyStates::Dead) {
            Hide(arrow);
            continue;
        }
        engine::Vector3 p = body->position();
        // A fixed height makes the arrow follow the bot's place on the ground, whatever the height
        // of its body.
        p.y = 0.1f;
        const engine::Vector3 v = cam->WorldToViewportPoint(p);
        if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) {
            Hide(arrow);
            continue;
        }
        engine::Transform* t = arrow.arrowTrnsfrm.get();
        if (t == nullptr) continue;
        t->gameObject()->SetActive(true);
        // The clamped point sets the position, while PlaceFor below takes the raw one, since the
        // overshoot is what it measures. A bot at (1.3, 0.5) gets an arrow at (1, 0.5) with alpha
        // 0.7.
        const engine::Vector3 clamped{std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f), v.z};
        const engine::Vector3 pixel = cam->ViewportToScreenPoint(clamped);
        t->setPosition({pixel.x, pixel.y, 0});
        const Placement place = PlaceFor(v.x, v.y, verticalDistanceMultiplier);
        ChangeAlpha(place.alpha, arrow.arrowImage.get());
        // The heading about the vertical axis becomes a turn in the screen plane with its sign
        // reversed: a heading of 90 gives -135.
        t->setRotation(engine::Quaternion::Euler(0, 0, -45 - body->eulerAngles().y));
        t->setLocalScale({place.scale, place.scale, place.scale});
    }
}

void ArrowsUI::Bind(engine::ClassInfo<ArrowsUI>& c) {
    c.Field("arrowPrefab", &ArrowsUI::arrowPrefab);
    c.Field("verticalDistanceMultiplier", &ArrowsUI::verticalDistanceMultiplier);
    c.Method("CheckNewEnemys", &ArrowsUI::CheckNewEnemys);
}

}  // namespace Deathmatch
