/*
 * Checks loading by resource path and type: the cache, loaders for extra file endings, empty
 * answers when nothing fits, and the check that goes over a whole content folder. The fixture
 * refreshes the resource index after each file it writes, so new files can be loaded at once. A
 * load that fails gives a Ref that reads as false, and broken files also leave a message in the
 * log. The last test turns to the program's own content instead of a temporary folder.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentCheck.h"
#include "engine/core/Log.h"
#include "tests/engine/content/ContentFixture.h"
#include "tests/engine/content/ContentTestClasses.h"

using namespace engine;

using ResourcesLoad = ContentFixture;

TEST_F(ResourcesLoad, FindsEachKindByPathIgnoringCaseAndAnswersEmptyWhenMissing) {
    Write("resources/json/contracts.json", R"({"contracts": []})");
    Write("resources/prebaf/Canvas_fade.template.json", R"({"root": {"name": "Canvas_fade"}})");
    Write("resources/ScriptableObjects/HeroSkin/HeroSkin_1.asset.json",
          R"({"class": "TestSkin", "fields": {"damage": 3}})");
    Write("resources/sound/Hero_riffle/Riffle_shoot.ogg", "OggS1234");

    Ref<TextAsset> text = Resources::Load<TextAsset>("json/contracts");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), R"({"contracts": []})");
    EXPECT_EQ(text->name(), "contracts");
    EXPECT_EQ(Resources::Load<TextAsset>("JSON/Contracts").get(), text.get()) << "cached, and case is ignored";

    Ref<TestSkin> skin = Resources::Load<TestSkin>("scriptableobjects/heroskin/HeroSkin_1");
    ASSERT_TRUE(skin);
    EXPECT_FLOAT_EQ(skin->damage, 3.0f);
    // The asset keeps the spelling found on disk, whatever case the caller used.
    EXPECT_EQ(skin->resourcePath(), "ScriptableObjects/HeroSkin/HeroSkin_1");
    // Asking by the base class gives the same object as asking by TestSkin, so one file does not
    // turn into two assets.
    EXPECT_EQ(Resources::Load<DataAsset>("ScriptableObjects/HeroSkin/HeroSkin_1").get(), skin.get());

    Ref<GameObject> fade = Resources::Load<GameObject>("prebaf/canvas_fade");
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->name(), "Canvas_fade");
    EXPECT_EQ(GameObject::Find("Canvas_fade"), nullptr) << "a template root is not in any live scene";

    // Until a loader claims ".ogg" (the audio module claims only ".wav"), a sound is just bytes;
    // both spellings the game uses find it.
    EXPECT_TRUE(Resources::Load<TextAsset>("sound/Hero_riffle/Riffle_Shoot"));
    // The ending is claimed in capitals and the file ends in .ogg, so endings must be compared
    // without regard to case.
    Resources::RegisterLoader({".OGG"}, [](const ResourceFile& file) -> std::unique_ptr<Object> {
        auto clip = std::make_unique<TestClip>();
        clip->bytes = static_cast<std::size_t>(std::filesystem::file_size(file.file));
        return clip;
    });
    // This sound has already been loaded as text. The refresh makes the path be looked at afresh,
    // so that the new loader gets to handle it.
    Resources::Refresh();
    Ref<TestClip> clip = Resources::Load<TestClip>("sound/Hero_riffle/Riffle_Shoot");
    ASSERT_TRUE(clip);
    // The file holds "OggS1234", which is 8 bytes.
    EXPECT_EQ(clip->bytes, 8u);
    // The loader sets only the byte count. The name is filled in afterwards from the file on disk,
    // so it is Riffle_shoot even though Riffle_Shoot was asked for.
    EXPECT_EQ(clip->name(), "Riffle_shoot");
    EXPECT_FALSE(Resources::Load<TextAsset>("sound/Hero_riffle/Riffle_shoot")) << "a claimed file is not text";
    // Registering null withdraws the claim on the ending.
    Resources::RegisterLoader({".ogg"}, nullptr);
    Resources::Refresh();
    EXPECT_TRUE(Resources::Load<TextAsset>("sound/Hero_riffle/Riffle_shoot")) << "given back to text";

    struct Case {
        const char* what;
        bool found;
    };
    for (auto [what, found] : {
             // The loads run while this list is built, before the loop's first pass. In the four
             // middle cases the file exists, so the empty answer comes from a type that does not
             // fit what the file holds.
             Case{"missing path", static_cast<bool>(Resources::Load<GameObject>("prebaf/Nope"))},
             Case{"text asked as template", static_cast<bool>(Resources::Load<GameObject>("json/contracts"))},
             Case{"template asked as text", static_cast<bool>(Resources::Load<TextAsset>("prebaf/Canvas_fade"))},
             Case{"asset of another class",
                  static_cast<bool>(Resources::Load<TestClip>("ScriptableObjects/HeroSkin/HeroSkin_1"))},
             Case{"component the template lacks", static_cast<bool>(Resources::Load<TestWave>("prebaf/Canvas_fade"))},
             Case{"empty path", static_cast<bool>(Resources::Load("").object())},
         }) {
        EXPECT_FALSE(found) << what;
    }

    // World::Reset drops the cache: the next load makes a new object.
    World::Reset();
    // A Ref does not keep its object alive. The variable is still in scope, but it turns empty
    // once the cache lets go of the asset.
    EXPECT_FALSE(skin) << "a dropped asset reads as absent";
    Resources::SetContentRoot(dir.root() / "content");  // the reset went back to the program's content
    EXPECT_TRUE(Resources::Load<TestSkin>("ScriptableObjects/HeroSkin/HeroSkin_1"));
}

// The broken template is asked for twice and must be logged once, so repeated requests for a bad
// file do not flood the log.
TEST_F(ResourcesLoad, BrokenContentLoadsEmptyAndLogsOnce) {
    Write("resources/prebaf/Broken.template.json",
          R"({"root": {"name": "Broken", "components": [{"type": "NoSuchThing"}]}})");
    // TestWave is a registered class, but it is a component. The name is therefore found, and the
    // refusal is about what sort of class it is.
    Write("resources/ScriptableObjects/bad.asset.json", R"({"class": "TestWave"})");
    LogCapture log;
    EXPECT_FALSE(Resources::Load<GameObject>("prebaf/Broken"));
    EXPECT_FALSE(Resources::Load<GameObject>("prebaf/Broken"));
    EXPECT_EQ(log.Count(LogType::Error,
                        "content/resources/prebaf/Broken.template.json: object 'Broken': component 'NoSuchThing': "
                        "unknown component type"),
              1);
    EXPECT_FALSE(Resources::Load<DataAsset>("ScriptableObjects/bad"));
    EXPECT_EQ(log.Count(LogType::Error, "component 'TestWave': not a data asset class"), 1);
}

// One call has to find all of these faults, so a broken file must not end the check before the
// others are reached.
TEST_F(ResourcesLoad, ContentCheckReportsCaseTwinsBrokenFilesAndMissingScenes) {
    // The second scene is listed, but its file is never written. The message calls it 'gone', the
    // file name without its ending.
    Write(
        "build.json",
        R"({"scenes": [{"index": 0, "path": "scenes/start.scene.json"}, {"index": 1, "path": "scenes/gone.scene.json"}]})");
    Write("scenes/start.scene.json",
          R"({"objects": [{"name": "a", "components": [{"type": "TestWave", "fields": {"delay": "soon"}}]}]})");
    Write("resources/sound/Hero_riffle/Riffle_shoot.wav", "a");
    Write("resources/sound/Hero_riffle/Riffle_Shoot.wav", "b");
    Write("resources/prebaf/Broken.template.json", R"({"root": {"name": "Broken", "colour": "red"}})");
    Write("resources/json/contracts.json", "not JSON at all: texts are not checked");

    LogCapture quiet;
    std::string text = ToString(CheckContent());
    for (const char* message : {
             "content/scenes/start.scene.json: object 'a': component 'TestWave': field 'delay': expected a number",
             "content/build.json: scene 'gone': no file 'scenes/gone.scene.json'",
             "differs only in letter case",
             "content/resources/prebaf/Broken.template.json: object 'Broken': unknown key 'colour'",
         }) {
        EXPECT_NE(text.find(message), std::string::npos) << message << "\n" << text;
    }
    // The word stands only in that file's name, so finding it here would mean the plain text file
    // had been reported.
    EXPECT_EQ(text.find("contracts"), std::string::npos) << text;
}

// A plain test without the fixture, so it sets no content folder and checks the one in force. It
// relies on the reset after each earlier test to have put the repository's folder back.
TEST(ContentFolder, TheShippedContentPassesItsChecks) {
    ContentErrors errors = CheckContent();
    EXPECT_TRUE(errors.empty()) << ToString(errors);
}
