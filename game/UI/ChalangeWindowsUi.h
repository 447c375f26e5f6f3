#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/Record.h"
#include "game/foundation/ChalengeDataDescription.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine
class GameController;

/// The challenge window: one slot per mode (curve bullet, arena shooter, deathmatch), each showing
/// whether the mode is open and starting it. It only reads the unlock state of the save.
class ChalangeWindowsUi : public engine::Component {
public:
    engine::Ref<engine::Button> _exitBtn;                 ///< Close button.
    engine::Ref<engine::ScrollRect> _scrollRect;          ///< The slots' scroll view ("ShadUp", "ShadDown" under it).
    engine::Ref<GameController> _gc;                      ///< The level controller.
    bool _init = false;                                   ///< References looked up.
    engine::Ref<engine::GameObject> _slotSlowBullet;      ///< Curve-bullet slot.
    engine::Ref<engine::Text> shooterLvlDescription;      ///< Arena slot title.
    engine::Ref<engine::GameObject> shooterNotAvailable;  ///< Arena slot's locked text object.
    engine::Ref<engine::GameObject> shooterAvailable;     ///< Arena slot's open text object.
    engine::Ref<engine::Button> shooterStartButton;       ///< Arena start (its click is the editor's).
    engine::Ref<engine::GameObject> shooterAttempt;       ///< Arena attention mark.
    engine::Ref<engine::GameObject> _deathMatch;          ///< Deathmatch slot.
    engine::Ref<engine::GameObject> _deathMatchCommingSoon;  ///< Shown instead while the deathmatch is off.
    engine::Ref<engine::Image> _shadowUp;                    ///< Top shadow.
    engine::Ref<engine::Image> _shadowDown;                  ///< Bottom shadow.

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    /// Closes the window (kept for the next opening) and unpauses.
    void Exit();
    /// Starts the first curve-bullet mission.
    void PlaySlowMod();
    /// Starts the arena contract (bound by the editor).
    void PlayShooterMod();
    /// Starts the deathmatch; no event.
    void PlayIOMod();
    void LoadDataCurveBullet();
    void LoadDataShooter();
    void LoadDataDeathMatch();

    /// "<color=#987758>Available after\r\ncontract </color><color=#FF3636>N</color>".
    static std::string LockedText(int contract);
    /// "<color=#987758>Available\r\n</color><color=#FF3636>N</color><color=#987758> missions</color>".
    static std::string AvailableText(int missions);
    /// Shadow alphas (top, bottom) at the vertical scroll position `p` (1 at the top).
    static std::pair<float, float> ShadowAlphas(float p);

    static void Bind(engine::ClassInfo<ChalangeWindowsUi>& c);

private:
    using Missions = std::optional<engine::io::List<ChalengeDataDescription>>;
    void Init();
    void FillSlot(engine::GameObject* slot, const Missions& missions, const std::string& title,
                  const std::string& numberedTitle, void (ChalangeWindowsUi::*start)());
    [[nodiscard]] int CurrLevel() const;
};
