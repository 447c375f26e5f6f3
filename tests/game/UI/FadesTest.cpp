/*
 * Checks the timing of screen transitions, and a layout shift that depends on the screen's aspect
 * ratio, by stepping frames and reading alphas, active flags and positions at chosen moments. The
 * load test follows one overlay through cover, scene change and uncover, and uses the "levelStart"
 * preference to see when full cover was reached. The splash test does the same for a logo that
 * gives way to the next object. Objects with activation code are built switched off, configured
 * and only then activated. Screen size and preferences are shared beyond a single object, so each
 * case sets what it needs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/FadeLoadScreen.h"
#include "game/UI/PosAdjustFromScreenRatio.h"
#include "game/UI/StydioLogo.h"
#include "game/UI/tweens/TweenAlpha.h"
#include "tests/game/UI/ShellFixture.h"

class FadesTest : public ShellTest {};

// By name and by build index: "levelStart" is cleared when the screen is covered (before the
// load starts), the new scene starts under the overlay, which covers it until 0.3 s after the
// load and then uncovers and destroys itself.
TEST_F(FadesTest, FadeAndLoadCoversTheLoad) {
    struct Case {
        const char* name;
        int index;
        const char* scene;
    };
    h.StepFrames(1);  // the fixture's level controller runs its scene start first
    for (auto [name, index, scene] : {Case{"level_2", -1, "level_2"}, Case{"", 3, "level_3"}}) {
        h.StepFrames(1);  // the level controller's start reads and clears the report first
        engine::io::Prefs::SetString("levelStart", "standart");
        auto original = engine::Resources::Load<engine::GameObject>(FadeLoadScreen::TemplatePath);
        ASSERT_TRUE(original);
        engine::GameObject* overlay = engine::Object::Instantiate(original.get());
        auto* fade = overlay->GetComponent<FadeLoadScreen>();
        auto* group = overlay->GetComponent<engine::CanvasGroup>();
        engine::Ref<engine::GameObject> alive = overlay;
        // The index -1 marks the row that loads by name; the other row has an empty name and goes
        // through the overload that takes a build index.
        if (index > 0)
            fade->LoadNewScrene(index);
        else
            fade->LoadNewScrene(std::string_view(name));
        // Twelve frames are about 0.2 s at 60 frames a second, which is partway into the fade. The
        // bounds are wide because only "neither clear nor fully covered" matters here.
        h.StepFrames(12);
        EXPECT_GT(group->alpha, 0.3f);
        EXPECT_LT(group->alpha, 0.9f);
        EXPECT_EQ(engine::io::Prefs::GetString("levelStart"), "standart") << "not before full cover";
        int frame = 0;
        while (engine::SceneManager::GetActiveScene()->name() != scene && frame < 600) {
            h.StepFrames(1);
            ++frame;
            // The name is read again because the step just made may have switched the scene. The
            // first 20 frames are exempt, giving the fade time to reach full cover before the
            // cleared value is required.
            if (engine::SceneManager::GetActiveScene()->name() != scene && frame > 20) {
                EXPECT_EQ(engine::io::Prefs::GetString("levelStart"), "false") << scene;
            }
        }
        ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), scene);
        EXPECT_EQ(engine::io::Prefs::GetString("levelStart"), "false");
        ASSERT_TRUE(alive) << "the overlay survives the load";
        // Times add up from the load: at 0.28 s the overlay still covers, at 0.53 s it is fading,
        // and at 0.83 s it is gone.
        h.StepSeconds(0.28f);
        EXPECT_EQ(group->alpha, 1) << "covering until 0.3 s after the load";
        h.StepSeconds(0.25f);
        EXPECT_LT(group->alpha, 1);
        h.StepSeconds(0.3f);
        EXPECT_FALSE(alive) << "destroyed after FadeEnd";
    }
}

// The splash fades in, holds 2 s, fades out and hands over to the next object.
TEST_F(FadesTest, SplashFadesInHoldsAndRevealsTheNextObject) {
    engine::GameObject* next = h.Create("Menu");
    next->SetActive(false);
    engine::GameObject* logo = h.Create("Logo");
    logo->SetActive(false);
    auto* group = logo->AddComponent<engine::CanvasGroup>();
    auto* tween = logo->AddComponent<TweenAlpha>();
    tween->startValue = 0;
    tween->endValue = 1;
    tween->duration = 0.5f;
    logo->AddComponent<StydioLogo>()->loadObj = next;
    logo->SetActive(true);
    // With a 0.5 s fade, the splash is full at 0.5 s, holds until 2.5 s and is clear at about 3 s.
    // The checks fall at 0.6, 2.8 and 3.3 s, one after each change of phase has begun or ended.
    h.StepSeconds(0.6f);
    EXPECT_EQ(group->alpha, 1);
    h.StepSeconds(2.2f);
    EXPECT_LT(group->alpha, 1) << "fading out after the hold";
    EXPECT_TRUE(logo->activeSelf());
    h.StepSeconds(0.5f);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_FALSE(logo->activeSelf());
}

// The shift happens once, only beyond the threshold (equality never shifts).
TEST_F(FadesTest, AspectShiftOnlyBeyondTheThreshold) {
    struct Case {
        int w, h;
        PosAdjustFromScreenRatio::EnableCase when;
        float x;
    };
    using E = PosAdjustFromScreenRatio::EnableCase;
    // The ratio is width over height with a threshold of 0.5625. 600x960 gives 0.625 and shifts
    // under Greater, 500x960 gives about 0.52 and shifts under Less, and 540x960 is exactly equal
    // and stays.
    for (auto [w, ht, when, x] :
         {Case{540, 960, E::Greater, 0}, Case{600, 960, E::Greater, 30}, Case{500, 960, E::Greater, 0},
          Case{500, 960, E::Less, 30}, Case{600, 960, E::Never, 0}}) {
        engine::Screen::SetResolution(w, ht);
        engine::RectTransform* rect = Rect("Element", {0, 0});
        rect->gameObject()->SetActive(false);
        auto* adjust = rect->gameObject()->AddComponent<PosAdjustFromScreenRatio>();
        adjust->keyRatio = 540.0f / 960.0f;
        adjust->offset = {30, -10};
        adjust->enableCase = when;
        rect->gameObject()->SetActive(true);
        h.StepFrames(1);
        // A second activation must not add the offset again: x would then be 60 instead of 30.
        rect->gameObject()->SetActive(false);
        rect->gameObject()->SetActive(true);
        h.StepFrames(1);
        EXPECT_EQ(rect->anchoredPosition().x, x) << w << "x" << ht;
        engine::Object::DestroyImmediate(rect->gameObject());
    }
    engine::Screen::SetResolution(540, 960);
}
