/*
 * Opens, closes and dresses the shop window and hands the tab contents to its pages. Awake
 * publishes the window through Instance, which the pages use to reach the preview, the currency
 * effects and the rifle page. OpenShop sets the tab marks and selects a tab first, then activates
 * the window, and OnEnable redraws the hero and rifle pages. The preview is rebuilt by SwichHeroUi
 * from the skin and rifle that the game controller currently holds, so a choice must be stored
 * there before the call.
 */
#include "game/progression/NewShop/NewShopControllet.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/FooterBtnController.h"
#include "game/UI/MainUI.h"
#include "game/UI/PrefabWindowsUiConteyner.h"
#include "game/UI/UIResourceParticlesFx.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/ScriptableHeroRiffleParams.h"
#include "game/foundation/ScriptableHeroSkinParams.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/NewShop/PageFaceShop.h"
#include "game/progression/NewShop/PageHeroSkinShop.h"
#include "game/progression/NewShop/PageRiffleShop.h"
#include "game/progression/NewShop/PopapHeroTwistLobby.h"

ENGINE_REGISTER_CLASS(NewShopControllet)

namespace {
constexpr int kPreviewLayer = 14;

// The forward index relies on Destroy leaving the child list unchanged until the loop ends; a list
// that shrank at once would make it skip every second child.
void ClearChildren(engine::Transform* holder) {
    if (holder == nullptr) return;
    for (int i = 0; i < holder->childCount(); ++i) engine::Object::Destroy(holder->GetChild(i)->gameObject());
}
}  // namespace

// Instance is filled by Awake, so a window made here is found again by later calls once its Awake
// has run.
engine::GameObject* NewShopControllet::FindOrCreateWindow() {
    if (NewShopControllet* shop = Instance.get()) return shop->gameObject();
    PrefabWindowsUiConteyner* registry = EntitiesLocator::Instance()->prefabWindowsUiConteyner.get();
    if (registry == nullptr) {
        engine::Log::Warning("NewShopControllet: no window registry, so no shop window");
        return nullptr;
    }
    engine::GameObject* prefab = registry->GetPrefab(PrefabTypeEnym::SHOP);
    if (prefab == nullptr) return nullptr;
    engine::GameObject* window = engine::Object::Instantiate(prefab);
    window->SetActive(false);
    return window;
}

void NewShopControllet::Awake() {
    Instance = engine::Ref<NewShopControllet>(this);
    Init();
}

void NewShopControllet::OnDestroy() {
    // Clears the shared handle only if it still points here, so a window destroyed late can't wipe
    // out its successor's.
    if (Instance.get() == this) Instance = {};
}

// Runs from Awake, or earlier from OpenShop, and may run twice: references that are already set
// are kept, the others are looked up again.
void NewShopControllet::Init() {
    _gc = GameController::gameController;
    if (!_animator) _animator = GetComponent<engine::Animator>();
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (MainUI* ui = EntitiesLocator::Instance()->mainUI.get())
        if (ui->ShopButton) _btnShop = ui->ShopButton->GetComponent<engine::Button>();
    _isInit = true;
}

void NewShopControllet::OnEnable() { RefrashBaseData(); }

BtnShopPage::PageTypeEnum NewShopControllet::FirstPage() {
    // A skin that can be levelled wins over an affordable face, so FACE needs the first check
    // false and the second true; with neither, the shop opens on CHAR.
    return !StaticSetting::HeroCanUpgradeLevelAny() && StaticSetting::FaceCanBuyAny() ? BtnShopPage::PageTypeEnum::FACE
                                                                                      : BtnShopPage::PageTypeEnum::CHAR;
}

