/*
 * Checks the stage that turns JSON into plain descriptions, with no live objects involved.
 * ParseScene reads the text into a tree of object descriptions, and ExpandTemplates then replaces
 * each placed template in that tree with the template's own objects and applies the overrides.
 * Each field keeps a scope that tells which file it came from and how its reference paths are to
 * be read. Errors gather in a list passed along through the calls, and templates come from an
 * in-memory source, so no files are needed.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/content/ContentParser.h"

using namespace engine;
using namespace engine::content;

// The parse must yield nothing and tell where the fault lies. Objects are named by their path from
// the root, so a bad key on the child b of A is reported for 'A/b'.
TEST(ContentParser, RejectsMalformedFilesNamingTheObject) {
    struct Case {
        const char* json;
        const char* message;
    };
    for (auto [json, message] : {
             // A placement without a name is shown as its template path in brackets, '[p/x]',
             // because parsing does not open the template that could supply one. The key
             // "overrides" is accepted only beside "template", which makes it an unknown key on a
             // plain object.
             Case{R"({"objects": [{"name": "A", "children": [{"name": "b", "colour": 1}]}]})",
                  "x.scene.json: object 'A/b': unknown key 'colour' in an object"},
             Case{R"({"objects": [{"name": "A", "position": [1, 2]}]})",
                  "x.scene.json: object 'A': \"position\": expected 3 numbers, got 2"},
             Case{R"({"objects": [{"name": "A", "layer": 40}]})", "object 'A': \"layer\" must be a layer number"},
             Case{R"({"objects": [{"name": "A", "active": "yes"}]})", "\"active\" must be true or false, not a string"},
             Case{R"({"objects": [{"name": "A/B"}]})", "object 'A/B': an object name must not hold '/'"},
             Case{R"({"objects": [{"tag": "Player"}]})", "an object needs a \"name\""},
             Case{R"({"objects": [{"name": "A", "components": [{"fields": {}}]}]})", "needs a \"type\""},
             Case{R"({"objects": [{"name": "A", "components": [{"type": "T", "fields": []}]}]})",
                  "object 'A': component 'T': \"fields\" must be an object"},
             Case{R"({"objects": [{"name": "A", "overrides": []}]})", "unknown key 'overrides' in an object"},
             Case{R"({"objects": [{"template": "p/x", "overrides": [{"path": "B", "activ": false}]}]})",
                  "object '[p/x]': unknown key 'activ' in an override"},
             Case{R"({"object": []})", "unknown key 'object' in a scene file"},
             Case{R"({"objects": [})", "x.scene.json: invalid JSON"},
         }) {
        ContentErrors errors;
        EXPECT_FALSE(ParseScene(json, "x.scene.json", errors)) << json;
        std::string text = ToString(errors);
        EXPECT_NE(text.find(message), std::string::npos) << json << "\n" << text;
    }
}

TEST(ContentParser, PoseVectorsTakeBothFieldShapes) {
    // One reader for vectors: an object's pose accepts what a Vector3 field accepts.
    ContentErrors errors;
    auto scene = ParseScene(R"({"objects": [{"name": "A", "position": {"x": 1, "z": 3}, "scale": [2, 2, 2]}]})",
                            "x.scene.json", errors);
    ASSERT_TRUE(scene) << ToString(errors);
    // The y left out of the position counts as 0, which gives (1, 0, 3). The pose is optional in
    // the description, so this comparison also fails if the position was never set.
    EXPECT_EQ(scene->roots[0].position, engine::Vector3(1, 0, 3));
    EXPECT_EQ(scene->roots[0].scale, engine::Vector3(2, 2, 2));
}

namespace {

/// Templates held in memory, parsed on first use.
struct Templates {
    std::map<std::string, std::string> texts;
    // Keeps the parsed templates alive for the callers of Source. A std::map does not move its
    // elements when others are added, so a pointer to Squad stays good while Enemy is parsed and
    // stored.
    std::map<std::string, TemplateDesc> parsed;

    // The returned function holds this object's address and must not outlive it. An unknown path
    // gives null with no error added, which leaves the message about a missing template to the
    // caller. A text that fails to parse also gives null, but its errors are in the list, and it
    // is parsed again if asked for again.
    TemplateSource Source() {
        return [this](const std::string& path, ContentErrors& errors) -> const TemplateDesc* {
            if (auto it = parsed.find(path); it != parsed.end()) return &it->second;
            auto text = texts.find(path);
            if (text == texts.end()) return nullptr;
            auto t = ParseTemplate(text->second, path + ".template.json", errors);
            return t ? &parsed.emplace(path, std::move(*t)).first->second : nullptr;
        };
    }
};

// A name may stand several times among a component's fields, with a later entry overruling an
// earlier one, so the search runs to the end instead of stopping at the first hit. The result is
// null if there is no such field; otherwise it points into c and lasts only as long as c's fields
// stay put.
const FieldValue* LastField(const ComponentDesc& c, const std::string& name) {
    const FieldValue* hit = nullptr;
    for (const FieldValue& f : c.fields)
        if (f.name == name) hit = &f;
    return hit;
}

}  // namespace

// The templates are nested: the scene places Squad, and Squad places Enemy. The body's hp is 10 in
// Enemy, 20 in Squad's override and 30 in the scene's, so the value at the end tells which of them
// was applied last.
TEST(ContentParser, PlacedTemplatesTakeNamePoseAndOverridesAndMapTheirPaths) {
    Templates t;
    t.texts["prebaf/Enemy"] = R"({"root": {"name": "Enemy", "position": [9, 9, 9], "children": [
        {"name": "Body", "components": [{"type": "Human", "fields": {"hp": 10, "head": {"ref": "Enemy/Body/Head"}}}],
         "children": [{"name": "Head"}]}]}})";
    t.texts["prebaf/Squad"] = R"({"root": {"name": "Squad", "children": [
        {"template": "prebaf/Enemy", "name": "first", "overrides": [{"path": "Body", "components": [
            {"type": "Human", "fields": {"hp": 20}}]}]}]}})";

    ContentErrors errors;
    // The override path first/Body reaches through Squad into the Enemy placed inside it. It uses
    // the name given by the placement, "first", and not the template's own root name.
    auto scene = ParseScene(R"({"objects": [{"name": "Level_stuff", "children": [
        {"template": "prebaf/Squad", "name": "squad", "position": [1, 2, 3], "overrides": [
            {"path": "first/Body", "active": false,
             "components": [{"type": "Human", "fields": {"hp": 30, "target": {"ref": "Level_stuff/goal"}}}]}]},
        {"name": "goal"}]}]})",
                            "content/scenes/x.scene.json", errors);
    ASSERT_TRUE(scene) << ToString(errors);
    // Changes the tree in place. Before this call squad holds only what its placement says;
    // afterwards it holds the objects of both templates.
    ASSERT_TRUE(ExpandTemplates(scene->roots, "", t.Source(), errors)) << ToString(errors);

    const ObjectDesc& squad = scene->roots[0].children[0];
    EXPECT_EQ(squad.name, "squad");
    // Once expanded, a placement is an ordinary object that no longer names a template.
    EXPECT_TRUE(squad.templatePath.empty());
    EXPECT_EQ(*squad.position, Vector3(1, 2, 3));
    const ObjectDesc& first = squad.children[0];
    EXPECT_EQ(first.name, "first");
    EXPECT_EQ(*first.position, Vector3(9, 9, 9)) << "the template root's pose stays when the placement gives none";
    const ObjectDesc& body = first.children[0];
    EXPECT_EQ(body.active, false);

    const ComponentDesc& human = body.components[0];
    EXPECT_EQ(LastField(human, "hp")->value, 30) << "the outermost override wins";
    // The scope belongs to the single field, not to the component: hp now comes from the scene
    // file, while head in the same component still belongs to the Enemy file.
    EXPECT_EQ(LastField(human, "hp")->scope->file, "content/scenes/x.scene.json");
    // A path written inside the template maps onto where it was placed; one written in the scene stays.
    const FieldValue* head = LastField(human, "head");
    EXPECT_EQ(head->scope->file, "prebaf/Enemy.template.json");
    // The leading "Enemy" is swapped for the place where that root ended up,
    // Level_stuff/squad/first, and the rest, Body/Head, is kept.
    EXPECT_EQ(head->scope->Resolve("Enemy/Body/Head"), "Level_stuff/squad/first/Body/Head");
    // A path that does not begin at the template's root name has no counterpart in the scene, so
    // the answer is empty and the path is not passed on unchanged.
    EXPECT_EQ(head->scope->Resolve("Other/Head"), std::nullopt);
    EXPECT_EQ(LastField(human, "target")->scope->Resolve("Level_stuff/goal"), "Level_stuff/goal");
}

// These texts are well formed, and their faults appear only when the templates are opened. That is
// why the parse has to succeed and the expansion has to fail.
TEST(ContentParser, ExpansionErrorsNameTheFileAndObject) {
    Templates t;
    // The inner placement says prebaf/loop in lower case. The check for a template placing itself
    // has to ignore case, since the in-memory source matches exactly and has nothing under that
    // spelling.
    t.texts["prebaf/Loop"] = R"({"root": {"name": "Loop", "children": [{"template": "prebaf/loop"}]}})";
    t.texts["prebaf/Box"] =
        R"({"root": {"name": "Box", "children": [{"name": "Lid"}, {"name": "Twin"}, {"name": "Twin"}]}})";
    struct Case {
        const char* json;
        const char* message;
    };
    for (auto [json, message] : {
             // During expansion the template is open, so a placement without a name goes by the
             // template root's name, and the message reads 'Box/Bottom' instead of showing the
             // template path in brackets.
             Case{R"({"objects": [{"template": "prebaf/Missing", "name": "m"}]})",
                  "x.scene.json: object 'm': no template at resource path 'prebaf/Missing'"},
             Case{R"({"objects": [{"template": "prebaf/Loop"}]})", "template 'prebaf/loop' places itself"},
             Case{R"({"objects": [{"template": "prebaf/Box", "overrides": [{"path": "Bottom", "active": false}]}]})",
                  "x.scene.json: object 'Box/Bottom': override: no object at path 'Bottom'"},
             Case{R"({"objects": [{"template": "prebaf/Box", "overrides": [{"path": "Twin", "active": false}]}]})",
                  "override: path 'Twin' names more than one object"},
             Case{R"({"objects": [{"template": "prebaf/Box", "overrides": [{"path": "Lid", "components": [
                  {"type": "Hinge", "fields": {}}]}]}]})",
                  "object 'Box/Lid': component 'Hinge': override: the object has no component of this type"},
         }) {
        ContentErrors errors;
        auto scene = ParseScene(json, "x.scene.json", errors);
        ASSERT_TRUE(scene) << json << ToString(errors);
        // Box is parsed for the first case that needs it and reused by the later ones. The source
        // hands it out as const, so the overrides of one case must go into a copy.
        EXPECT_FALSE(ExpandTemplates(scene->roots, "", t.Source(), errors)) << json;
        std::string text = ToString(errors);
        EXPECT_NE(text.find(message), std::string::npos) << json << "\n" << text;
    }
}
