// Defence levels: shelters (hits, break-up, the nearby bar), the civilians' slow bullet, the
// friends' bar (phases, ally sums, blue and yellow fills, last chance) and the emoji bubble.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/UI/MainUI.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HealBarNoLevel.h"
#include "game/campaign/newEnemy/BulletForCivil.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/EmonjiAnimController.h"
#include "game/campaign/newEnemy/FriendsHpBar.h"
#include "game/campaign/newEnemy/Human_v2.h"
#include "game/campaign/newEnemy/Shelters.h"
#include "tests/harness/Harness.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Builds small defence levels from prefabs and bare objects, steps the harness's frames and checks
// what the components leave in their fields. SetUp makes the controller, the camera and the
// "human" branch first, because the helpers parent people to human_ and register them with gc_. A
// test places its shelters, civilians or allies, adds the bar or a bullet if it needs one, and
// steps a frame so that the components' own set-up has run before it overwrites hit points or
// raises events. shelters_ and lastChance_ stay null until Shelter() and Bar() fill them.
class DefenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        gc_ = h_.Create("GameController")->AddComponent<GameController>();
        h_.Create("Camera")->AddComponent<engine::Camera>();
        human_ = h_.Create("human", h_.Create("Level_stuff"));
    }
    template <class T>
    T* Place(const char* path, Vector3 at, GameObject* parent) {
        // A wrong path is reported with EXPECT, because gtest's ASSERT macros return void and
        // cannot stand in a function that returns a pointer.
        auto prefab = engine::Resources::Load<GameObject>(path);
        EXPECT_TRUE(prefab) << path;
        GameObject* made = engine::Object::Instantiate(prefab.get(), parent->transform());
        // Set after the parenting, so `at` decides where the copy stands, whatever offset the
        // prefab carries.
        made->transform()->setPosition(at);
        return made->GetComponent<T>();
    }
    Shelters* Shelter(Vector3 at) {
        // Made once and shared, so a test's shelters have one parent; the break-up test looks for
        // the wreck under it.
        if (shelters_ == nullptr) shelters_ = h_.Create("shelters", human_);
        auto* shelter = Place<Shelters>("prebaf/Civil/Shelter", at, shelters_);
        gc_->Register(engine::Ref<Shelters>(shelter));
        return shelter;
    }
    CivilHumans* Civilian(Vector3 at) {
        auto* civil = Place<CivilHumans>("prebaf/Civil/CivilHuman", at, human_);
        gc_->Register(engine::Ref<CivilHumans>(civil));
        return civil;
    }
    /// The HUD bar as the canvas holds it: the bar object with "Icon_civil", two fills, the
    /// animator, and the last-chance warning on a bare MainUI.
    FriendsHpBar* Bar() {
        GameObject* root = h_.Create("Health_friends");
        root->AddComponent<engine::Animator>()->controller =
            engine::Resources::Load<engine::AnimatorController>("anim/FriendsHpBar");
        GameObject* bar = h_.Create("Bar", root);
        h_.Create("Icon_civil", bar)->AddComponent<engine::Image>();
        auto* hud = h_.Create("Canvas")->AddComponent<MainUI>();
        hud->lastChance = h_.Create("LastChance");
        // The warning starts hidden, so a test that finds it active knows the bar switched it on.
        hud->lastChance->SetActive(false);
        // MainUI() gives access to the controller's own reference, so this assignment is what puts
        // the HUD in the controller's hands.
        gc_->MainUI() = hud;
        // The references are wired by hand right after the component is added; step a frame only
        // once Bar() has returned.
        auto* friends = root->AddComponent<FriendsHpBar>();
        friends->_bar = bar;
        friends->_barBlue = h_.Create("Blue", bar)->AddComponent<engine::Image>();
        friends->_barYelow = h_.Create("Yellow", bar)->AddComponent<engine::Image>();
        friends->_anim = root->GetComponent<engine::Animator>();
        lastChance_ = hud->lastChance.get();
        return friends;
    }
    Human_v2* Ally() {
        auto* ally = h_.Create("ally", human_)->AddComponent<Human_v2>();
        // Both fields are set before Register, so the controller receives a person already on the
        // good side and aiming at enemies.
        ally->_typeTargetAttack = Human_v2::TypeTargetAttackEnum::enemy;
        ally->_typePiuPiu = Human_v2::TypePiuPiuEnum::good;
        gc_->Register(engine::Ref<Human>(ally));
        return ally;
    }
    /// Hit points set after the allies' own set-up, which takes them from the level's record.
    static void Hp(Human_v2* ally, int max, int left) {
        ally->_maxHP = max;
        ally->_currHP = left;
    }
    // Reads the bar object's own switch, so an inactive parent does not change the answer.
    static bool BarShown(Shelters& s) { return s._healBar->gameObject()->activeSelf(); }

    harness::Harness h_;
    GameController* gc_ = nullptr;
    GameObject* human_ = nullptr;
    GameObject* shelters_ = nullptr;
    GameObject* lastChance_ = nullptr;
};

