#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/ChalengeDataDescription.h"

namespace engine {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine
class AndroidBackButton;
class GameController;
class LobbyTweenBtnGroop;

/// What the challenge popup shows for one mode (editor data).
struct DataTypeChalangeUi {
    ChalengeDataDescription::TypeChalange TypeWindows = ChalengeDataDescription::TypeChalange::None;  ///< The mode.
    engine::Ref<engine::Sprite> ImageBack;                                                            ///< Its picture.
    std::string description;                                                                          ///< Its text.

    static void Bind(engine::ClassInfo<DataTypeChalangeUi>& c);
};

/// The challenge popup that advertises one mode at level start: try now, or later.
class PopupChalangeUi : public engine::Component {
public:
    engine::Ref<engine::Button> _laterBtn;                   ///< Later.
    engine::Ref<engine::Button> _tryNow;                     ///< Try now.
    engine::Ref<engine::Text> _description;                  ///< The mode's text.
    engine::Ref<engine::Image> _ikon;                        ///< The mode's picture.
    std::vector<DataTypeChalangeUi> _chalangeTypeSettingUi;  ///< One record per mode.
    engine::Ref<GameController> _gc;                         ///< The level controller.
    engine::Ref<engine::Animator> _anim;                     ///< The popup's animator.
    ChalengeDataDescription::TypeChalange TypeGame = ChalengeDataDescription::TypeChalange::None;  ///< The mode.
    engine::Ref<LobbyTweenBtnGroop> _rightButtonGroupTween;  ///< The lobby's right button group.

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Shows the popup for mode `typeGame` (an int for the popup queue's by-name call).
    void Init(int typeGame);
    void SetUiData();
    /// Later (and the back key): plays "Popup_out"; the animation's end closes the popup.
    void LaterClick();
    /// Animation event at the end of "Popup_out".
    void AnimationOutEnd();
    void TryNowClick();

    static void Bind(engine::ClassInfo<PopupChalangeUi>& c);

private:
    void DropClicks();
    engine::Ref<AndroidBackButton> _back;
};
