#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine
class GameController;
class MainUI;
class VictoryWindowReward;

/// The equipment-bundle bar of the win window and its four reward views. When the window is
/// first shown the bar reads the bundle's percentage before this level; the window's show clip
/// (event `animEnd`) counts it up to the end percentage one point a frame; at 100 the bar bursts
/// and the bundle window opens, with the plain claim locked until that window closes.
class VictoryUI : public engine::Component {
public:
    engine::Ref<engine::Transform> _fillBox;              ///< "Top"/"Fill_box_bar": animator and FillBoxUI.
    engine::Ref<engine::Text> _fillBoxText;               ///< The bar's "PERCENT_Text".
    engine::Ref<GameController> _gc;                      ///< The level controller.
    engine::Ref<MainUI> _mainUI;                          ///< The MainUI of the object "Canvas".
    engine::Ref<engine::Image> _fillBar;                  ///< The bar's "Progress_bar_2"; its fill amount is the bar.
    engine::Ref<engine::Animator> _animFill;              ///< The bar's animator: triggers "isFill", "isExplosive".
    bool _isExprosiv = false;                             ///< The bundle completes with this level.
    engine::Ref<VictoryWindowReward> moneyReward;         ///< The level-reward view.
    engine::Ref<VictoryWindowReward> goldReward;          ///< The gold view.
    engine::Ref<VictoryWindowReward> bonusReward;         ///< The headshot view.
    engine::Ref<VictoryWindowReward> cardReward;          ///< The card view.
    engine::Ref<engine::GameObject> CardMoneyForVictory;  ///< The card counter ("Image_end", "Money_count_Text").

    /// The first showing of the win window: the bar at the start percentage, the card counter,
    /// the claim lock when the bundle completes now.
    void Awake() override;
    /// The window's show clip ended: trigger "isFill" and count up.
    void animEnd();
    /// The fill clip ended: trigger "isExplosive" when the bundle completes.
    void FilledAnimEnd();
    /// The burst clip ended: the bundle window opens and the bar reads 0 again.
    void ExplosivAnimEnd();

    static void Bind(engine::ClassInfo<VictoryUI>& c);

private:
    engine::Routine CountUp(int end);
    void ShowPercent(int percent);
};
