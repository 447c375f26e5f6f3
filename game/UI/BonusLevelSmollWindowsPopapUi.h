#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class EventTrigger;
class Image;
class Sprite;
class Text;
}  // namespace engine

class GameController;

/// The small popup in the lobby's wanted window of Sniper levels 2 to 12: it fills a weapon
/// picture by a quarter toward the next bonus level, hides, and shows again while the wanted
/// window's help button is held.
class BonusLevelSmollWindowsPopapUi : public engine::Component {
public:
    /// One row of the progress table.
    struct Progress {
        int sprite = -1;  ///< Index into AllSprite, -1 keeps the template's picture.
        int start = 0;    ///< Percentage at the start.
        int end = 0;      ///< Percentage after the fill.
    };
    /// The progress of current level `level` (levels without a row: 0 to 0 %).
    static Progress ProgressOf(int level);

    std::vector<engine::Ref<engine::Sprite>> AllSprite;  ///< Weapon pictures; 1 and 2 are used.
    engine::Ref<engine::Image> _blackIkon;               ///< The dark picture behind the fill.
    engine::Ref<engine::Image> _ikon;                    ///< Its fill shows the progress.
    engine::Ref<engine::Text> _procentText;              ///< The percentage.
    engine::Ref<engine::Animator> _anim;                 ///< The popup's animator.
    engine::Ref<GameController> _gc;                     ///< The level controller.
    int _currLevel = 0;                                  ///< The current level at start.
    int _startProcent = 0;                               ///< Percentage shown (counts up).
    int _endProcent = 0;                                 ///< Percentage after the fill.
    bool _addedTriget = false;                           ///< The help button's handlers are added.
    float _timeToHide = 0.7f;                            ///< Seconds before each hide.
    engine::Ref<engine::EventTrigger> _eTrigger;         ///< The trigger added to "ButtonHelp".

    void Awake() override;
    void Start() override;
    void SetIkon();
    void SetTextProcent();
    /// Animation event at the end of "Bonus_Popup_in".
    void AnimInEnd();
    void AddTapTrigger();
    void StartHolding();
    void StopHolding();

    static void Bind(engine::ClassInfo<BonusLevelSmollWindowsPopapUi>& c);

private:
    void ShowProcent(int value);
    engine::Routine HideAfterFill();
    engine::Routine HideLater();
};
