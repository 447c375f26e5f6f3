/*
 * Checks the HUD parts one at a time in a small scene built by the shared fixture. A test either
 * instantiates a template under the canvas or attaches the component to a bare object, then drives
 * it through direct calls or game state, steps simulated time through h, and reads back sizes,
 * alphas, fills and active flags. Setup order matters: the level type or the upgrade levels are
 * set before the object that reads them wakes, and components wired by hand sit on an inactive
 * object until their fields are filled. The last test only checks that templates load and carry
 * the expected component.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "game/UI/AimUI.h"
#include "game/UI/FontCache.h"
#include "game/UI/GrenadeWaitBar.h"
#include "game/UI/HealthBar.h"
#include "game/UI/HeroHealBar.h"
#include "game/UI/HitBarUI.h"
#include "game/UI/HoleShot.h"
#include "game/UI/LoadStatsUi.h"
#include "game/UI/MainUI.h"
#include "game/UI/TextDamageUI.h"
#include "game/UI/TimerHeroHitBar.h"
#include "game/UI/TimerHeroHitBarNew.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/SoundControll.h"
#include "tests/game/UI/ShellFixture.h"
#include "tests/harness/MathExpect.h"

// Adds a tagged main camera to the shell scene, because several parts under test place or turn
// themselves relative to the view. The camera keeps its default pose, so the tests' world points
// can be read as offsets from the origin, looking along positive z.
class HudTest : public ShellTest {
protected:
    // The base SetUp has to run first, since it prepares the scene helper that the next line
    // creates objects with.
    void SetUp() override {
        ShellTest::SetUp();
        camera = h.Create("Main Camera")->AddComponent<engine::Camera>();
        camera->gameObject()->setTag("MainCamera");
    }
    /// A HUD template placed under the canvas, as the level canvas holds it.
    engine::GameObject* Hud(const std::string& name) {
        // The failure is recorded with EXPECT rather than ASSERT because an ASSERT macro contains
        // a plain return and cannot be used in a function that returns a value. A missing template
        // therefore gives a named failure and a null result.
        auto original = engine::Resources::Load<engine::GameObject>("prebaf/UI/HUD/" + name);
        EXPECT_TRUE(original) << name;
        return original ? engine::Object::Instantiate(original.get(), canvasObject->transform()) : nullptr;
    }
    // A plain pointer to a component owned by its scene object; the fixture never deletes it.
    engine::Camera* camera = nullptr;
};

// The fill narrows by eighths with its left edge in place; a quarter shows the last chance, below
// an eighth the dead-hero image replaces the fill; the revive brings the fill back.
TEST_F(HudTest, HeroHealthBarSteps) {
    auto* ui = canvasObject->AddComponent<MainUI>();
    // The last-chance object is a bare stand-alone child wired into MainUI by hand. It starts
    // inactive so that the 25 hp case can prove the bar switched it on.
    ui->lastChance = h.Create("LastChance", canvasObject);
    ui->lastChance->SetActive(false);
    engine::GameObject* health = Hud("Health");
    auto* bar = health->GetComponent<HeroHealBar>();
    // The fill is looked up as a RectTransform because both the width and the anchored position
    // change with health. The dead-hero image is a separate child whose Image component is enabled
    // rather than its object activated.
    auto* fill = dynamic_cast<engine::RectTransform*>(health->transform()->Find("bar_base"));
    auto* kill = health->transform()->Find("bar_kill")->gameObject()->GetComponent<engine::Image>();
    // One health value with the fill geometry and flags expected after it. The cases run on the
    // same bar from high to low, so lastChance stays true once the quarter has been reached.
    struct Case {
        float hp;
        float width, x;
        bool lastChance, dead;
    };
    // The value is rounded down to whole eighths: 40 of 100 is 3.2 eighths and counts as 3, giving
    // width 250. From one eighth up the width is 100 plus 50 per eighth, so 87.5 gives 450 and
    // 12.5 gives 150. Exactly an eighth is still alive; 12 falls below it, and the fill is hidden
    // at width 125.
    for (auto [hp, width, x, lastChance, dead] :
         {Case{100, 500, 0, false, false}, Case{87.5f, 450, -25, false, false}, Case{40, 250, -125, false, false},
          Case{25, 200, -150, true, false}, Case{12.5f, 150, -175, true, false}, Case{12, 125, -187.5f, true, true}}) {
        bar->setUIBar(hp, 100);
        EXPECT_EQ(fill->sizeDelta().x, width) << hp;
        EXPECT_EQ(fill->anchoredPosition().x, x) << hp;
        // For a centred pivot, half the width minus the position is the distance from the anchor
        // to the left edge. At 40 hp that is 125 + 125 = 250, the same as at full health with 250
        // - 0.
        EXPECT_EQ(fill->sizeDelta().x / 2 - fill->anchoredPosition().x, 250) << "left edge stays";
        EXPECT_EQ(ui->lastChance->activeSelf(), lastChance) << hp;
        EXPECT_EQ(!fill->gameObject()->activeSelf(), dead) << hp;
        EXPECT_EQ(kill->enabled(), dead) << hp;
    }
    // Two calls are needed to come back from death here: enabledBar first, then a full value. The
    // last-chance object is left on by both, so hiding it is up to other code.
    bar->enabledBar();
    bar->setUIBar(100, 100);
    EXPECT_TRUE(fill->gameObject()->activeSelf());
    EXPECT_FALSE(kill->enabled());
    EXPECT_TRUE(ui->lastChance->activeSelf()) << "never hidden here";
}

// The arrow turns toward the shooter at once, fades in, and is gone 1.6 s after the hit; a second
// hit restarts it toward the new shooter.
TEST_F(HudTest, HitArrowPointsAtTheShooterAndFades) {
    engine::GameObject* hitBar = Hud("HitBar");
    auto* group = hitBar->GetComponent<engine::CanvasGroup>();
    auto* bar = hitBar->GetComponent<HitBarUI>();
    // One frame is stepped so that the new object has started before the first hit is sent to it.
    h.StepFrames(1);
    // The angle is measured counter-clockwise from the right of the screen, so a point above the
    // centre gives 90 degrees and the point to the right used below gives 0. Both points are 20
    // units ahead of the camera.
    bar->Hit({0, 10, 20});  // above the view centre
    EXPECT_NEAR(bar->arrow->localEulerAngles().z, 90, 0.5f);
    h.StepSeconds(0.4f);
    EXPECT_EQ(group->alpha, 1);
    // The first hit is now 1.0 s old. Without a restart its arrow would be gone 0.6 s from here,
    // so the check 1.55 s after the second hit can pass only if the timing began anew.
    h.StepSeconds(0.6f);
    bar->Hit({10, 0, 20});  // to the right
    EXPECT_NEAR(bar->arrow->localEulerAngles().z, 0, 0.5f);
    EXPECT_EQ(group->alpha, 1) << "restarts from the current alpha";
    // The end is bracketed: at 1.55 s after the second hit some alpha is left, at 1.65 s there is
    // none.
    h.StepSeconds(1.55f);
    EXPECT_GT(group->alpha, 0);
    h.StepSeconds(0.1f);
    EXPECT_EQ(group->alpha, 0) << "gone 1.6 s after the hit";
}

// The pistol crosshair belongs to pistol levels; in a sniper level the component leaves its
// current crosshair unset and the pistol object inactive.
TEST_F(HudTest, CrosshairByLevelType) {
    for (auto type : {GameController::GameTypes::Sniper, GameController::GameTypes::Pistol}) {
        // The level type is set before the template is instantiated, so the component finds it
        // whether it looks on waking or in its first frame.
        gc->gameType = type;
        engine::GameObject* hud = Hud("AimUI");
        auto* aim = hud->GetComponent<AimUI>();
        h.StepFrames(1);
        if (type == GameController::GameTypes::Sniper) {
            EXPECT_FALSE(aim->aim) << "untouched in sniper levels";
            EXPECT_FALSE(aim->aimPistol->activeSelf());
        } else {
            // This is an ASSERT because the calls that follow work through the chosen crosshair.
            // It starts active but fully transparent, so showing it is a matter of alpha alone.
            ASSERT_EQ(aim->aim, aim->aimPistol);
            EXPECT_TRUE(aim->aimPistol->activeSelf());
            EXPECT_EQ(aim->aimCanvasGroup->alpha, 0);
            aim->ShowAim();
            // Both fades are over within 0.12 s, in and out.
            h.StepSeconds(0.12f);
            EXPECT_EQ(aim->aimCanvasGroup->alpha, 1);
            aim->UpdateBulletCount(3);
            EXPECT_TRUE(aim->bulletsContainer->activeSelf());
            // The strip is 60 units wide per bullet, so 3 bullets give 180; the height of 85 is
            // fixed by the expected value.
            EXPECT_EQ(aim->bulletsRect->sizeDelta(), (engine::Vector2{180, 85}));
            aim->HideAim();
            h.StepSeconds(0.12f);
            EXPECT_EQ(aim->aimCanvasGroup->alpha, 0);
        }
        // Removed at once rather than at the end of a frame, so the sniper crosshair is not still
        // in the scene when the pistol one is created.
        engine::Object::DestroyImmediate(hud);
    }
}

// The crack goes where the shot came from on screen (x within ±500), turns, plays its state and
// the glass sound at pitch 0.75.
TEST_F(HudTest, GlassCrackAtTheShotsScreenPoint) {
    // The canvas gets its MainUI and the scene its sound controller before the crack is
    // instantiated, so both exist by the time SetHole runs.
    canvasObject->AddComponent<MainUI>();
    auto* sound = h.Create("SoundControll")->AddComponent<SoundControll>();
    engine::GameObject* hole = Hud("Glass_hole");
    auto* crack = hole->GetComponent<HoleShot>();
    // The component publishes itself through a static pointer as soon as the template is
    // instantiated, without a frame being stepped.
    ASSERT_EQ(HoleShot::Instance, crack);
    const engine::Rect canvasRect = dynamic_cast<engine::RectTransform*>(canvasObject->transform())->rect();
    // The viewport runs from 0 to 1, with its centre at 0.5. The point (0.75, 0.25) therefore lies
    // a quarter of the canvas width right of the centre and a quarter of its height below, which
    // is what the next two position checks expect.
    const engine::Vector3 point = camera->ViewportToWorldPoint({0.75f, 0.25f, 20});
    crack->SetHole(point);
    EXPECT_NEAR(crack->_tr->anchoredPosition().x, 0.25f * canvasRect.width, 0.01f);
    EXPECT_NEAR(crack->_tr->anchoredPosition().y, -0.25f * canvasRect.height, 0.01f);
    EXPECT_EQ(crack->_animator->GetCurrentAnimatorStateInfo(0).name, "Glass_hole");
    // The sound controller plays through AudioSource components on its own object. The last one in
    // the list is the one that carries the crack's pitch.
    auto sources = sound->GetComponents<engine::AudioSource>();
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources.back()->pitch, 0.75f);
    // This point is 5.5 canvas widths left of the centre, far past the limit, so x stops at
    // exactly -500.
    crack->SetHole(camera->ViewportToWorldPoint({-5, 0.5f, 20}));
    EXPECT_EQ(crack->_tr->anchoredPosition().x, -500);
    h.StepSeconds(0.2f);
    // The fade is sampled twice, at 0.2 s and 1.7 s after the second SetHole, which also shows
    // that a repeated hit makes the crack visible again.
    EXPECT_GT(hole->GetComponent<engine::CanvasGroup>()->alpha, 0.5f) << "visible after the hit";
    h.StepSeconds(1.5f);
    EXPECT_EQ(hole->GetComponent<engine::CanvasGroup>()->alpha, 0) << "faded";
}

// The stats panel turns upgrade levels into label texts when it becomes active.
TEST_F(HudTest, StatsPanelFigures) {
    // These accessors return references, so the levels are written straight into the controller.
    // They have to be set before the panel wakes, since the texts are not refreshed by any later
    // call here.
    gc->ReloadSpeedLevel() = 3;
    gc->AimSpeedLevel() = 1;
    h.Create("Hero")->AddComponent<HeroController>();
    engine::GameObject* panel = h.Create("Stats", canvasObject);
    // Adding a component to an active object would wake it at once, with its label pointers still
    // empty. The panel is kept inactive until the loop below has filled all five.
    panel->SetActive(false);
    auto* stats = panel->AddComponent<LoadStatsUi>();
    for (auto* field : {&stats->_damageText, &stats->_reloadText, &stats->_aimText, &stats->_bulletText, &stats->_hp})
        *field = Label("T", {0, 0}, panel);
    panel->SetActive(true);
    // Reload level 3 reads as 124, while aim level 1 reads as the base figure of 100.
    EXPECT_EQ(stats->_reloadText->text, "124");
    EXPECT_EQ(stats->_aimText->text, "100");
    EXPECT_EQ(stats->_hp->text, std::to_string(gc->MaxHPHero()));
    // Only the ending of the bullet text is compared. A text shorter than three characters would
    // make the start index wrap around and substr throw.
    EXPECT_EQ(stats->_bulletText->text.substr(stats->_bulletText->text.size() - 3), "/12");
}

// The ring waits for the alarm; while aiming with the exposure delay run out it plays "Hit_att"
// once and keeps its ray; leaving the aim empties it and hides the ray. The first-form bar shows
// nothing before the level's first shot.
TEST_F(HudTest, ExposureRingAndBar) {
    auto* hero = h.Create("Hero")->AddComponent<HeroController>();
    auto* scope = h.Create("CameraRig")->AddComponent<CameraControll>();
    engine::GameObject* ring = Hud("TimerHitRing");
    engine::GameObject* strip = Hud("TimerHitBar");
    // Two frames let the ring and the strip start and apply their hidden state before it is read.
    h.StepFrames(2);
    EXPECT_FALSE(ring->activeSelf()) << "hidden until the alarm";
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(strip->transform())->sizeDelta().x, 0);
    // The ring object is inactive at this point, yet it still reacts to the event, so its
    // subscription does not depend on the object being active.
    gc->OnAttemptEvent.Invoke();
    ASSERT_TRUE(ring->activeSelf());
    auto* timer = ring->GetComponent<TimerHeroHitBarNew>();
    // The ring needs two things at once: the camera rig in the aiming state and the hero's
    // countdown running. The state is set directly instead of playing the move out of cover.
    scope->OperState() = StateOperType::aiming;
    hero->startToSniper();  // the exposure countdown starts
    h.StepSeconds(0.5f);
    // The countdown must still be running here, otherwise the partial-fill checks below would be
    // looking at a ring that is already full.
    ASSERT_GT(hero->TimerToDamageHeroInner(), 0);
    EXPECT_GT(timer->_image->fillAmount(), 0);
    EXPECT_LT(timer->_image->fillAmount(), 1);
    EXPECT_FALSE(timer->_ray->activeSelf());
    // Steps to the end of the countdown, whatever its length, with a cap of 600 frames so that a
    // countdown that never ends fails the checks below instead of hanging. The extra frame lets
    // the ring react to the zero.
    for (int frame = 0; frame < 600 && hero->TimerToDamageHeroInner() > 0; ++frame) h.StepFrames(1);
    h.StepFrames(1);
    EXPECT_EQ(timer->_image->fillAmount(), 1);
    EXPECT_TRUE(timer->_ray->activeSelf());
    EXPECT_TRUE(timer->_anim->IsPlaying("Hit_att"));
    h.StepSeconds(1);
    EXPECT_TRUE(timer->_ray->activeSelf()) << "stays while aiming";
    // Leaving the aim is again a plain state change; one frame is enough for the ring to empty and
    // drop its ray.
    scope->OperState() = StateOperType::runningToCover;
    h.StepFrames(1);
    EXPECT_EQ(timer->_image->fillAmount(), 0);
    EXPECT_FALSE(timer->_ray->activeSelf());
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(strip->transform())->sizeDelta().x, 0) << "no shot yet";
}

// World-space quads: the fuse bar shows the remaining wait and faces the camera; the enemy bar
// shows while its enemy is hurt and hides 2 s after hideBegin.
TEST_F(HudTest, FuseAndEnemyBars) {
    engine::GameObject* quad = h.Create("Fuse");
    quad->transform()->setPosition({2, 1, 10});
    auto* renderer = quad->AddComponent<engine::MeshRenderer>();
    auto* fuse = quad->AddComponent<GrenadeWaitBar>();
    h.StepFrames(1);
    // The arguments are the time left and the full time. 3 of 3 fills the bar, and 1.5 of 3 below
    // gives 0.5.
    fuse->Show(3, 3);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(renderer->propertyBlock().GetFloat("_Fill"), 1);
    fuse->UpdateParams(1.5f, 3);
    EXPECT_EQ(renderer->propertyBlock().GetFloat("_Fill"), 0.5f);
    // The quad's forward points from the camera at the origin through the quad, so it looks away
    // from the viewer rather than at it. At (2, 1, 10) that is simply its own position,
    // normalized.
    harness::ExpectNear(quad->transform()->forward(), engine::Vector3{2, 1, 10}.normalized());
    fuse->Hide();
    EXPECT_FALSE(renderer->enabled());
    // Hiding turns off both the renderer and the object itself.
    EXPECT_FALSE(quad->activeSelf());

    engine::GameObject* barObject = h.Create("EnemyBar");
    auto* barRenderer = barObject->AddComponent<engine::MeshRenderer>();
    auto* bar = barObject->AddComponent<HealthBar>();
    auto* enemy = h.Create("Enemy")->AddComponent<Human>();
    h.StepFrames(1);  // the enemy sets itself up
    // Health is written after the enemy's first frame, because its own setup in that frame could
    // overwrite values set earlier.
    enemy->MaxHP() = 200;
    enemy->CurrHP() = 200;
    bar->setEnemy(enemy);
    h.StepFrames(1);
    EXPECT_FALSE(barRenderer->enabled()) << "full health: hidden";
    enemy->CurrHP() = 50;
    h.StepFrames(1);
    EXPECT_TRUE(barRenderer->enabled());
    // The fill is current over maximum health: 50 / 200 = 0.25.
    EXPECT_EQ(barRenderer->propertyBlock().GetFloat("_Fill"), 0.25f);
    // With no further damage for 2.1 s the bar's object goes inactive on its own. Calling
    // hideBegin then wakes it again and puts the full 2 s back on the clock.
    h.StepSeconds(2.1f);
    EXPECT_FALSE(barObject->activeSelf());
    bar->hideBegin();
    EXPECT_TRUE(barObject->activeSelf());
    EXPECT_EQ(bar->_timeToHide, 2);
}

// Two separate helpers: the font cache that requests glyphs ahead of use, and the damage number
// that drifts away and removes itself.
TEST_F(HudTest, FontWarmUpAndFloatingDamageText) {
    // The cache holds a plain pointer to this local font, so the font has to outlive the frames in
    // which glyphs are requested.
    engine::Font font("Hud", "");
    font.fontSize = 40;
    engine::GameObject* go = h.Create("FontCache");
    // Inactive while the font list is assigned, as the first glyph is requested the moment the
    // object becomes active.
    go->SetActive(false);
    go->AddComponent<FontCache>()->fonts = {&font};
    go->SetActive(true);
    EXPECT_EQ(FontCache::kPrecacheFontGlyphsString.size(), 95u);
    EXPECT_EQ(font.requestedGlyphs().size(), 1u) << "the first at once";
    h.StepFrames(50);
    EXPECT_EQ(font.requestedGlyphs().size(), 51u) << "one per frame";
    // 51 requests plus 60 frames would make 111, so the count stopping at 95 shows that warming
    // ends with the string.
    h.StepFrames(60);
    EXPECT_EQ(font.requestedGlyphs().size(), 95u);
    // The second element of a request is the size, taken from the font's own fontSize.
    EXPECT_EQ(std::get<1>(*font.requestedGlyphs().begin()), 40);

    engine::GameObject* text = h.Create("Damage");
    text->AddComponent<TextDamageUI>();
    // The tracking reference tests false once the object is destroyed, which the raw pointer
    // cannot show. The raw pointer must not be used after the next wait.
    engine::Ref<engine::GameObject> alive = text;
    h.StepSeconds(1);
    // The number starts at the origin and moves 0.6 units per second along both y and z.
    EXPECT_NEAR(text->transform()->position().y, 0.6f, 0.02f);
    EXPECT_NEAR(text->transform()->position().z, 0.6f, 0.02f);
    h.StepSeconds(0.95f);
    EXPECT_FALSE(alive) << "gone after 1.9 s";
}

// Every template this part of the interface loads or offers for placing is there, with its
// component on the root.
TEST_F(HudTest, TemplatesCarryTheirComponents) {
    // A resource path and the name of the component expected on the template's root object.
    struct Case {
        const char* path;
        const char* component;
    };
    for (auto [path, component] : {Case{"prebaf/UI/HUD/Health", "HeroHealBar"},
                                   Case{"prebaf/UI/HUD/HitBar", "HitBarUI"},
                                   Case{"prebaf/UI/HUD/AimUI", "AimUI"},
                                   Case{"prebaf/UI/HUD/Glass_hole", "HoleShot"},
                                   Case{"prebaf/UI/HUD/TimerHitBar", "TimerHeroHitBar"},
                                   Case{"prebaf/UI/HUD/TimerHitRing", "TimerHeroHitBarNew"},
                                   Case{"prebaf/UI/HUD/Arrows", "ArrowsUI"},
                                   Case{"prebaf/UI/HUD/ParticlesFx", "UIResourceParticlesFx"},
                                   Case{"prebaf/UI/ImageBasedParticleSystem", "UiImageBasedParticleSystem"},
                                   Case{"prebaf/UI/ImageParticle_Unknown", "UiImageBasedParticle"},
                                   Case{"prebaf/UI/ImageParticle_Cash", "UiImageBasedParticle"},
                                   Case{"prebaf/UI/ImageParticle_Gold", "UiImageBasedParticle"},
                                   Case{"prebaf/UI/ImageParticle_CharCard1", "UiImageBasedParticle"},
                                   Case{"prebaf/UI/ImageParticle_CharCard2", "UiImageBasedParticle"},
                                   Case{"prebaf/UI/ImageParticle_CharCard3", "UiImageBasedParticle"},
                                   Case{"prebaf/UI/ImageParticle_CharCardAll", "UiImageBasedParticle"},
                                   Case{"UI/Arrow", "CanvasGroup"},
                                   Case{"prebaf/Canvas_fade", "FadeLoadScreen"},
                                   Case{"prebaf/NEW_WINDOWS_UI/EXIT_window_new", "ExitGameWindowsUI"},
                                   Case{"prebaf/NEW_WINDOWS_UI/OPTIONS_window_new", "OptionsSettingWindowsUI"},
                                   Case{"prebaf/NEW_WINDOWS_UI/RELOAD_window_new", "RestartWindowsUi"},
                                   Case{"prebaf/NEW_WINDOWS_UI/Rate_window_new", "RateWindowsUi"},
                                   Case{"prebaf/NEW_WINDOWS_UI/NoInternet_window_new", "CheckInternetBtn"}}) {
        // Only the loaded original is inspected and nothing is instantiated, so no component
        // starts running. The ASSERT ends the test at the first missing template, because the line
        // after it dereferences the result.
        auto original = engine::Resources::Load<engine::GameObject>(path);
        ASSERT_TRUE(original) << path;
        EXPECT_NE(original->GetComponent(component), nullptr) << path;
    }
}
