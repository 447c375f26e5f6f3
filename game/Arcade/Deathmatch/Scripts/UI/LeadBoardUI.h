#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// The leader list: fighters with kills, most first (stable: roster order on ties), the hero's
/// row in yellow. Row: name text at child 1 → 0, count text at child 2.
class LeadBoardUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> leadersPlaces;

    void Start() override;
    void UpdateLeadersBoard();

    static void Bind(engine::ClassInfo<LeadBoardUI>& c);
};
