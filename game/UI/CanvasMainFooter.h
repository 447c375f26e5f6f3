#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

class CanvasMainFooterButton;

/// The footer bar's view: its tab buttons (list position = tab value), the selected and locked
/// looks, attention marks and the elastic width animation of the selected tab.
class CanvasMainFooter : public engine::Component {
public:
    /// The layout of one button at the start or end of the width animation.
    struct ButtonAnimValues {
        engine::Vector2 sizeDelta;  ///< Size, UI units.
        engine::Vector2 position;   ///< Anchored position, UI units.
        static void Bind(engine::ClassInfo<ButtonAnimValues>& c);
    };

    std::vector<engine::Ref<CanvasMainFooterButton>> buttons;  ///< By tab value.
    engine::Ref<engine::Sprite> selectedBack;                  ///< Background of the selected tab.
    engine::Ref<engine::Sprite> unselectedBack;                ///< Background of the others.
    engine::Ref<engine::GameObject> lockedImagePrefab;         ///< Lock drawn over a locked tab.
    engine::Ref<engine::GameObject> attentionIconPrefab;       ///< The attention mark.
    engine::Ref<engine::Object> glareUIMat;                    ///< Glare material of a marked tab.
    engine::Vector2 buttonWidthMinMax{200, 280};               ///< Width unselected (x) / selected (y).
    int currentSelectedBtnId = 0;                              ///< The selected tab.
    std::vector<ButtonAnimValues> startAnimValues;             ///< Layout at the animation's start.
    std::vector<ButtonAnimValues> targetAnimValues;            ///< Layout at its end.
    float shiftAnimTimer = 0;                                  ///< 1 at the start, counting to 0.

    /// Prepares every button, selects `initialSelectedBtnId` without animation, locks and marks the tabs.
    void Init(int initialSelectedBtnId, const std::vector<int>& lockedButtonsIds,
              const std::vector<int>& attentionButtonsIds);
    /// Selects tab `id` and lays the bar out for it, animated (1/1.5 s, elastic) or at once.
    void SetSelectedBtn(int id, bool withAnim);
    /// A tab click: ignored while the bar is hidden; a locked tab shakes its lock; another tab is selected.
    void OnButtonClick(CanvasMainFooterButton* button);
    /// Unselects tab `id`.
    void UnselectBtn(int id);
    void SetButtonLocked(int id, bool locked);
    void SetButtonAttention(int id, bool marked);
    /// The button at list position `id`; null outside the list.
    CanvasMainFooterButton* GetBtnById(int id) const;
    /// The list position of the button on `object`; −1 when none.
    int GetButtonId(const engine::Object* object) const;
    void Hide();
    void Show();

    void Update() override;

    static void Bind(engine::ClassInfo<CanvasMainFooter>& c);

private:
    void ApplyLayout(float t);
};
