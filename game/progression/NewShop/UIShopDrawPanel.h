#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameController;
namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

/// What the skin and rifle panels of the random-draw shop share: ownership from the level
/// controller's flag arrays, a price that grows with what is owned, a draw among the visible
/// page's unowned cells, equipping and three pages with dots and slide tweens.
class UIShopDrawPanel : public engine::Component {
public:
    engine::Ref<engine::GameObject> _dot1_enable, _dot2_enable, _dot3_enable;     ///< Dots of the current page.
    engine::Ref<engine::GameObject> _dot1_disable, _dot2_disable, _dot3_disable;  ///< Dots of the others.
    int _dotCount = 1;                                                            ///< The current page, 1..3.
    engine::Ref<GameController> _gc;                                              ///< The level controller.
    int _costNextOpen = 800;                                                      ///< Price of the next draw.
    engine::Ref<engine::GameObject> listItem_1;                                   ///< Page 1 of cells.
    engine::Ref<engine::GameObject> listItem_2;                                   ///< Page 2.
    engine::Ref<engine::GameObject> listItem_3;                                   ///< Page 3 (the six extra cells).
    bool _randomAlreadyStart = false;                                             ///< A draw runs.
    bool _tweenStart = false;                                                     ///< A page slide runs.
    std::vector<engine::Ref<engine::GameObject>> listTmp;                         ///< The draw's candidates.
    engine::Ref<engine::Transform> riffleConteyner;                               ///< The preview's rifle holder.

    void Awake() override;
    void OnEnable() override;
    /// Draws ownership and selection, the price, and re-dresses the preview.
    void openAccessSkin();
    /// Buys a random unowned cell of the visible page (page 1, else 2) at the current price.
    void buyRandom();
    void startTweenLeft();
    void startTweenRight();
    /// Empty: the panels carry no attention mark of their own.
    void checkAttampt() {}

    /// The cell index in a cell's name: its last two characters without "_"; none when that
    /// is no number.
    static std::optional<int> CellIndex(const std::string& name);

    static void Bind(engine::ClassInfo<UIShopDrawPanel>& c);

protected:
    /// The kind's differences.
    struct Kind {
        const char* cellPrefix;  ///< "Cell_char_" / "Cell_trail_".
        int priceStep;           ///< Added per owned base item.
        int priceCap;            ///< Highest price.
        const char* otherTab;    ///< Tab button disabled during a draw.
        const char* unlockType;  ///< skin_type of "skin_unlock".
        const char* spendItem;   ///< item of the money spent.
    };
    virtual Kind kind() const = 0;
    virtual std::optional<std::vector<bool>>* BaseFlags() const = 0;
    virtual std::optional<std::vector<bool>>* ExtraFlags() const = 0;
    virtual int Current() const = 0;
    virtual void MakeCurrent(int id) = 0;
    virtual void Redress() = 0;

    /// Hides every cell's "Selection".
    void ClearSelections() const;

private:
    engine::GameObject* FindCell(int index, bool extraPage) const;
    void SetDrawButtons(bool interactable) const;
    void Buy(engine::GameObject* cell, int price);
    engine::Routine Draw(int price);
    void Page(int step);
    void Slide(engine::GameObject* page, float x0, float x1);
    void SlideEnded(engine::GameObject* page);
    engine::Ref<engine::GameObject> _slideOut;             // the page sliding away
    int _slideTo = 0;                                      // the page coming in, 0-based
    std::vector<engine::Ref<engine::GameObject>> _hooked;  // pages whose tween reports to SlideEnded
};
