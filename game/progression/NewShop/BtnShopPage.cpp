/*
 * Ties a tab button to one shop page. Awake finds the button and the shop, routes clicks to the
 * shop with this tab's type, and records the button's two colours. A click changes nothing here by
 * itself; ShowPage and HidePage switch the colour, page and highlight together, and both rely on
 * the colours Awake saved.
 */
#include "game/progression/NewShop/BtnShopPage.h"

#include "engine/core/GameObject.h"
#include "game/progression/NewShop/NewShopControllet.h"

ENGINE_REGISTER_CLASS(BtnShopPage)

void BtnShopPage::Awake() {
    if (!_btn) _btn = GetComponent<engine::Button>();
    if (!_newShopControllet) _newShopControllet = GetComponentInParent<NewShopControllet>(true);
    engine::Button* btn = _btn.get();
    if (btn == nullptr) return;
    btn->onClick = {};
    btn->onClick.AddListener([this] {
        if (NewShopControllet* shop = _newShopControllet.get()) shop->ClickPage(_pageType);
    });
    // Read once, before HidePage overwrites the normal colour, so ShowPage can still restore the
    // original.
    _colorBlock = btn->colors;
    _colorNorman = _colorBlock.normalColor;
    _colorDisable = _colorBlock.disabledColor;
}

void BtnShopPage::ShowPage() {
    _colorBlock.normalColor = _colorNorman;
    if (engine::Button* btn = _btn.get()) btn->colors = _colorBlock;
    if (_myPage) _myPage->SetActive(true);
    if (_myLightingLine) _myLightingLine->SetActive(true);
}

void BtnShopPage::HidePage() {
    // The disabled colour goes into the normal slot, so the tab looks inactive while this code
    // leaves its interactable state alone.
    _colorBlock.normalColor = _colorDisable;
    if (engine::Button* btn = _btn.get()) btn->colors = _colorBlock;
    if (_myPage) _myPage->SetActive(false);
    if (_myLightingLine) _myLightingLine->SetActive(false);
}

void BtnShopPage::Bind(engine::ClassInfo<BtnShopPage>& c) {
    c.Field("_pageType", &BtnShopPage::_pageType);
    c.Field("_newShopControllet", &BtnShopPage::_newShopControllet);
    c.Field("_myPage", &BtnShopPage::_myPage);
    c.Field("_myLightingLine", &BtnShopPage::_myLightingLine);
    c.Field("_btn", &BtnShopPage::_btn);
    c.Method("ShowPage", &BtnShopPage::ShowPage);
    c.Method("HidePage", &BtnShopPage::HidePage);
}

void PageBtnData::Bind(engine::ClassInfo<PageBtnData>& c) {
    c.Field("Prefab", &PageBtnData::Prefab);
    c.Field("PageType", &PageBtnData::PageType);
}
