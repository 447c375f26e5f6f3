/*
 * Drives a developer panel whose fate is decided once, in Awake: either its button and layer are
 * destroyed, or they stay and a text shows the level and difficulty from the current save. The
 * button handler flips the panel and the time scale together. Each input field has its own change
 * handler, and they all go through one parser that writes the number into the float member paired
 * with that field. Reload stores a game time and then goes back to the start-up scene.
 */
#include "game/Arcade/Deathmatch/Scripts/Test/DevUI.h"

#include <charconv>
#include <string>

#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::DevUI, "Deathmatch.DevUI")

namespace Deathmatch {

namespace {
// The field's text as a float into `value`; anything else leaves it.
void ParseInto(const engine::Ref<engine::InputField>& field, float& value) {
    // An unbound or destroyed field leaves the old number in place.
    const engine::InputField* input = field.get();
    if (input == nullptr) return;
    const std::string& text = input->text();
    float parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text has to be a number: from_chars stops at the first character it cannot use, so
    // "1.5" is stored, while "1.5x" ends early and keeps the previous value. The same holds for an
    // empty field or a number too large for a float, so a half-typed entry never resets the value
    // to 0.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) value = parsed;
}
}  // namespace

void DevUI::Awake() {
    // Set before the menu check, so Instance points here even when the tools are removed.
    Instance = this;
    // Pausing time, reloading and writing prefs are developer tools: a player never gets them.
    if (!StaticSetting::DevMenuEnable) {
        if (devButton) engine::Object::Destroy(devButton.get());
        if (devLayer) engine::Object::Destroy(devLayer.get());
        return;
    }
    // Filled once, so the text does not follow later changes to the save. It also needs
    // LevelManager::Instance to be set already; otherwise the text keeps its initial content.
    if (engine::Text* text = testText.get())
        if (LevelManager* level = LevelManager::Instance.get()) {
            const Save& s = level->GetSaveMainGame();
            text->text = "current level: " + std::to_string(s.currentIOLevel) +
                         "\ndifficulty: " + std::to_string(s.difficultyIO) + "\n";
        }
}

void DevUI::DevButtonClick() {
    engine::GameObject* layer = devLayer.get();
    if (layer == nullptr) return;
    // The layer's own active flag is the only record of the open state, so there is no second flag
    // to keep in step.
    const bool open = !layer->activeSelf();
    layer->SetActive(open);
    engine::Time::setTimeScale(open ? 0.0f : 1.0f);
}

void DevUI::Reload(float time) {
    // Opening the panel set the scale to 0, so it goes back to 1 before the load and the next
    // scene does not start stopped.
    engine::Time::setTimeScale(1);
    // Stored before the load, so the value is already there when the new scene starts.
    engine::io::Prefs::SetFloat("gameTime", time);
    if (auto loaded = engine::SceneManager::LoadScene(0); !loaded)
        engine::Log::Error("Deathmatch::DevUI: no start-up scene (" + loaded.message() + ")");
}

void DevUI::EnemyDamageChanged() { ParseInto(enemyDamage, enemyDamageValue); }
void DevUI::EnemyFireRateChanged() { ParseInto(enemyFireRate, enemyFireRateValue); }
void DevUI::EnemyBulletSpeedChanged() { ParseInto(enemyBulletSpeed, enemyBulletSpeedValue); }
void DevUI::HeroDamageChanged() { ParseInto(heroDamage, heroDamageValue); }
void DevUI::HeroFireRateChanged() { ParseInto(heroFireRate, heroFireRateValue); }
void DevUI::HeroBulletSpeedChanged() { ParseInto(heroBulletSpeed, heroBulletSpeedValue); }
void DevUI::TopBorderChanged() { ParseInto(topBorder, topBorderValue); }
void DevUI::BottomBorderChanged() { ParseInto(bottomBorder, bottomBorderValue); }

void DevUI::Bind(engine::ClassInfo<DevUI>& c) {
    c.Field("devLayer", &DevUI::devLayer);
    c.Field("devButton", &DevUI::devButton);
    c.Field("enemyDamage", &DevUI::enemyDamage);
    c.Field("enemyFireRate", &DevUI::enemyFireRate);
    c.Field("enemyBulletSpeed", &DevUI::enemyBulletSpeed);
    c.Field("heroDamage", &DevUI::heroDamage);
    c.Field("heroFireRate", &DevUI::heroFireRate);
    c.Field("heroBulletSpeed", &DevUI::heroBulletSpeed);
    c.Field("topBorder", &DevUI::topBorder);
    c.Field("bottomBorder", &DevUI::bottomBorder);
    c.Field("dropdownA", &DevUI::dropdownA);
    c.Field("dropdownB", &DevUI::dropdownB);
    c.Field("testText", &DevUI::testText);
    c.Method("DevButtonClick", &DevUI::DevButtonClick);
    c.Method("Reload", &DevUI::Reload);
    c.Method("EnemyDamageChanged", &DevUI::EnemyDamageChanged);
    c.Method("EnemyFireRateChanged", &DevUI::EnemyFireRateChanged);
    c.Method("EnemyBulletSpeedChanged", &DevUI::EnemyBulletSpeedChanged);
    c.Method("HeroDamageChanged", &DevUI::HeroDamageChanged);
    c.Method("HeroFireRateChanged", &DevUI::HeroFireRateChanged);
    c.Method("HeroBulletSpeedChanged", &DevUI::HeroBulletSpeedChanged);
    c.Method("TopBorderChanged", &DevUI::TopBorderChanged);
    c.Method("BottomBorderChanged", &DevUI::BottomBorderChanged);
}

}  // namespace Deathmatch