void NewShopControllet::OpenShop() {
    if (!_isInit) Init();
    // Marks are set before the window is activated because PageFaceShop::OnEnable clears its own
    // mark; the other way round, the mark would return on the page being viewed.
    CheckAllAttendens();
    ClickPage(FirstPage());
    // Alpha drops to 0 before activation so the window doesn't flash at full opacity ahead of the
    // "open" state.
    if (engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = 0;
    gameObject()->SetActive(true);
    if (engine::Animator* animator = _animator.get()) animator->Play("open");
}

void NewShopControllet::CloseShop() {
    // Deactivating comes first: it lets PageHeroSkinShop::OnDisable settle a waiting perk popup
    // and bring the footer bar back before the footer gets its back event.
    gameObject()->SetActive(false);
    // Opened from the footer's tab: the tab must close with it, or the level stays paused with
    // the shop tab selected and the back key held.
    if (FooterBtnController* footer = EntitiesLocator::Instance()->footerController.get())
        if (footer->_currTypeTap == FooterBtnController::TypeBtnEnum::shop) footer->AndroidBackEvent();
    if (engine::Button* button = _btnShop.get()) button->setInteractable(true);
    if (MainUI* ui = EntitiesLocator::Instance()->mainUI.get()) ui->CheckShopAttendens();
}

// Hides each tab that doesn't match, so a value that no tab carries, possible through
// ClickPageByIndex's unchecked cast, leaves them all hidden.
void NewShopControllet::ClickPage(BtnShopPage::PageTypeEnum pageType) {
    for (const PageBtnData& page : _allBtnPage) {
        BtnShopPage* tab = page.Prefab.get();
        if (tab == nullptr) continue;
        if (page.PageType == pageType)
            tab->ShowPage();
        else
            tab->HidePage();
    }
    if (PopapHeroTwistLobby* twist = _twistHeroArea.get())
        twist->SwichCurrEndRotation(pageType == BtnShopPage::PageTypeEnum::FACE);
}

void NewShopControllet::RefrashBaseData() {
    // The arguments mean no select clip, but upgrade buttons redrawn; the hero page then calls
    // SwichHeroUi itself.
    if (PageHeroSkinShop* hero = PageHero.get()) hero->RefreshHeroSkinData(false, true);
    if (PageRiffleShop* rifle = PageRiffle.get()) rifle->RefreshHeroRiffleData(false);
}

void NewShopControllet::RefrashRiffleData() {
    if (PageRiffleShop* rifle = PageRiffle.get()) rifle->RefreshHeroRiffleData(false);
}

void NewShopControllet::CheckAllAttendens() {
    if (PageFaceShop* face = PageFace.get()) face->SetAttendens(StaticSetting::FaceCanBuyAny());
    if (PageRiffleShop* rifle = PageRiffle.get()) rifle->SetAttendens(false);
}

void NewShopControllet::SwichHeroUi(bool playAnim) {
    GameController* gc = _gc ? _gc.get() : GameController::gameController.get();
    if (gc == nullptr) return;
    // Both holders are emptied before the assets are looked up, so a skin without a hat doesn't
    // keep the previous one's.
    ClearChildren(HatConteyner.get());
    ClearChildren(RiffleConteyner.get());
    ScriptableHeroSkinParams* skin = StaticSetting::GetHeroDataScriptable(gc->CurrSkinPers());
    ScriptableHeroRiffleParams* rifle = StaticSetting::GetGunDataScriptable(gc->CurrSkinRiffle());
    if (skin != nullptr && skin->Hat && HatConteyner)
        engine::Object::Instantiate(skin->Hat.get(), HatConteyner.get())->setLayer(kPreviewLayer);
    if (skin != nullptr && ClothMesh) {
        std::vector<engine::Material*> materials = ClothMesh->materials();
        // The skin texture goes to the second material, hence the check for more than one.
        if (materials.size() > 1 && materials[1] != nullptr)
            materials[1]->SetTexture("_MainTex", skin->TextureHero.get());
    }
    if (rifle != nullptr && rifle->Gun && RiffleConteyner)
        engine::Object::Instantiate(rifle->Gun.get(), RiffleConteyner.get())->setLayer(kPreviewLayer);
    if (playAnim && HeroAnim) {
        // Stopping first makes the clip start over when the player selects quickly several times.
        HeroAnim->Stop();
        HeroAnim->Play("Hero_inventory_select");
    }
}

void NewShopControllet::PlayAnumUpgrade() {
    if (!HeroAnim) return;
    HeroAnim->Stop();
    HeroAnim->Play("Hero_inventory_up");
}

void NewShopControllet::Bind(engine::ClassInfo<NewShopControllet>& c) {
    c.Field("_animator", &NewShopControllet::_animator);
    c.Field("_canvasGroup", &NewShopControllet::_canvasGroup);
    c.Field("_allBtnPage", &NewShopControllet::_allBtnPage);
    c.Field("_twistHeroArea", &NewShopControllet::_twistHeroArea);
    c.Field("HatConteyner", &NewShopControllet::HatConteyner);
    c.Field("RiffleConteyner", &NewShopControllet::RiffleConteyner);
    c.Field("ClothMesh", &NewShopControllet::ClothMesh);
    c.Field("HeroAnim", &NewShopControllet::HeroAnim);
    c.Field("PageHero", &NewShopControllet::PageHero);
    c.Field("PageRiffle", &NewShopControllet::PageRiffle);
    c.Field("PageFace", &NewShopControllet::PageFace);
    c.Field("ParticlesFx", &NewShopControllet::ParticlesFx);
    c.Field("MoneyTo", &NewShopControllet::MoneyTo);
    c.Field("GoldTo", &NewShopControllet::GoldTo);
    c.Method("OpenShop", &NewShopControllet::OpenShop);
    c.Method("CloseShop", &NewShopControllet::CloseShop);
    // Registered under the name ClickPage but bound to the int version, which casts to the page
    // enum.
    c.Method("ClickPage", &NewShopControllet::ClickPageByIndex);
    c.Method("RefrashBaseData", &NewShopControllet::RefrashBaseData);
    c.Method("RefrashRiffleData", &NewShopControllet::RefrashRiffleData);
    c.Method("CheckAllAttendens", &NewShopControllet::CheckAllAttendens);
    c.Method("SwichHeroUi", &NewShopControllet::SwichHeroUi);
    c.Method("PlayAnumUpgrade", &NewShopControllet::PlayAnumUpgrade);
}
