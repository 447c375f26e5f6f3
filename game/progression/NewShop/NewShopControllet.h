#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/progression/NewShop/BtnShopPage.h"

class GameController;
class PageFaceShop;
class PageHeroSkinShop;
class PageRiffleShop;
class PopapHeroTwistLobby;
class UIResourceParticlesFx;
namespace engine {
class Animation;
class Animator;
class CanvasGroup;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

/// The inventory shop window (registry SHOP): three tabs (hero skins, faces, rifles), a 3D
/// preview of the hero, counters and tab marks. One window per scene, found or made by
/// whichever opener comes first (the lobby's shop button or the footer's shop tab).
class NewShopControllet : public engine::Component {
public:
    static inline engine::Ref<NewShopControllet> Instance;  ///< The scene's shop.

    engine::Ref<GameController> _gc;                     ///< The level controller.
    engine::Ref<engine::Animator> _animator;             ///< The root's animator ("open").
    engine::Ref<engine::CanvasGroup> _canvasGroup;       ///< The root's canvas group.
    bool _isInit = false;                                ///< Init has run.
    engine::Ref<engine::Button> _btnShop;                ///< The lobby's shop button.
    std::vector<PageBtnData> _allBtnPage;                ///< The tabs.
    engine::Ref<PopapHeroTwistLobby> _twistHeroArea;     ///< The preview's turntable.
    engine::Ref<engine::Transform> HatConteyner;         ///< Holder of the preview's hat.
    engine::Ref<engine::Transform> RiffleConteyner;      ///< Holder of the preview's rifle.
    engine::Ref<engine::SkinnedMeshRenderer> ClothMesh;  ///< Preview body; material 1 carries the skin.
    engine::Ref<engine::Animation> HeroAnim;             ///< Preview clips.
    engine::Ref<PageHeroSkinShop> PageHero;              ///< CHAR page.
    engine::Ref<PageRiffleShop> PageRiffle;              ///< GUN page.
    engine::Ref<PageFaceShop> PageFace;                  ///< FACE page.
    engine::Ref<UIResourceParticlesFx> ParticlesFx;      ///< The window's currency flights.
    engine::Ref<engine::Transform> MoneyTo;              ///< The money counter, where money flies from.
    engine::Ref<engine::Transform> GoldTo;               ///< The gold counter, where gold flies from.

    /// The scene's shop window: the live one, else one made from the registry's SHOP template,
    /// inactive. Null without a registry or template (logged).
    static engine::GameObject* FindOrCreateWindow();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Shows the window on its first tab: FACE when no skin can be levelled and a face is
    /// affordable, else CHAR.
    void OpenShop();
    /// Hides the window (its close control); the lobby's shop button is live again.
    void CloseShop();
    /// Selects a tab.
    void ClickPage(BtnShopPage::PageTypeEnum pageType);
    void ClickPageByIndex(int pageType) { ClickPage(static_cast<BtnShopPage::PageTypeEnum>(pageType)); }
    /// Takes the level controller, the root's animator and group and the lobby's shop button.
    void Init();
    /// Redraws the hero and rifle pages.
    void RefrashBaseData();
    /// Redraws the rifle page.
    void RefrashRiffleData();
    /// FACE mark := a face is affordable; GUN mark off.
    void CheckAllAttendens();
    /// Dresses the preview in the current skin and rifle; `playAnim` plays "Hero_inventory_select".
    void SwichHeroUi(bool playAnim);
    /// Plays "Hero_inventory_up" on the preview.
    void PlayAnumUpgrade();
    /// The tab the shop opens on.
    static BtnShopPage::PageTypeEnum FirstPage();

    static void Bind(engine::ClassInfo<NewShopControllet>& c);
};
