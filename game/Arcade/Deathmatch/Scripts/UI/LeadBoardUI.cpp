#include "game/Arcade/Deathmatch/Scripts/UI/LeadBoardUI.h"

ENGINE_REGISTER_CLASS(LeadBoardUI)

void LeadBoardUI::Start() {}
void LeadBoardUI::UpdateLeadersBoard() {}

void LeadBoardUI::Bind(engine::ClassInfo<LeadBoardUI>& c) {
    c.Field("leadersPlaces", &LeadBoardUI::leadersPlaces);
    c.Method("UpdateLeadersBoard", &LeadBoardUI::UpdateLeadersBoard);
}
