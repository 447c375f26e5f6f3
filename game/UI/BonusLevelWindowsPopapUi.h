#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace engine

class AndroidBackButton;
class GameController;

/// The popup that names the weapon at the start of a bonus-weapon level (up to level 12); it
/// shows 0.7 s after its queue step and closes with OK or the back key.
class BonusLevelWindowsPopapUi : public engine::Component {
public:
    std::vector<engine::Ref<engine::Sprite>> AllSprite;  ///< Weapon pictures; 1 and 2 are used.
    engine::Ref<engine::Image> _ikon;                    ///< The weapon's picture.
    engine::Ref<engine::Text> _nameText;                 ///< The weapon's name.
    engine::Ref<GameController> _gc;                     ///< The level controller.
    engine::Ref<engine::CanvasGroup> _canvasGroup;       ///< The popup's group (alpha).
    engine::Ref<engine::Animator> _anim;                 ///< The popup's animator.
    int _currLevel = 0;                                  ///< The current level at creation.

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetIkonAndText();
    /// OK and the back key: fade out, free the popup list, destroy the popup.
    void ClickOk();

    static void Bind(engine::ClassInfo<BonusLevelWindowsPopapUi>& c);

private:
    engine::Routine WaitAndStart();
    engine::Ref<AndroidBackButton> _backRouter;
    bool _closing = false;  // a second OK during the fade frees nothing twice
};
