#pragma once
#include <array>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Dropdown;
class InputField;
class Text;
}  // namespace engine

namespace Deathmatch {

/// The developer panel: tuning fields for the bots and the hero, reached through a button; the
/// button and the panel are removed when the scene starts without the developer menu.
class DevUI : public engine::Component {
public:
    static inline engine::Ref<DevUI> Instance;

    engine::Ref<engine::GameObject> devLayer;
    engine::Ref<engine::GameObject> devButton;  ///< The button that opens the panel.
    engine::Ref<engine::InputField> enemyDamage;
    engine::Ref<engine::InputField> enemyFireRate;
    engine::Ref<engine::InputField> enemyBulletSpeed;
    engine::Ref<engine::InputField> heroDamage;
    engine::Ref<engine::InputField> heroFireRate;
    engine::Ref<engine::InputField> heroBulletSpeed;
    engine::Ref<engine::InputField> topBorder;
    engine::Ref<engine::InputField> bottomBorder;
    engine::Ref<engine::Dropdown> dropdownA;
    engine::Ref<engine::Dropdown> dropdownB;
    engine::Ref<engine::Text> testText;
    float enemyDamageValue = 0;
    float enemyFireRateValue = 0;
    float enemyBulletSpeedValue = 0;
    float heroDamageValue = 0;
    float heroFireRateValue = 0;
    float heroBulletSpeedValue = 0;
    float topBorderValue = 0;
    float bottomBorderValue = 0;

    /// Instance; without the developer menu the button and the panel go.
    void Awake() override;

    /// Opens or closes the panel (time stops while it is open).
    void DevButtonClick();
    /// Writes "gameTime" and reloads the scene.
    void Reload(float time);
    void EnemyDamageChanged();
    void EnemyFireRateChanged();
    void EnemyBulletSpeedChanged();
    void HeroDamageChanged();
    void HeroFireRateChanged();
    void HeroBulletSpeedChanged();
    void TopBorderChanged();
    void BottomBorderChanged();

    static void Bind(engine::ClassInfo<DevUI>& c);
};

}  // namespace Deathmatch
