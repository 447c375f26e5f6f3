#include "game/UI/new_windows_ui/RateWindowsUi.h"

ENGINE_REGISTER_CLASS(RateWindowsUi)

void RateWindowsUi::Start() {}
void RateWindowsUi::OnEnable() {}
void RateWindowsUi::OnDisable() {}
void RateWindowsUi::ClickStarRate(int) {}
void RateWindowsUi::RateClick() {}
void RateWindowsUi::RateClose() {}
int RateWindowsUi::SelectedStars() const { return 0; }
engine::Routine RateWindowsUi::ClearClickNextFrame() { co_return; }

void RateWindowsUi::Bind(engine::ClassInfo<RateWindowsUi>& c) {
    c.Field("NotSelect", &RateWindowsUi::NotSelect);
    c.Field("Select", &RateWindowsUi::Select);
    c.Field("Rate", &RateWindowsUi::Rate);
    c.Method("ClickStarRate", &RateWindowsUi::ClickStarRate);
    c.Method("RateClick", &RateWindowsUi::RateClick);
    c.Method("RateClose", &RateWindowsUi::RateClose);
}
