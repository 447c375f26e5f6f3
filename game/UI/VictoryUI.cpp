#include "game/UI/VictoryUI.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/MainUI.h"
#include "game/UI/PrefabWindowsUiConteyner.h"
#include "game/UI/VictoryWindowReward.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/dailyReward/BackPackUI.h"

ENGINE_REGISTER_CLASS(VictoryUI)

namespace {
// The level just won: the controller has already counted up.
int WonLevel(GameController* gc) { return gc != nullptr ? gc->CurrLevel() - 1 : 0; }
}  // namespace

void VictoryUI::Awake() {
    _gc = GameController::gameController;
    if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) _mainUI = canvas->GetComponent<MainUI>();
    if (!_fillBox) _fillBox = transform()->Find("Top/Fill_box_bar");
    if (engine::Transform* bar = _fillBox.get()) {
        _animFill = bar->gameObject()->GetComponent<engine::Animator>();
        if (engine::Transform* text = bar->Find("PERCENT_Text"))
            _fillBoxText = text->gameObject()->GetComponent<engine::Text>();
        if (engine::Transform* fill = bar->Find("Progress_bar_2"))
            _fillBar = fill->gameObject()->GetComponent<engine::Image>();
    }
    ShowPercent(0);

    GameController* gc = _gc.get();
    const int start = StaticSetting::getCurrLevelFilBoxProcent(WonLevel(gc), "start");
    if (engine::Image* fill = _fillBar.get()) fill->setFillAmount(static_cast<float>(start) / 100.0f);
    if (engine::Text* text = _fillBoxText.get()) text->text = std::to_string(std::clamp(start, 0, 100)) + "%";
    // A bundle completed by the previous level starts the next one from empty.
    if (engine::Image* fill = _fillBar.get(); fill != nullptr && fill->fillAmount() == 1.0f) ShowPercent(0);

    if (engine::GameObject* cards = CardMoneyForVictory.get();
        cards != nullptr && gc != nullptr && gc->CardToRewardLevelCount() > 0) {
        if (engine::Transform* icon = cards->transform()->Find("Image_end"))
            BackPackUI::CopyCardIcon(icon->gameObject()->GetComponent<engine::Image>());
        if (engine::Transform* count = cards->transform()->Find("Money_count_Text"))
            if (auto* label = count->gameObject()->GetComponent<engine::Text>()) {
                const int held =
                    gc->GetSave().Cards ? gc->GetSave().Cards->GetCartCount(gc->CardToRewardLevelType()) : 0;
                label->text = std::to_string(held);
            }
        cards->SetActive(true);
    }
    if (StaticSetting::getCurrLevelFilBoxProcent(WonLevel(gc), "end") == 100)
        if (MainUI* ui = _mainUI.get()) ui->blockButtonFilledConteyner();
}

void VictoryUI::ShowPercent(int percent) {
    if (engine::Image* fill = _fillBar.get()) fill->setFillAmount(static_cast<float>(percent) / 100.0f);
    if (engine::Text* text = _fillBoxText.get()) text->text = std::to_string(std::clamp(percent, 0, 100)) + "%";
}

void VictoryUI::animEnd() {
    const int end = StaticSetting::getCurrLevelFilBoxProcent(WonLevel(_gc.get()), "end");
    if (engine::Animator* anim = _animFill.get()) anim->SetTrigger("isFill");
    if (end == 100) {
        if (MainUI* ui = _mainUI.get()) ui->blockButtonFilledConteyner();
        _isExprosiv = true;
    }
    StartCoroutine(CountUp(end));
}

engine::Routine VictoryUI::CountUp(int end) {
    int p = _fillBar ? static_cast<int>(_fillBar->fillAmount() * 100.0f) : 0;
    while (p < end) {
        ++p;
        ShowPercent(p);
        co_await engine::NextFrame{};
    }
    if (engine::Image* fill = _fillBar.get()) fill->setFillAmount(static_cast<float>(end) / 100.0f);
    if (engine::Text* text = _fillBoxText.get()) text->text = std::to_string(end) + "%";
}

void VictoryUI::FilledAnimEnd() {
    if (!_isExprosiv) return;
    if (engine::Animator* anim = _animFill.get()) anim->SetTrigger("isExplosive");
}

void VictoryUI::ExplosivAnimEnd() {
    if (PrefabWindowsUiConteyner* registry = EntitiesLocator::Instance()->prefabWindowsUiConteyner.get())
        if (engine::GameObject* window = registry->GetPrefab(PrefabTypeEnym::FILLBOX))
            engine::Object::Instantiate(window);
    ShowPercent(0);
}

void VictoryUI::Bind(engine::ClassInfo<VictoryUI>& c) {
    c.Field("_fillBox", &VictoryUI::_fillBox);
    c.Field("moneyReward", &VictoryUI::moneyReward);
    c.Field("goldReward", &VictoryUI::goldReward);
    c.Field("bonusReward", &VictoryUI::bonusReward);
    c.Field("cardReward", &VictoryUI::cardReward);
    c.Field("CardMoneyForVictory", &VictoryUI::CardMoneyForVictory);
    c.Method("animEnd", &VictoryUI::animEnd);
    c.Method("FilledAnimEnd", &VictoryUI::FilledAnimEnd);
    c.Method("ExplosivAnimEnd", &VictoryUI::ExplosivAnimEnd);
}