TEST_F(DefenceTest, TheSeventhHitBreaksAShelterAndTheSixthLeavesOneSeventh) {
    Shelters* shelter = Shelter({0, 0, 10});
    // A Ref turns false once its object is destroyed, whereas the raw pointer must not be used
    // after the shelter is gone.
    const engine::Ref<Shelters> alive(shelter);
    h_.StepFrames(2);
    // Taken while the shelter lives, since its field cannot be read at the end of the test.
    const engine::Ref<GameObject> broken = shelter->_visualBroken;
    EXPECT_FALSE(broken->activeSelf());
    EXPECT_FALSE(BarShown(*shelter)) << "nobody near";
    for (int hit = 1; hit <= 6; ++hit) shelter->SetDamage();
    EXPECT_TRUE(BarShown(*shelter)) << "the first hit shows the bar";
    // Seven hit points less six hits leave one, so the bar stands at 1/7.
    EXPECT_FLOAT_EQ(shelter->_healBar->healthAmount, 1.0f / 7);
    EXPECT_FALSE(shelter->_isDestroy);

    shelter->SetDamage();
    EXPECT_TRUE(shelter->_isDestroy);
    EXPECT_FALSE(shelter->_forCollider->activeSelf()) << "bullets pass a broken shelter";
    EXPECT_FALSE(shelter->_forVisual->activeSelf());
    EXPECT_TRUE(broken->activeSelf());
    // The wreck has moved up from the shelter to the shelter's parent; left underneath, it would
    // be destroyed together with the shelter.
    EXPECT_EQ(broken->transform()->parent(), shelters_->transform()) << "the wreck outlives the shelter";
    h_.StepSeconds(1.1f);
    EXPECT_FALSE(alive) << "gone a second later";
    EXPECT_TRUE(broken);
}

TEST_F(DefenceTest, AShelterShowsItsBarWhileALivingCivilianIsNearAndHidesItWithinItsInterval) {
    Shelters* shelter = Shelter({0, 0, 10});
    CivilHumans* civil = Civilian({0.5f, 0, 10});
    h_.StepFrames(2);
    EXPECT_TRUE(BarShown(*shelter));
    civil->transform()->setPosition({5, 0, 10});
    // The bar follows the civilian at intervals, not at once, so the test waits long enough for a
    // check to fall inside the step.
    h_.StepSeconds(0.35f);
    EXPECT_FALSE(BarShown(*shelter));
    // Nearer than the 0.5 that showed the bar at first, so distance cannot be why it stays hidden;
    // only the dead flag can.
    civil->transform()->setPosition({0.2f, 0, 10});
    civil->_isDead = true;
    h_.StepSeconds(0.35f);
    EXPECT_FALSE(BarShown(*shelter)) << "the dead do not count";
}

