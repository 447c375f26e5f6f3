// The hero's content as the levels load it: the rig template with its records, the hero's
// animator (every drop to cover refills the magazine), the hat and gun models, the effects and
// the sounds the hero and the shot play.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/HeroFaceController.h"
#include "game/campaign/OperatorController.h"
#include "game/campaign/SettingsTemplates/RecoilTemplates.h"
#include "game/campaign/SettingsTemplates/RiflesTemplates.h"
#include "game/campaign/Shake/CamShake.h"
#include "game/campaign/Shake/CameraShake.h"
#include "game/foundation/ScriptableHeroRiffleParams.h"
#include "game/foundation/ScriptableHeroSkinParams.h"
#include "game/foundation/SoundControll.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TempFolder.h"

using engine::GameObject;
using engine::Resources;

namespace {

// Instantiates the hero rig from its loaded template and checks that its objects, components and
// records sit where the paths and names in these tests expect them. SetUp makes a fresh instance
// for each test, and `On` turns a path below the rig's root into a component, so a moved or
// renamed child shows up as a null. Some tests go further and change the instance's records or
// drive its animator through frames, to see a check or a reload at work. The last test leaves the
// rig alone and loads skins, rifles, effects and sounds straight from Resources by path.
class HeroRigContentTest : public ::testing::Test {
protected:
    harness::TempFolder folder_{"sniper-hero-content"};
    // The harness takes the folder's path, so `folder_` has to be declared first; it is then also
    // destroyed after the harness.
    harness::Harness h_{folder_.path()};
    GameObject* rig_ = nullptr;

