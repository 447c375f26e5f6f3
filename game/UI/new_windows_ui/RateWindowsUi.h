#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/AndroidBackButton.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

/// The rate window ("prebaf/NEW_WINDOWS_UI/Rate_window_new"), shown after a won level: five star
/// buttons under "Stars" ("Star_1".."Star_5") and a confirm button. The back key closes it.
class RateWindowsUi : public engine::Component {
public:
    engine::Ref<engine::Sprite> NotSelect;  ///< An empty star.
    engine::Ref<engine::Sprite> Select;     ///< A filled star.
    engine::Ref<engine::Button> Rate;       ///< The confirm button.
    bool _startClick = false;               ///< A star click this frame; a second is ignored.

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Fills the stars 1..`star` (1 to 5) and empties the rest.
    void ClickStarRate(int star);
    /// Rates with the filled stars and sends "rate_us".
    void RateClick();
    /// Closes without rating (also the back key).
    void RateClose();

    /// The filled stars now.
    int SelectedStars() const;

    static void Bind(engine::ClassInfo<RateWindowsUi>& c);

private:
    engine::Ref<AndroidBackButton> _router;  ///< The router subscribed to while enabled.

    engine::Routine ClearClickNextFrame();
};