TEST_F(DefenceTest, ABulletFliesAtItsSpeedAndHitsTheShelterItMeets) {
    Shelters* shelter = Shelter({0, 0, 6});
    h_.StepFrames(2);
    auto* bullet = Place<BulletForCivil>("prebaf/VFX/BulletForCivil", {0, 0.6f, 2}, h_.Create("bullets"));
    const engine::Ref<BulletForCivil> flying(bullet);
    // The arguments are the point to fly at, the shooter's position and the damage. The point lies
    // at z 10, behind the shelter at z 6, so the shelter is met on the way.
    bullet->setVector({0, 0.6f, 10}, {0, 0, -2}, 20);
    h_.StepFrames(1);
    EXPECT_NEAR(bullet->_rb->velocity().magnitude(), 2, 1e-4f);
    EXPECT_EQ(bullet->transform()->localScale(), (Vector3{2, 2, 2}));
    // At speed 2 the bullet covers about 3 units, from z 2 to about 5, which reaches the near side
    // of the shelter and not its centre.
    h_.StepSeconds(1.5f);
    // The 20 given to setVector does not scale this hit: the shelter goes from 7 to 6.
    EXPECT_EQ(shelter->_currHP, 6) << "one bullet, one hit point";
    EXPECT_FALSE(flying) << "ends at its first hit";
}

TEST_F(DefenceTest, ABulletHitsACivilianFromWhereTheShooterStoodAndEndsAfterTwoSecondsOtherwise) {
    CivilHumans* civil = Civilian({0, 0, 4});
    h_.StepFrames(2);
    GameObject* bullets = h_.Create("bullets");
    auto* hitting = Place<BulletForCivil>("prebaf/VFX/BulletForCivil", {0, 1.0f, 0}, bullets);
    hitting->setVector({0, 1.0f, 4}, {0, 0, -3}, 10);
    // Starts 30 units to the side and flies away along -z, so it meets nobody and only its time
    // limit can end it.
    auto* missing = Place<BulletForCivil>("prebaf/VFX/BulletForCivil", {30, 1, 0}, bullets);
    missing->setVector({30, 1, -10}, {30, 0, 0}, 10);
    const engine::Ref<BulletForCivil> stray(missing);
    h_.StepSeconds(1);
    EXPECT_EQ(civil->_currHP, 1);
    // Brings the flight to 2.1 seconds, just past the limit of two.
    h_.StepSeconds(1.1f);
    EXPECT_FALSE(stray) << "two seconds of flight at most";
}

TEST_F(DefenceTest, ABulletOnAnAllyCostsItsShareOfTheAllysHitPoints) {
    Human_v2* ally = Ally();
    // Ally() gives its bare object neither a tag nor a collider, so both are added here for the
    // bullet to find.
    ally->gameObject()->setTag("human");
    ally->gameObject()->AddComponent<engine::BoxCollider>();
    ally->transform()->setPosition({0, 1, 5});
    h_.StepFrames(2);
    Hp(ally, 100, 100);
    auto* bullet = Place<BulletForCivil>("prebaf/VFX/BulletForCivil", {0, 1, 2}, h_.Create("bullets"));
    bullet->setVector({0, 1, 5}, {0, 1, -4}, 20);
    h_.StepSeconds(1);
    EXPECT_EQ(ally->_currHP, 90) << "20 % of 100, halved on the body in a sniper level";
}

TEST_F(DefenceTest, OnAnAllyLevelTheBarSumsTheAlliesAndWarnsBelowThreeTenths) {
    Human_v2* first = Ally();
    Human_v2* second = Ally();
    Human_v2* third = Ally();
    FriendsHpBar* bar = Bar();
    h_.StepFrames(1);
    EXPECT_EQ(bar->_typeLevel, FriendsHpBar::TypeLevelEnum::piuPiu);
    EXPECT_FLOAT_EQ(bar->_barBlue->fillAmount(), 1) << "both fills start full";
    Hp(first, 100, 50);
    Hp(second, 100, 0);
    Hp(third, 100, 100);
    // (50 + 0 + 100) / 300 = 0.5. The ally with no hit points left still counts in the maximum;
    // without it the fill would be 150 / 200 = 0.75.
    bar->SetBarsProgress();
    EXPECT_FLOAT_EQ(bar->_barBlue->fillAmount(), 0.5f);
    EXPECT_FALSE(lastChance_->activeSelf());
    third->_currHP = 30;
    // Raised through the controller instead of calling the bar, which also shows that the bar
    // listens to this event. The sum is now 50 + 0 + 30 = 80 of 300, about 0.27.
    gc_->OnShelterDamageEvent.Invoke();
    EXPECT_FLOAT_EQ(bar->_barBlue->fillAmount(), 80.0f / 300);
    EXPECT_TRUE(lastChance_->activeSelf()) << "below 0.3";
    EXPECT_EQ(bar->_anim->GetCurrentAnimatorStateInfo(0).name, "play");
}

