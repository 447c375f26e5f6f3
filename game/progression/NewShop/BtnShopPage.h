#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"

class NewShopControllet;

/// A tab button of the shop: shows or hides its page. Its click event is replaced when it is
/// created, so the only listener is the shop's ClickPage of its own tab.
class BtnShopPage : public engine::Component {
public:
    /// The shop's tabs.
    enum class PageTypeEnum : std::int32_t { CHAR = 0, FACE = 1, GUN = 2 };

    PageTypeEnum _pageType = PageTypeEnum::CHAR;        ///< The tab it selects.
    engine::Ref<NewShopControllet> _newShopControllet;  ///< The shop (the nearest above when unset).
    engine::Ref<engine::GameObject> _myPage;            ///< The page's root.
    engine::Ref<engine::GameObject> _myLightingLine;    ///< The highlight under the tab.
    engine::Ref<engine::Button> _btn;                   ///< The tab's button (its own when unset).
    engine::ColorBlock _colorBlock;                     ///< Copy of the button's colour set.
    engine::Color _colorNorman;                         ///< The normal colour, taken at creation.
    engine::Color _colorDisable;                        ///< The disabled colour, taken at creation.

    void Awake() override;
    /// Normal colour, page and highlight shown.
    void ShowPage();
    /// Disabled colour as the normal one, page and highlight hidden.
    void HidePage();

    static void Bind(engine::ClassInfo<BtnShopPage>& c);
};

/// One tab of the shop's list.
struct PageBtnData {
    engine::Ref<BtnShopPage> Prefab;                                       ///< The tab button.
    BtnShopPage::PageTypeEnum PageType = BtnShopPage::PageTypeEnum::CHAR;  ///< Its tab.
    static void Bind(engine::ClassInfo<PageBtnData>& c);
};
