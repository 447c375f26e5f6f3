#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/DateTime.h"
#include "game/foundation/CardsData.h"
#include "game/foundation/DailyRewardsDate.h"
#include "game/foundation/OneDayRewards.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
}  // namespace engine
class GameController;
class DailyRewardManager;
class UIResourceParticlesFx;
class CanvasBackPack;

/// The daily reward window ("prebaf/UI/DAYLY_REW_Canvas"): the seven-day calendar with the current
/// day marked, the claim that pays it with a currency flight (a final-day skin through the bundle
/// window first), and its close. A claim is taken once; once it has started the back key waits
/// for the window to close itself.
class DailyRewardUI : public engine::Component {
public:
    engine::Ref<GameController> _gc;                  ///< The level controller.
    engine::Ref<DailyRewardManager> _dailyManager;    ///< The service.
    DailyRewardsDate _dailyRewardsDate;               ///< The calendar shown (the controller's).
    int _currReward = -1;                             ///< Index of the current day, or -1.
    engine::Ref<engine::GameObject> _currSlot;        ///< The current day's slot.
    engine::Ref<CanvasBackPack> _backPack;            ///< The backpack canvas.
    engine::Ref<UIResourceParticlesFx> _particlesFx;  ///< Its currency-fly effect.
    bool _claimedNow = false;                         ///< A claim has started.
    engine::Ref<engine::GameObject> _rays;            ///< Highlight moved onto the current slot.
    engine::Ref<engine::Sprite> _capCurrent;          ///< Header sprite of the current slot.
    engine::Ref<engine::GameObject> _claimBtn;        ///< The claim button.
    engine::Ref<engine::GameObject> _effect;          ///< The claim particle effect.
    engine::Ref<engine::CanvasGroup> _canvasGroup;    ///< The window's canvas group.

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Builds the calendar view.
    void LoadAllReward();
    /// Writes the time to the next claim into "timeText".
    void ShowTime();
    /// Claims the current day (once).
    void ClaimCurrReward();
    /// Final day with a skin: the bundle window grants it, then the other rewards follow.
    void OpenFillBox();
    /// Starts the reward flights and shows the backpack.
    void StartFlyParticleReward();
    /// Pays the day, marks it claimed, saves, records the claim with the service.
    void SetRewardAndSave();
    /// Closes the window (the lobby's daily button shown again with `showButton`), once.
    void Close(bool showButton);
    /// The back key: closes an idle window; ignored once a claim has started.
    void BackBtn();

    /// "07h 05m" for the time left until the next claim ("00h 00m" when none).
    static std::string TimeText(engine::TimeSpan left);

    bool Closed() const { return _closing; }

    static void Bind(engine::ClassInfo<DailyRewardUI>& c);

private:
    bool _built = false;
    bool _closing = false;
    bool _paid = false;
    engine::Routine WaitForSkinThenPay();
    engine::Routine FadeAndDestroy();
    engine::Routine CloseAfterFlight(std::shared_ptr<int> arrived, int count);
    engine::GameObject* SlotOf(int index) const;
};