TEST_F(DefenceTest, TheYellowFillEasesOutToTheBlueOneOverItsDuration) {
    Human_v2* whole = Ally();
    Human_v2* hurt = Ally();
    FriendsHpBar* bar = Bar();
    h_.StepFrames(1);
    Hp(whole, 100, 100);
    Hp(hurt, 100, 0);
    bar->SetBarsProgress();  // blue 0.5, yellow from 1
    h_.StepSeconds(0.5f);
    // A quadratic ease-out at half time has covered 1 - 0.5 * 0.5 = 0.75 of the way, and 1 - 0.75
    // * 0.5 = 0.625. The tolerance allows for the frame steps.
    EXPECT_NEAR(bar->_barYelow->fillAmount(), 0.625f, 0.01f) << "three quarters of the way at half time";
    // 1.05 seconds in total, so the one-second easing has ended and the fill must equal the blue
    // one exactly.
    h_.StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(bar->_barYelow->fillAmount(), 0.5f);
}

TEST_F(DefenceTest, APhaseTakesTheSheltersInUseAndTheNextWaveHidesTheBar) {
    Shelters* used = Shelter({0, 0, 10});
    // Twenty units from the civilian, so the phase must leave this shelter out.
    Shelter({20, 0, 10});
    Civilian({0.3f, 0, 10});
    FriendsHpBar* bar = Bar();
    h_.StepFrames(2);
    gc_->OnShelterNextPhaseEvent.Invoke();
    // ASSERT, because the next line indexes the list.
    ASSERT_EQ(bar->_shelters.size(), 1u);
    EXPECT_EQ(bar->_shelters[0], used);
    used->SetDamage();
    used->SetDamage();
    bar->SetBarsProgress();
    // Two hits leave 5 of 7. Had the unused shelter been summed too, the fill would be 12 / 14.
    EXPECT_FLOAT_EQ(bar->_barBlue->fillAmount(), 5.0f / 7);
    bar->OffBar();
    EXPECT_FALSE(bar->_bar->activeSelf());
    // Nothing was hit since OffBar(); the recount by itself switches the bar back on.
    bar->SetBarsProgress();
    EXPECT_TRUE(bar->_bar->activeSelf()) << "the next damage shows it again";
}

TEST_F(DefenceTest, ASecondBubbleReplacesTheFirstForItsFullTime) {
    auto* bar = Place<HealBarNoLevel>("prebaf/HealthBar/HealBarNoLevel", {0, 2, 0}, h_.Create("owner"));
    EmonjiAnimController* emoji = bar->EmojiController.get();
    ASSERT_NE(emoji, nullptr);
    GameObject* bubble = emoji->_emodjyCont.get();
    emoji->ShowEmodji(EmonjiAnimController::EmodjiTypeEnum::smile);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(emoji->EmodjiSprite->sprite, emoji->Sprites[0].sprite);
    h_.StepSeconds(2);
    emoji->ShowEmodji(EmonjiAnimController::EmodjiTypeEnum::cry);
    EXPECT_EQ(emoji->EmodjiSprite->sprite, emoji->Sprites[1].sprite);
    // Four seconds after the first bubble and two after the second. The checks here and below
    // place a bubble's time between 2 and 3.1 seconds, so the first one's hide would already have
    // come.
    h_.StepSeconds(2);
    EXPECT_TRUE(bubble->activeSelf()) << "the first bubble's hide was cancelled";
    h_.StepSeconds(1.1f);
    EXPECT_FALSE(bubble->activeSelf());

    emoji->Sprites.clear();  // a kind without a sprite still pops an empty bubble
    emoji->ShowEmodji(EmonjiAnimController::EmodjiTypeEnum::smile);
    EXPECT_TRUE(bubble->activeSelf());
    // The picture of the earlier cry bubble must not linger when the new kind has none.
    EXPECT_FALSE(emoji->EmodjiSprite->sprite);
}

}  // namespace
