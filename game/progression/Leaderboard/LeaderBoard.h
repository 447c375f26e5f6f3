#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/DateTime.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class Transform;
}  // namespace engine

/// The league table window (child 0 of the league canvas): the league's title and logo, the 20
/// rows in place order with avatar, name, score and chest, the season's time left, and the
/// player's own row where the league name can be edited.
class LeaderBoard : public engine::Component {
public:
    /// A chest picture (only the picture is used).
    struct Settings {
        engine::Ref<engine::Sprite> chestImage;
        float chestScale = 1;
        static void Bind(engine::ClassInfo<Settings>& c);
    };

    static constexpr float kRowPitch = 158;         ///< Row height the scroll assumes, canvas units.
    static constexpr std::size_t kNameLength = 14;  ///< Longest league name.

    int itemsInTopGroup = 10;                              ///< Rows in the top (promotion) group.
    float animTime = 1;                                    ///< Seconds of the scroll to the player's row.
    engine::Ref<engine::RectTransform> groupTop;           ///< The first rows.
    engine::Ref<engine::RectTransform> groupTopBottom;     ///< Divider, kept last in the top group.
    engine::Ref<engine::RectTransform> groupMiddle;        ///< The other rows.
    engine::Ref<engine::GameObject> userPrefab;            ///< One row (children by index).
    engine::Ref<engine::ScrollRect> scrollRect;            ///< The table's scroll view.
    engine::Ref<engine::Text> seasonTimer;                 ///< The season's time left.
    engine::Ref<engine::RectTransform> rewardPopUp;        ///< The reward bubble.
    engine::Ref<engine::Button> backButton;                ///< The close button (read by the lobby).
    engine::Ref<engine::Image> leagueLogo;                 ///< The league's image.
    engine::Ref<engine::Text> leagueName;                  ///< The league's title.
    std::vector<engine::Ref<engine::Sprite>> avatars;      ///< Avatar id n shows entry n - 1.
    std::vector<engine::Ref<engine::Sprite>> avatarsBack;  ///< Back id n shows entry n - 1.
    std::vector<engine::Ref<engine::Image>> shadows;       ///< Edge shades: top, bottom.
    engine::Ref<engine::InputField> nameInputField;        ///< The name editor.
    std::vector<Settings> settings;                        ///< Chests: place 1; places 2-3; others.
    engine::Ref<engine::RectTransform> playerRect;         ///< The player's row, once built.
    float lastTimerUpdate = 2;                             ///< Seconds since the timer text changed.
    bool isRewardOpen = false;                             ///< The reward bubble shows.
    int playerPosInLeague = -1;                            ///< The place found by the last scroll.
    engine::Ref<engine::GameObject> _heroAvatar;           ///< The player's row object.

    engine::Button* BackButton() const { return backButton.get(); }

    void OnEnable() override;
    void Update() override;

    /// Builds the rows in place order.
    void Init();
    /// Scrolls to the player's row.
    void MoveToPlayer();
    /// Shows the current hero skin on the player's row.
    void CheckAvatar();
    /// Refreshes the timer about once a second and hands over to the popup at the season's end.
    void UpdateTimer();
    /// Opens the reward bubble of a 0-based place.
    void OnChestClick(engine::Image* chest, int place);
    void EditNameClick();
    void ValidateInputName();
    void EndEditPlayerName();
    /// The edge shade over the player's first or last row gives way while the row sits under it.
    void UpdateShades(float dt);
    /// A shade's alpha after `dt`: falling by 2 a second while `playerY` (viewport) lies strictly
    /// between `shadeY` + `from` and `shadeY` + `to`, else rising by 2 a second; within 0..1.
    static float ShadeAlpha(float alpha, float playerY, float shadeY, float from, float to, float dt);
    /// The container of row `index`.
    engine::Transform* GetParentGroup(int index);
    static void SetText(engine::Transform* textTransform, const std::string& text);

    /// "Season ends in: {hours}h {minutes}m" (1 minute when both are 0), or "Season end".
    static std::string TimerText(engine::TimeSpan remaining);
    /// Letters and digits only, at most 14 of them.
    static std::string FilterName(std::string_view text);
    /// The scroll position of place `p`: 158 p (less 160 inside the table), clamped to the content.
    static float ScrollTarget(int place, int rosterSize, float contentHeight, float viewportHeight);

    static void Bind(engine::ClassInfo<LeaderBoard>& c);

private:
    bool _built = false;
    engine::Routine ScrollTo();
};

/// The header tip bubble of the league table: opens by itself once per installation
/// ("LeaderboardTutorTipShown"), and whenever its button is tapped; any press closes it.
class HeaderTutorTip : public engine::Component {
public:
    static constexpr const char* kShownKey = "LeaderboardTutorTipShown";
    engine::Ref<engine::Button> button;   ///< Shows the tip.
    engine::Ref<engine::GameObject> tip;  ///< The bubble.

    void Start() override;
    void Update() override;
    void SetTipActive(bool v);

    static void Bind(engine::ClassInfo<HeaderTutorTip>& c);

private:
    bool _watching = false;
    engine::Routine Run();
};
