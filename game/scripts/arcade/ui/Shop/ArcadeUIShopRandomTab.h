#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SkinnedMeshRenderer;
}
class ArcadeGameController;

/// What the skin and rifle tabs share: three pages of cells, a random unlock among the looks not
/// yet owned (a 20-step roll when there is a choice), the page slide and the dots.
class ArcadeUIShopRandomTab : public engine::Component {
public:
    engine::Ref<engine::GameObject> _dot1_enable;
    engine::Ref<engine::GameObject> _dot2_enable;
    engine::Ref<engine::GameObject> _dot3_enable;
    engine::Ref<engine::GameObject> _dot1_disable;
    engine::Ref<engine::GameObject> _dot2_disable;
    engine::Ref<engine::GameObject> _dot3_disable;
    int _dotCount = 1;  ///< The page shown, 1 to 3.
    engine::Ref<ArcadeGameController> _gc;
    int _costNextOpen = 0;
    engine::Ref<engine::GameObject> listItem_1;
    engine::Ref<engine::GameObject> listItem_2;
    engine::Ref<engine::GameObject> listItem_3;
    bool _randomAlreadyStart = false;
    bool _tweenStart = false;
    engine::Ref<engine::GameObject> listTmp;
    engine::Ref<engine::GameObject> riffleConteyner;

    void Awake() override;
    void OnEnable() override;

    void buyRandom();
    void swichSkin(int id);
    void startTweenLeft();
    void startTweenRight();
    void openAccessSkin();
    /// Hides every cell's "Selection" on the three pages.
    void closeAllSelected();

    /// The id a cell carries in its name: the last two characters without "_".
    static int CellId(std::string_view cellName);
    /// The page after a slide from `page`: left goes back (1 to 3), right on (3 to 1).
    static int PageAfterSlide(int page, bool left);

    /// 800, plus `per` for every look owned, at most `max`.
    static int Price(int owned, int per, int max);

    static constexpr int kRollSteps = 20;
    static constexpr float kRollStep = 0.1f;

protected:
    /// What tells the two tabs apart: cell names, prices and the campaign save's lists.
    struct Looks {
        std::string_view cellPrefix;
        std::string_view tabSwitch;
        int perOwned;
        int maxPrice;
        std::vector<bool>& (ArcadeGameController::*owned)();
        std::vector<bool>& (ArcadeGameController::*ownedThreeSlot)();
        int (ArcadeGameController::*current)() const;
        void (ArcadeGameController::*take)(int);  ///< Marks owned and wears.
        void (ArcadeGameController::*wear)(int);
    };
    virtual const Looks& Kind() const = 0;
    virtual void RebuildPreview() = 0;

    template <class T>
    static void BindTab(engine::ClassInfo<T>& c) {
        c.Field("_dot1_enable", &T::_dot1_enable);
        c.Field("_dot2_enable", &T::_dot2_enable);
        c.Field("_dot3_enable", &T::_dot3_enable);
        c.Field("_dot1_disable", &T::_dot1_disable);
        c.Field("_dot2_disable", &T::_dot2_disable);
        c.Field("_dot3_disable", &T::_dot3_disable);
        c.Field("_dotCount", &T::_dotCount);
        c.Field("listItem_1", &T::listItem_1);
        c.Field("listItem_2", &T::listItem_2);
        c.Field("listItem_3", &T::listItem_3);
        c.Field("riffleConteyner", &T::riffleConteyner);
        c.Method("buyRandom", &T::buyRandom);
        c.Method("swichSkin", &T::swichSkin);
        c.Method("startTweenLeft", &T::startTweenLeft);
        c.Method("startTweenRight", &T::startTweenRight);
    }

private:
    struct Candidate {
        engine::Ref<engine::GameObject> cell;
        int id = 0;
    };
    engine::Routine Roll(std::vector<Candidate> candidates);
    bool IsOwned(int id);
    engine::GameObject* Page(int page) const;
    void SetRollButtons(bool on);
    void Slide(bool left);
    void ShowDots();
};

/// The preview holders of the shop: the first child of `holder` becomes a copy of `look`, put on
/// the preview layer (with its direct children when `children`).
void ReplacePreview(engine::GameObject* holder, engine::GameObject* look, bool children);
/// The hero preview of the skin and face tabs: hat, body texture and rifle of the current looks.
void RebuildHeroPreview(ArcadeGameController& gc, engine::GameObject* hatConteyner,
                        engine::SkinnedMeshRenderer* clothMesh, engine::GameObject* riffleConteyner);
