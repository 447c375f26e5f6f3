#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// The campaign level's canvas controller, on the scene object "Canvas". For now the part the ad
/// service calls: the skip-level button and the switch from the lobby to the in-level state.
class MainUI : public engine::Component {
public:
    /// Registers itself as EntitiesLocator's mainUI.
    void Awake() override;

    /// Shows the canvas child "SkipLevel": the object, its image, its button and the text of its
    /// child "Text" together.
    void showSkipBtn();
    /// Hides the same four.
    void hideSkipBtn();
    /// The canvas in its in-level state: the lobby objects hidden and the skip-level button too.
    void HideAndShowAllElementOnStartLevel();

    /// The scope's warning marker for a civilian or ally in the line of fire (set in the editor).
    engine::Ref<engine::GameObject> crossCivilOrAssistent;
    /// Shows (true) or hides the warning marker; nothing while the level is lost by a friend's
    /// death, without a marker, or when it already shows the requested state.
    void SetPricelColor(bool warning);

    static void Bind(engine::ClassInfo<MainUI>& c);

private:
    void SetSkipBtn(bool shown);
};
