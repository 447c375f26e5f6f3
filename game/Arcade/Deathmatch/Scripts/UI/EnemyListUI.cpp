/*
 * Shows each kill as a row that removes itself. AddEnemyName creates the row, fills in both names,
 * rebuilds the layout and starts a separate FadeRow routine, so several rows can be on screen at
 * once, each with its own clock.
 */
#include "game/Arcade/Deathmatch/Scripts/UI/EnemyListUI.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_CLASS(EnemyListUI)

namespace {

std::string Upper(std::string s) {
    // The unsigned char parameter matters: passing a negative char to toupper is undefined
    // behaviour. The conversion goes byte by byte.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return s;
}

void SetChildText(engine::Transform* row, int child, const std::string& value) {
    // A template with fewer children loses that text instead of failing.
    if (row->childCount() <= child) return;
    if (auto* text = row->GetChild(child)->gameObject()->GetComponentInChildren<engine::Text>(true)) text->text = value;
}

}  // namespace

// Null when the transform is not a RectTransform; AddEnemyName then skips the forced rebuild.
void EnemyListUI::Start() { layoutRectTransform = dynamic_cast<engine::RectTransform*>(transform()); }

void EnemyListUI::AddEnemyName(std::string enemyName, std::string killedEnemyName, float displayTime) {
    engine::GameObject* prefab = enemysNamesPrefab.get();
    if (prefab == nullptr) return;
    engine::GameObject* row = engine::Object::Instantiate(prefab, transform());
    if (row == nullptr) return;
    row->SetActive(true);
    SetChildText(row->transform(), 0, Upper(std::move(enemyName)));
    SetChildText(row->transform(), 2, Upper(std::move(killedEnemyName)));
    // Done after the texts are set, so the layout is computed with the final names.
    if (engine::RectTransform* rect = layoutRectTransform.get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    StartCoroutine(FadeRow(row, displayTime));
}

engine::Routine EnemyListUI::FadeRow(engine::Ref<engine::GameObject> row, float displayTime) {
    co_await engine::WaitForSeconds(displayTime);
    float t = 0;
    for (;;) {
        // Resolved again on each pass, because the row may be destroyed while the routine is
        // suspended.
        engine::GameObject* go = row.get();
        if (go == nullptr) co_return;
        t += engine::Time::deltaTime();
        auto* group = go->GetComponent<engine::CanvasGroup>();
        if (t >= 1) {
            if (group != nullptr) group->alpha = 0;
            engine::Object::Destroy(go);
            co_return;
        }
        // Alpha falls linearly with the time since the wait ended: at t = 0.25 it is 0.75.
        if (group != nullptr) group->alpha = 1 - std::min(t / 1.0f, 1.0f);
        co_await engine::NextFrame();
    }
}

void EnemyListUI::Bind(engine::ClassInfo<EnemyListUI>& c) {
    c.Field("enemysNamesPrefab", &EnemyListUI::enemysNamesPrefab);
}
