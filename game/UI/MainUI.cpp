#include "game/UI/MainUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(MainUI)

void MainUI::Awake() { EntitiesLocator::Instance()->mainUI = this; }

void MainUI::SetSkipBtn(bool shown) {
    engine::Transform* skip = transform()->Find("SkipLevel");
    if (!skip) return;
    engine::GameObject* object = skip->gameObject();
    object->SetActive(shown);
    if (auto* image = object->GetComponent<engine::Image>()) image->setEnabled(shown);
    if (auto* button = object->GetComponent<engine::Button>()) button->setEnabled(shown);
    if (engine::Transform* text = skip->Find("Text"))
        if (auto* label = text->gameObject()->GetComponent<engine::Text>()) label->setEnabled(shown);
}

void MainUI::showSkipBtn() { SetSkipBtn(true); }

void MainUI::hideSkipBtn() { SetSkipBtn(false); }

void MainUI::HideAndShowAllElementOnStartLevel() {
    for (const char* name : {"WANTED_window", "Buttons", "RightButtons", "Button_exit", "Button_arcade", "Upgrades",
                             "MONEY_count", "MONEY_2_count", "Button_updata"})
        if (engine::Transform* lobby = transform()->Find(name)) lobby->gameObject()->SetActive(false);
    hideSkipBtn();
}

void MainUI::SetPricelColor(bool warning) {
    const GameController* gc = GameController::gameController.get();
    if (gc != nullptr && gc->LoseFriends) return;
    engine::GameObject* marker = crossCivilOrAssistent.get();
    if (marker == nullptr || marker->activeSelf() == warning) return;
    marker->SetActive(warning);
}

void MainUI::Bind(engine::ClassInfo<MainUI>& c) {
    c.Field("crossCivilOrAssistent", &MainUI::crossCivilOrAssistent);
    c.Method("showSkipBtn", &MainUI::showSkipBtn);
    c.Method("hideSkipBtn", &MainUI::hideSkipBtn);
}
