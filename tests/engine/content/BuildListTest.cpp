/*
 * Parses scene lists from JSON text and checks both the lookups and the messages for refused
 * input. A good list can be searched by build index, by cut scene name or by full path. A bad one
 * makes Parse return an empty result and put the reasons, prefixed with the file name, into the
 * caller's ContentErrors.
 */
#include <gtest/gtest.h>

#include "engine/content/BuildList.h"

using namespace engine;

TEST(BuildList, LooksUpByIndexAndNameAndCutsNames) {
    ContentErrors errors;
    auto list = BuildList::Parse(R"({"scenes": [
        {"index": 0, "path": "scenes/start.scene.json"},
        {"index": 91, "path": "scenes/arena/Skarrow_1.scene.json"},
        {"path": "scenes/level_arcade_1.scene.json"}]})",
                                 "build.json", errors);
    ASSERT_TRUE(list) << ToString(errors);

    // The build index is the number written in the entry, not its position: 91 belongs to the
    // second one.
    EXPECT_EQ(list->ScenePathByBuildIndex(91), "scenes/arena/Skarrow_1.scene.json");
    EXPECT_EQ(list->ScenePathByBuildIndex(92), "");
    EXPECT_EQ(list->ByIndex(0)->name, "start");
    ASSERT_NE(list->ByName("level_arcade_1"), nullptr);
    // An entry without "index" gets -1, so it can be found by name or path only; ByIndex(-1) below
    // still returns null.
    EXPECT_EQ(list->ByName("level_arcade_1")->buildIndex, -1);
    EXPECT_EQ(list->ByName("scenes/start.scene.json")->buildIndex, 0);
    EXPECT_EQ(list->ByName("Start"), nullptr) << "scene names are matched exactly";
    EXPECT_EQ(list->ByIndex(-1), nullptr);

    struct Case {
        const char* path;
        const char* name;
    };
    // The name is what follows the last slash, less a .scene.json or .unity ending; a path with
    // neither stays whole.
    for (auto [path, name] : {Case{"scenes/level_31(b).scene.json", "level_31(b)"}, Case{"Assets/Scenes/x.unity", "x"},
                              Case{"noslash.scene.json", "noslash"}, Case{"a/b/plain", "plain"}, Case{"", ""}}) {
        EXPECT_EQ(BuildList::SceneNameFromPath(path), name) << path;
    }
}

TEST(BuildList, RejectsBadLists) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Names must be unique after cutting, so x/a and y/a clash although their paths differ. 999 is
    // a whole number but is refused too, so the index also has an upper limit.
    for (auto [json, message] : {
             Case{R"({"scenes": [{"index": 1, "path": "a.scene.json"}, {"index": 1, "path": "b.scene.json"}]})",
                  "build index 1 is used twice"},
             Case{R"({"scenes": [{"index": 1, "path": "x/a.scene.json"}, {"index": 2, "path": "y/a.scene.json"}]})",
                  "scene name 'a' is used twice"},
             Case{R"({"scenes": [{"index": 999, "path": "a.scene.json"}]})", "\"index\" must be a whole number"},
             Case{R"({"scenes": [{"index": 0, "file": "a.scene.json"}]})", "unknown key 'file'"},
             Case{R"({"scenes": [{"index": 0}]})", "\"path\" is missing"},
             Case{R"({"scenes": {}})", "\"scenes\" must be an array"},
             Case{R"({"scenes": [)", "invalid JSON"},
         }) {
        ContentErrors errors;
        EXPECT_FALSE(BuildList::Parse(json, "content/build.json", errors)) << json;
        std::string text = ToString(errors);
        EXPECT_NE(text.find(message), std::string::npos) << json << "\n" << text;
        // rfind from position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(text.rfind("content/build.json: ", 0), 0u) << text;
    }
}
