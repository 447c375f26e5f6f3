#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/campaign/SettingsTemplates/RecoilType.h"

class RecoilTemplates;

/// The scene's rifle stat records, indexed by rifle id (the level controller's CurrSkinRiffle):
/// handling weight, reload and zoom bases, recoil kind and money bonus.
class RiflesTemplates : public engine::Component {
public:
    /// One rifle's record.
    struct HeroRifles {
        std::string name;                              ///< Editor label ("Weapon " + the model's name when set).
        engine::Ref<engine::GameObject> weaponPrefab;  ///< The rifle's model; only the label uses it.
        RecoilType recoilType = RecoilType::empty;     ///< Which recoil record the rifle uses.
        float reloadSpeed = 1;                         ///< Base of the reload-speed formula.
        float aimSpeed = 30;                           ///< Base of the zoom formula.
        float weight = 15;                             ///< Aim smoothing rate, per second.
        float bonusReward = 1;                         ///< Multiplier of the level's money on a win.

        /// The label the editor stores: "Weapon " + weaponPrefab's name when it is set, else `name`.
        [[nodiscard]] std::string Label() const;

        static void Bind(engine::ClassInfo<HeroRifles>& c);
    };

    /// The scene's records: the last created instance.
    static inline engine::Ref<RiflesTemplates> Instance;

    std::vector<HeroRifles> heroRifles;  ///< Indexed by rifle id.

    void Awake() override;

    /// The records (index = rifle id).
    const std::vector<HeroRifles>& Rifles() const { return heroRifles; }
    /// The record of rifle `id`, or null when the list has none at that index.
    const HeroRifles* Rifle(int id) const;
    /// The rifle ids whose recoil kind has no record in `recoils`: content must leave none, as
    /// the sniper shot needs one (the shot skips its recoil for such a rifle).
    std::vector<int> RiflesWithoutRecoil(const RecoilTemplates& recoils) const;

    static void Bind(engine::ClassInfo<RiflesTemplates>& c);
};
