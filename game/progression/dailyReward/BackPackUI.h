#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/CardsData.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Transform;
}  // namespace engine

/// The sprite of one card colour.
struct SpriteCard {
    engine::Ref<engine::Sprite> Sprite;
    CardsData::CardTypeEnum CardType = CardsData::CardTypeEnum::blue;
    static void Bind(engine::ClassInfo<SpriteCard>& c);
};

/// The level canvas's card-drop panel: the colour of the level's card reward, and a claim
/// animation as loot cards arrive. Hidden until the loot shows it.
class BackPackUI : public engine::Component {
public:
    static BackPackUI* Instance() { return _instance.get(); }

    engine::Ref<engine::Image> ImageIconCard;  ///< The card icon.
    engine::Ref<engine::Animator> Anim;        ///< State "BackPack_claim".
    engine::Ref<engine::Transform> Slots;      ///< Parent of the panel's slots.
    std::vector<SpriteCard> CardSprite;        ///< One sprite per colour.

    void Awake() override;
    void OnDestroy() override;

    /// Shows that colour's icon.
    void SetCardType(CardsData::CardTypeEnum type);
    /// The sprite of the first entry of that colour, or none.
    engine::Ref<engine::Sprite> GetSpriteCardUi(CardsData::CardTypeEnum type) const;
    /// Plays "BackPack_claim" from its start.
    void PlayAnim();
    /// Gives `image` the panel's card icon, the colour of this level's cards; without a panel or
    /// an icon it keeps its own.
    static void CopyCardIcon(engine::Image* image);

    static void ResetStatics() { _instance = {}; }
    static void Bind(engine::ClassInfo<BackPackUI>& c);

private:
    static inline engine::Ref<BackPackUI> _instance;
};
