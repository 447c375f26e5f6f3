/*
 * Polls the hero's exposure timer each frame and turns its share of the damage delay into the
 * width and tint of a bar. Start looks up references left unset and makes the width 0, which stays
 * until Update finds the camera, hero and controller and the camera reports the first shot.
 */
#include "game/UI/TimerHeroHitBar.h"

#include <algorithm>

#include "engine/core/MathFields.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(TimerHeroHitBar)

void TimerHeroHitBar::Start() {
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    if (!barImage) barImage = GetComponent<engine::Image>();
    if (engine::RectTransform* rect = rectTransform.get()) rect->setSizeDelta({0, Height});
}

void TimerHeroHitBar::Update() {
    const EntitiesLocator* locator = EntitiesLocator::Instance();
    const CameraControll* camera = locator->cameraControll.get();
    const HeroController* hero = locator->heroController.get();
    GameController* gc = GameController::gameController.get();
    if (camera == nullptr || hero == nullptr || gc == nullptr || !camera->IsFirstShoot()) return;
    const float delay = gc->TimeToDamageHero();
    // With 3 left of a delay of 4, t is 0.75: a width of 300 at maxSize 400 and a tint three
    // quarters of the way to goodColor. A delay of zero or less gives 0 and avoids the division.
    const float t = delay > 0 ? std::clamp(hero->TimerToDamageHeroInner(), 0.0f, 50.0f) / delay : 0.0f;
    // A timer above the delay makes t exceed 1, so the width and the colour blend are each
    // clamped.
    if (engine::RectTransform* rect = rectTransform.get())
        rect->setSizeDelta({std::clamp(maxSize * t, 0.0f, maxSize), Height});
    if (engine::Image* image = barImage.get())
        image->color = engine::Color::Lerp(badColor, goodColor, std::clamp(t, 0.0f, 1.0f));
}

void TimerHeroHitBar::Bind(engine::ClassInfo<TimerHeroHitBar>& c) {
    c.Field("goodColor", &TimerHeroHitBar::goodColor);
    c.Field("badColor", &TimerHeroHitBar::badColor);
    c.Field("rectTransform", &TimerHeroHitBar::rectTransform);
    c.Field("maxSize", &TimerHeroHitBar::maxSize);
    c.Field("barImage", &TimerHeroHitBar::barImage);
}
