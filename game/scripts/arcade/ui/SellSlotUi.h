#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scripts/arcade/core/ResursData.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine
class ArcadeGameController;
class ArcadeSetting;
class QuestController;

/// One row of the sell window: a slider choosing how many units of one inventory entry to sell.
class SellSlotUi : public engine::Component {
public:
    engine::Ref<ArcadeSetting> _setting;
    engine::Ref<ArcadeGameController> _gc;
    engine::Ref<engine::Image> _iconMain;              ///< "Icon".
    engine::Ref<engine::Text> _textResHave;            ///< "Text_res": held, or left after the chosen sale.
    engine::Ref<engine::Text> _textCountToSell;        ///< "Text_money": what the chosen amount brings.
    engine::Ref<engine::Text> _textCountResursChoice;  ///< "Text_toMoney": the chosen amount.
    engine::Ref<engine::Slider> _slider;               ///< "Slider": 0 to the units held.
    ResursData* _res = nullptr;                        ///< The inventory entry itself.
    engine::Ref<engine::Button> _sellBtn;              ///< "SELL_btn".
    engine::Ref<QuestController> _questController;
    engine::Ref<engine::Transform> _iconTransform;  ///< "Icon_money": where the coins start.
    bool _init = false;

    void OnDestroy() override;

    /// Fills the row from the inventory entry `res` (kept, not copied).
    void SetData(ResursData& res);
    /// Sells the slider's amount; bound to "SELL_btn".
    void SellResurs();
    /// Sells the whole entry and returns the money it brought.
    int SellAll();
    /// The slider's opening value for `count` held: a tenth, truncated, at least 1 (0 when none).
    static int StartValue(int count);

    static void Bind(engine::ClassInfo<SellSlotUi>& c);

private:
    void Init();
    void ValueChangeCheck(float value);
    void ResetSlider();
    void SetTexts();
    int UnitPrice() const;
};
