#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

/// One tab of the footer bar: icon, name, lock and attention mark. The bar's view drives it.
class CanvasMainFooterButton : public engine::Component {
public:
    engine::Ref<engine::RectTransform> mainIcon;          ///< The tab's icon.
    engine::Ref<engine::GameObject> nameLabel;            ///< The tab's name, shown only while selected.
    engine::Ref<engine::RectTransform> attentionIcon;     ///< The attention mark, made on first need.
    engine::Ref<engine::GameObject> attentionIconPrefab;  ///< Template of the attention mark.
    engine::Ref<engine::Button> button;                   ///< The tab's button.
    engine::Ref<engine::Image> lockImage;                 ///< The lock, made on first need.
    engine::Ref<engine::GameObject> lockedImagePrefab;    ///< Template of the lock.
    engine::Ref<engine::Object> attentionMat;             ///< Glare material of a marked tab.
    engine::Ref<engine::RectTransform> rt;                ///< The button's own rectangle.
    engine::Vector2 iconMinMaxY{0, 10};                   ///< Icon's anchored y unselected (x) / selected (y).
    engine::Vector2 iconMinMaxScale{1, 1.2f};             ///< Icon's scale unselected (x) / selected (y).
    bool isSelected = false;                              ///< The open tab.
    bool isLocked = false;                                ///< Clicks only shake the lock.

    /// Stores the templates and the material and takes its own rectangle.
    void Init(engine::GameObject* lockedImagePrefab, engine::Object* attentionMat,
              engine::GameObject* attentionIconPrefab);
    /// Lock shown, icon and name hidden (or the reverse); nothing when unchanged.
    void SetLocked(bool locked);
    /// Marks (glare material, uv1 offset (4 − index) × 0.26, attention mark) or unmarks the tab.
    void SetAttentionState(bool marked, int index);
    /// Raises the icon (with punches when `withAnim`) and shows the name; nothing while locked.
    void SetSelected(bool withAnim);
    /// Icon back to rest, name hidden.
    void SetUnselected();
    /// Shakes the lock sideways: 0.6 s, 13 units on x, vibrato 10, no randomness.
    void PlayLockedAnim();
    bool IsLocked() const { return isLocked; }
    engine::Button* MainButton() const { return button.get(); }
    engine::RectTransform* rectTransform() const { return rt.get(); }

    static void Bind(engine::ClassInfo<CanvasMainFooterButton>& c);
};
