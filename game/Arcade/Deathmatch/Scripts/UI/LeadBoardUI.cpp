/*
 * Rewrites the ranking rows from the roster each time UpdateLeadersBoard is called; MainUI does so
 * after passing on a kill. Start hides the rows, so a place stays empty until a fighter with kills
 * takes it.
 */
#include "game/Arcade/Deathmatch/Scripts/UI/LeadBoardUI.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"

ENGINE_REGISTER_CLASS(LeadBoardUI)

namespace {

// A negative grandChild means the text sits on the child itself. Null comes back when the row
// lacks the child or the text, and the caller then skips that part.
engine::Text* TextAt(engine::Transform* row, int child, int grandChild) {
    if (row->childCount() <= child) return nullptr;
    engine::Transform* t = row->GetChild(child);
    if (grandChild >= 0) {
        if (t->childCount() <= grandChild) return nullptr;
        t = t->GetChild(grandChild);
    }
    return t->gameObject()->GetComponent<engine::Text>();
}

}  // namespace

void LeadBoardUI::Start() {
    for (const engine::Ref<engine::GameObject>& row : leadersPlaces)
        if (engine::GameObject* go = row.get()) go->SetActive(false);
}

void LeadBoardUI::UpdateLeadersBoard() {
    Deathmatch::EnemyManager* roster = Deathmatch::EnemyManager::Instance.get();
    if (roster == nullptr) return;
    // Sorting a list of pointers leaves the roster's own order untouched, which ties rely on.
    std::vector<Deathmatch::EnemyManager::EnemyData*> order;
    for (const auto& entry : roster->EnemysDataList())
        if (entry) order.push_back(entry.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* a, const auto* b) { return a->coutnKills > b->coutnKills; });
    // Fighters beyond the last row are not shown, and rows beyond the last fighter are left as
    // they are.
    const std::size_t n = std::min(order.size(), leadersPlaces.size());
    for (std::size_t i = 0; i < n; ++i) {
        engine::GameObject* row = leadersPlaces[i].get();
        if (row == nullptr) continue;
        const auto* d = order[i];
        // Zeros sort to the end, so hiding them leaves no gap: kills of 3, 0, 5 and 3 fill three
        // rows with 5, 3 and 3 and hide the fourth.
        if (d->coutnKills == 0) {
            row->SetActive(false);
            continue;
        }
        row->SetActive(true);
        const engine::Color color = d->isHero ? engine::Color{1, 239.0f / 255.0f, 0, 1} : engine::Color::white();
        if (engine::Text* name = TextAt(row->transform(), 1, 0)) {
            name->text = d->playerName;
            name->color = color;
        }
        if (engine::Text* count = TextAt(row->transform(), 2, -1)) {
            count->text = std::to_string(d->coutnKills);
            count->color = color;
        }
    }
}

void LeadBoardUI::Bind(engine::ClassInfo<LeadBoardUI>& c) {
    c.Field("leadersPlaces", &LeadBoardUI::leadersPlaces);
    c.Method("UpdateLeadersBoard", &LeadBoardUI::UpdateLeadersBoard);
}