    void SetUp() override {
        auto rigTemplate = Resources::Load<GameObject>("prebaf/Hero/HeroRig");
        // A fatal failure in SetUp keeps the test body from running, so no test works with a null
        // `rig_`.
        ASSERT_TRUE(rigTemplate) << "the rig template loads";
        rig_ = engine::Object::Instantiate(rigTemplate.get());
        h_.StepFrames(1);
    }
    // Gives null both when the path finds nothing and when the object there lacks the component,
    // so one null check in a test covers both mistakes.
    template <class T>
    [[nodiscard]] T* On(std::string_view path) const {
        engine::Transform* t = rig_->transform()->Find(path);
        return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
    }
};

TEST_F(HeroRigContentTest, TheRigHoldsEveryPieceWhereTheLevelCodeLooksForIt) {
    ASSERT_NE(On<OperatorController>("Operator"), nullptr);
    auto* pivotAnimator = On<engine::Animator>("Operator");
    ASSERT_NE(pivotAnimator, nullptr);
    for (const char* trigger : {"ToShot", "ToCover"}) EXPECT_TRUE(pivotAnimator->HasParameter(trigger)) << trigger;
    GameObject* eye = rig_->transform()->Find("Operator/Main Camera")->gameObject();
    EXPECT_EQ(eye->tag(), "MainCamera");
    for (bool present : {eye->GetComponent<CameraControll>() != nullptr, eye->GetComponent<CamShake>() != nullptr,
                         eye->GetComponent<CameraShake>() != nullptr})
        EXPECT_TRUE(present);

    auto* hero = On<HeroController>("Hero");
    ASSERT_NE(hero, nullptr);
    // Fatal, because the next line reaches through the hat; the rifle below is guarded the same
    // way.
    ASSERT_TRUE(hero->hat);
    EXPECT_NE(hero->hat->transform()->Find("Hats"), nullptr);
    ASSERT_TRUE(hero->riffle);
    EXPECT_GT(hero->riffle->transform()->childCount(), 0) << "a first child for the dressing to replace";
    engine::Transform* figure = hero->transform();
    EXPECT_NE(figure->Find("fbi"), nullptr);
    EXPECT_NE(figure->Find("forShot"), nullptr);
    EXPECT_NE(figure->Find("face")->gameObject()->GetComponent<HeroFaceController>(), nullptr);
    // The order of the figure's children is part of the content: a new child placed ahead of these
    // two meshes shifts the indices and fails here.
    EXPECT_EQ(figure->GetChild(0)->gameObject()->name(), "body_upper") << "the two body meshes come first";
    EXPECT_EQ(figure->GetChild(1)->gameObject()->name(), "body_lower");
}

TEST_F(HeroRigContentTest, EveryRifleIdHasARecordAndEveryRecoilKindItNamesARecord) {
    auto* rifles = On<RiflesTemplates>("RiflesTemplates");
    auto* recoils = On<RecoilTemplates>("RecoilTemplates");
    ASSERT_NE(rifles, nullptr);
    ASSERT_NE(recoils, nullptr);
    // Fatal, because the lines below index entries 0, 1 and 5 directly.
    ASSERT_EQ(rifles->Rifles().size(), 13u) << "index = rifle id, 0 to 12";
    EXPECT_EQ(rifles->Rifles()[0].name, rifles->Rifles()[1].name) << "entry 0 repeats rifle 1";
    EXPECT_EQ(rifles->Rifles()[1].bonusReward, 1);
    // The check returns the ids of rifles whose recoil kind has no record, so an empty list means
    // that each kind in use is covered.
    EXPECT_TRUE(rifles->RiflesWithoutRecoil(*recoils).empty());
    for (RecoilType kind : {RecoilType::First, RecoilType::Second, RecoilType::empty})
        EXPECT_NE(recoils->GetTemplateByType(kind), nullptr) << RecoilTypeName(kind);
    // The `empty` kind still needs a record of its own, one that switches off the toss and the
    // three scope and view effects. It is read before the list is shortened below.
    const RecoilTemplates::RecoilTemplate* bare = recoils->GetTemplateByType(RecoilType::empty);
    EXPECT_TRUE(bare->bypassToss && bare->bypassScopeScale && bare->bypassScopeShake && bare->bypassFov);

    // The check itself: a kind with no record is found.
    recoils->Templates.pop_back();
    // Getting exactly {5} shows two things: the record just removed was the one for `empty`, and
    // no other rifle uses that kind.
    rifles->heroRifles[5].recoilType = RecoilType::empty;
    EXPECT_EQ(rifles->RiflesWithoutRecoil(*recoils), std::vector<int>{5});
}

TEST_F(HeroRigContentTest, OneShakeTemplatePerKindAndTheExplosionFadesOverFiftyMetres) {
    const CamShake* shake = On<CamShake>("Operator/Main Camera");
    ASSERT_NE(shake, nullptr);
    // Comparing two bools with EXPECT_NE demands a template for each kind except 6. For kind 2,
    // found is true and `kind == 6` is false, so they differ and pass; for kind 6 the lookup must
    // give null.
    for (int kind = 0; kind <= static_cast<int>(ShakeType::empty); ++kind)
        EXPECT_NE(shake->FindTemplate(static_cast<ShakeType>(kind)) != nullptr, kind == 6) << "kind " << kind;
    EXPECT_EQ(shake->shakeTemplates[0].name, "Hero gun shoot");
    const CamShake::ShakeTemplates* blast = shake->FindTemplate(ShakeType::Explosion);
    EXPECT_TRUE(blast->useDistance);
    EXPECT_EQ(blast->maxDistance, 50);
}

TEST_F(HeroRigContentTest, ADropToCoverPassesThroughTheReloadAndItsEndEventRefills) {
    auto* animator = On<engine::Animator>("Hero");
    ASSERT_NE(animator, nullptr);
    for (const char* parameter : {"ToShot", "ToCover", "ToReload", "reloadSpeed"})
        EXPECT_TRUE(animator->HasParameter(parameter)) << parameter;
    auto* hero = On<HeroController>("Hero");
    auto* rig = On<CameraControll>("Operator/Main Camera");
    // Initialize runs before the fields are set, so nothing it does can overwrite the state this
    // test starts from.
    rig->Initialize();
    // Starts as true, so that reading false after the clip shows the reload was ended by the
    // animation and was not simply idle from the start.
    rig->_isReloadAmo = true;
    hero->_reloadedStart = false;
    hero->_countAmo = 0;

    animator->SetTrigger("ToShot");
    h_.StepFrames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hero_aim"));
    // From the aim, this trigger must lead into the reload state first; cover idle is expected
    // only after the reload clip has played out.
    animator->SetTrigger("ToCover");
    h_.StepFrames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hero_reload"));
    // Long enough for the reload clip to reach its end event and for the animator to move on to
    // cover idle.
    h_.StepSeconds(1.6f);
    EXPECT_FALSE(rig->IsReloadAmo()) << "reloadEndAnim ended the reload";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hero_cover_idle"));
}

TEST_F(HeroRigContentTest, HatsGunsEffectsAndSoundsThatTheHeroNamesExist) {
    // Ids start at 1 here, although the rifle records also have an entry 0. An ASSERT that fails
    // ends the whole test, so later ids are then not reported.
    for (int id = 1; id <= 12; ++id) {
        auto skin =
            Resources::Load<ScriptableHeroSkinParams>("ScriptableObjects/HeroSkin/HeroSkin_" + std::to_string(id));
        ASSERT_TRUE(skin) << id;
        EXPECT_TRUE(skin->Hat) << "skin " << id;
        auto rifle =
            Resources::Load<ScriptableHeroRiffleParams>("ScriptableObjects/riffle/HeroRiffle_" + std::to_string(id));
        ASSERT_TRUE(rifle) << id;
        ASSERT_TRUE(rifle->Gun) << "rifle " << id;
        // The name is looked up from the gun model's root, so the point has to stay a direct child
        // called exactly this.
        EXPECT_NE(rifle->Gun->transform()->Find("ShootPoint"), nullptr) << "rifle " << id;
    }
    auto impact = Resources::Load<GameObject>("prebaf/VFX/Bullet_Explosion_Fire");
    ASSERT_TRUE(impact);
    EXPECT_NE(impact->transform()->Find("Blood"), nullptr);
    EXPECT_TRUE(Resources::Load<GameObject>("prebaf/VFX/superPricelVFX"));
    for (const char* sound :
         {"sound/Hero_riffle/Riffle_reload", "sound/Hero_riffle/Riffle_shoot", "sound/Hero_riffle/Magic_hit",
          "sound/Hero_riffle_2/Riffle_Reload", "sound/Hero_riffle_2/Riffle_Draw_1", "sound/Hero_riffle_2/Riffle_Draw_2",
          "sound/Impact_hero/bullet_impact_body_flesh_1", "sound/Impact_hero/bullet_impact_body_flesh_2",
          "sound/Impact_hero/bullet_impact_body_flesh_3", "sound/Impact_hero/bullet_impact_glass"})
        EXPECT_TRUE(Resources::Load<engine::AudioClip>(sound)) << sound;
}

}  // namespace
