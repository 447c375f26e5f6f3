#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/EquipForQueue.h"

class GameController;
namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class SkinnedMeshRenderer;
}  // namespace engine

/// The equipment bundle window (registry FILLBOX): shows the head of the save's equipment queue
/// (a skin or a rifle, with its stats beside the current rifle's) and grants it after a rewarded
/// ad, or requeues it when declined. In daily mode it shows the daily reward's hero skin 5, free
/// and not declinable. It builds itself on creation and destroys itself when it closes.
class FillBoxWindowsNew : public engine::Component {
public:
    /// How a declined window leaves the screen.
    enum class PlayCancelTypeEnum : std::int32_t { HIDE = 0, FIRE = 1, LAST_CHANCE = 2 };
    static constexpr int PreviewLayer = 15;  ///< Render layer of the previews.

    /// What the daily reward service tells the window: whether its final-day skin is waiting
    /// (DailyRewardManager's ShowPopapRewardHero) and that the window granted it. Unset: normal
    /// mode only.
    struct DailyRewardLink {
        std::function<bool()> showPopapRewardHero;
        std::function<void()> granted;
    };
    static inline DailyRewardLink dailyReward;

    engine::Ref<engine::GameObject> _heroPage;            ///< Hero-skin page ("Text_name", "health", "perks").
    engine::Ref<engine::GameObject> _rifflePage;          ///< Rifle page ("Text_lvl" and four stats).
    engine::Ref<engine::GameObject> _heroForCamera;       ///< Hero preview.
    engine::Ref<engine::GameObject> _riffleForCamera;     ///< Rifle preview; first child is the model.
    engine::Ref<engine::GameObject> _btnCancel;           ///< The decline button.
    engine::Ref<engine::GameObject> _btnForAds;           ///< Claim group: "CLAIM_Btn" and "FREE_Btn".
    engine::Ref<engine::GameObject> _hatsCont;            ///< Parent of the preview's hat.
    engine::Ref<engine::SkinnedMeshRenderer> _clothMesh;  ///< Preview body; material 2 carries the skin.
    engine::Ref<engine::Image> _backGroundColor;          ///< Background behind the item.
    engine::Ref<GameController> _gc;                      ///< The level controller.
    engine::Ref<engine::CanvasGroup> _canvasGroop;        ///< The window's canvas group.
    engine::Ref<engine::Animator> _anim;                  ///< The window's animator.
    std::optional<EquipForQueue> _forLastChance;          ///< The declined item; a later claim grants it.
    PlayCancelTypeEnum _playCancelType = PlayCancelTypeEnum::HIDE;  ///< Decline style.
    bool _isDailyRewardWindows = false;                             ///< Claimed in daily mode.

    void Awake() override;

    void LoadAllInfo();
    void SetSkin(const EquipForQueue& item);
    void SetRifle(const EquipForQueue& item);
    void CancelBandle();
    /// Grants the shown item (once per window).
    void BundleForAdsComplited();
    void FreeBandleForDailyReward();
    void StartShowAds();
    void OnCancelAds();
    void OnAnimationEndForAdsComplited();
    void SetPlayCanselType();

    /// The item on show (daily skin or queue head), if any.
    [[nodiscard]] std::optional<EquipForQueue> Shown() const { return _shown; }
    /// Whether this window has granted its item.
    [[nodiscard]] bool Granted() const { return _granted; }

    /// Index n − 1 of a background list of `count` from a sprite named "Back_icon_" + n; 0 for
    /// any other name or an n outside the list.
    static std::size_t BackgroundIndex(std::string_view spriteName, std::size_t count);

    static void Bind(engine::ClassInfo<FillBoxWindowsNew>& c);

private:
    std::optional<EquipForQueue> _shown;
    bool _granted = false;
    bool _closing = false;
    void Close();
    engine::Routine FadeOutAndClose();
};
