#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

/// The scene's registry of window templates: code that opens a window asks it for the template
/// and creates the window under a parent of its choosing. Registers itself as EntitiesLocator's
/// prefabWindowsUiConteyner when created.
class PrefabWindowsUiConteyner : public engine::Component {
public:
    /// Window kinds; the editor list stores the numbers (7 and 8 are unused).
    enum class PrefabTypeEnym : std::int32_t {
        NONE = 0,
        CHALANGE = 1,
        SHOP = 2,
        FILLBOX = 3,
        DEVMENU = 4,
        BONUS_LVL_SMALL_WINDOWS_POPUP = 5,
        BONUS_LVL_MAIN_WINDOWS_POPAP = 6,
        CHALANGE_POPUP = 9,
        FOOTER_BTN = 10,
        DEVMENUNOTYFY = 11,
        LOSE_WINDOWS_ESCAPE = 12,
        LOSE_WINDOWS_FREADLY = 13,
    };

    /// One registry entry (editor data).
    struct PrefabWindowData {
        engine::Ref<engine::GameObject> Prefab;            ///< The window's template.
        PrefabTypeEnym PrefabType = PrefabTypeEnym::NONE;  ///< Its kind.
        static void Bind(engine::ClassInfo<PrefabWindowData>& c);
    };

    std::vector<PrefabWindowData> Prefabs;  ///< The entries, in list order.

    void Awake() override;

    /// The template of the first entry of kind `type`, or null (logged) when there is none. For
    /// the main bonus-level popup and the challenge popup it first starts TryHideFooter.
    engine::GameObject* GetPrefab(PrefabTypeEnym type);
    /// Starts TryHideFooter.
    void StartTryHideFooret();
    /// Sets the level controller's FooterHididng at once, then hides the footer as soon as one
    /// is registered (checked this frame and then once per frame).
    engine::Routine TryHideFooter();
    /// Creates "prebaf/NEW_WINDOWS_UI/Canvas_Backpack" at the scene root.
    void InitNewBackPack();
    /// Creates "prebaf/UI/DAYLY_REW_Canvas" at the scene root (the daily-reward window).
    void ShowDailyReward();

    static void Bind(engine::ClassInfo<PrefabWindowsUiConteyner>& c);
};

using PrefabWindowData = PrefabWindowsUiConteyner::PrefabWindowData;
using PrefabTypeEnym = PrefabWindowsUiConteyner::PrefabTypeEnym;
