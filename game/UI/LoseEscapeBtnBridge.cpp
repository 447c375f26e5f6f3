/*
 * Forwards two button clicks to the MainUI registered in EntitiesLocator; it is looked up at each
 * click, and a click with none registered does nothing.
 */
#include "game/UI/LoseEscapeBtnBridge.h"

#include "game/UI/MainUI.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(LoseEscapeBtnBridge)

void LoseEscapeBtnBridge::ClickAdsContinue() {
    if (MainUI* ui = EntitiesLocator::Instance()->mainUI.get()) ui->continueWithAdsEscapeUi();
}

void LoseEscapeBtnBridge::Restart() {
    if (MainUI* ui = EntitiesLocator::Instance()->mainUI.get()) ui->RestartWindowsBtn();
}

void LoseEscapeBtnBridge::Bind(engine::ClassInfo<LoseEscapeBtnBridge>& c) {
    c.Method("ClickAdsContinue", &LoseEscapeBtnBridge::ClickAdsContinue);
    c.Method("Restart", &LoseEscapeBtnBridge::Restart);
}
