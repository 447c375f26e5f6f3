/*
 * Writes a small content tree into a temporary folder, points Resources at it and checks what
 * loads, what is refused and which objects are shared. Textures, sprites, meshes, materials and
 * render textures go through Resources::Load by path, and a refused file gives an empty Ref. A
 * second group of checks fills reflected sprite fields through a resolver built on the same
 * loader. The last test needs no files and derives blend modes straight from JSON.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "tests/engine/content/TempContent.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// Encodes the pixels as PNG in memory. rgba must hold w * h * 4 bytes, row after row with no
// padding, as the stride passed is w * 4.
std::string Png(int w, int h, const std::vector<unsigned char>& rgba) {
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

class RenderResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("content/build.json", R"({"scenes": []})");
        // Two pixels: opaque red, then green with alpha 128. The sprites below are all cut from
        // this 2 by 1 picture.
        dir.Write("content/resources/Textures/pair.png", Png(2, 1, {255, 0, 0, 255, 0, 255, 0, 128}));
        dir.Write("content/resources/Textures/broken.png", "not a png");
        dir.Write("content/resources/Sprites/Right.sprite",
                  R"({"texture": "Textures/pair", "rect": [1, 0, 1, 1], "pivot": [0, 0]})");
        // Starts at x = 1 and is 2 wide, so it ends at 3 in a texture only 2 wide.
        dir.Write("content/resources/Sprites/Outside.sprite", R"({"texture": "Textures/pair", "rect": [1, 0, 2, 1]})");
        // The first and third border values share the width: 1 + 1 = 2 just fits, while 1 + 1.5 in
        // the next file does not.
        dir.Write("content/resources/Sprites/Framed.sprite", R"({"texture": "Textures/pair", "border": [1, 0, 1, 0]})");
        dir.Write("content/resources/Sprites/Overframed.sprite",
                  R"({"texture": "Textures/pair", "border": [1, 0, 1.5, 0]})");
        dir.Write("content/resources/Sprites/Negative.sprite",
                  R"({"texture": "Textures/pair", "border": [0, -1, 0, 0]})");
        dir.Write("content/resources/Meshes/Tri.mesh",
                  R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0, 1, 2]})");
        dir.Write(
            "content/resources/Materials/Bar.mat",
            R"({"shader": "Unlit/Bar", "color": "#FF000080", "mainTexture": "Textures/pair", "floats": {"_Fill": 0.5}})");
        dir.Write("content/resources/Textures/Preview.rendertexture", R"({"width": 256, "height": 128, "depth": 16})");
        dir.Write("content/resources/Textures/Huge.rendertexture", R"({"width": 8192, "height": 128})");
        dir.Write("content/resources/Textures/OddDepth.rendertexture", R"({"width": 64, "height": 64, "depth": 8})");
        // Set only after the files are written, so the loader finds the whole tree from the start.
        Resources::SetContentRoot(dir.root() / "content");
    }
    // The content root is global, so it goes back to the project's own content for the tests that
    // follow.
    void TearDown() override { Resources::SetContentRoot(std::filesystem::path(SNIPER_SOURCE_DIR) / "content"); }
    TempContent dir;
    harness::Harness h;
};

TEST_F(RenderResourcesTest, PicturesMeshesAndMaterialsLoadByPath) {
    Ref<Texture2D> tex = Resources::Load<Texture2D>("Textures/pair");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(tex->height(), 1);
    EXPECT_EQ(tex->pixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 128}));
    EXPECT_FALSE(Resources::Load<Texture2D>("Textures/broken"));

    Ref<Sprite> right = Resources::Load<Sprite>("Sprites/Right");
    ASSERT_TRUE(right);
    // The sprite points at the very object loaded by path above: one texture is shared, not read
    // twice.
    EXPECT_EQ(right->texture.get(), tex.get());
    EXPECT_EQ(right->rect.x, 1.0f);
    EXPECT_EQ(right->name(), "Right");
    EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Outside")) << "a rect outside its texture is refused";
    EXPECT_EQ(right->border, Vector4::zero()) << "no border unless the file gives one";
    Ref<Sprite> framed = Resources::Load<Sprite>("Sprites/Framed");
    ASSERT_TRUE(framed);
    EXPECT_EQ(framed->border, Vector4(1, 0, 1, 0));
    EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Overframed")) << "borders wider than the rect together";
    EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Negative"));

    Ref<Mesh> tri = Resources::Load<Mesh>("Meshes/Tri");
    ASSERT_TRUE(tri);
    // This counts indices, three to a triangle, while the normals below are counted per vertex.
    EXPECT_EQ(tri->triangles().size(), 3u);
    EXPECT_EQ(tri->normals.size(), 3u) << "normals made when the file has none";

    Ref<Material> bar = Resources::Load<Material>("Materials/Bar");
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->GetFloat("_Fill"), 0.5f);
    EXPECT_EQ(bar->mainTexture(), tex.get());
    // The last two hex digits are the alpha: 0x80 is 128, so about 0.5.
    EXPECT_NEAR(bar->color().a, 128 / 255.0f, 1e-6f);
}

// A sprite field accepts a sprite file or a PNG, which reads as its whole-texture sprite.
struct Icons {
    Ref<Sprite> icon;
    Ref<Sprite> back;
    // Ties the JSON keys to the members, which is how ReadFields knows where to store each asset.
    static void Bind(ClassInfo<Icons>& c) {
        c.Field("icon", &Icons::icon);
        c.Field("back", &Icons::back);
    }
};

class AssetsOnly : public ReferenceResolver {
public:
    // Icons refers to assets only, so a lookup of scene objects has nothing to find.
    GameObject* ResolveObject(std::string_view) override { return nullptr; }
    // Loads without naming a type, so the field's binding has to check or convert what comes back.
    Object* ResolveAsset(std::string_view path) override { return Resources::Load(path).object(); }
};

TEST_F(RenderResourcesTest, RenderTexturesLoadCreatedAtTheirSizeAndRefuseOddOnes) {
    Ref<RenderTexture> preview = Resources::Load<RenderTexture>("Textures/Preview");
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->width(), 256);
    EXPECT_EQ(preview->height(), 128);
    EXPECT_EQ(preview->depth(), 16);
    EXPECT_TRUE(preview->IsCreated());
    // Both bad files are valid JSON with positive sizes; one is refused for its width of 8192, the
    // other for its depth of 8.
    EXPECT_FALSE(Resources::Load<RenderTexture>("Textures/Huge"));
    EXPECT_FALSE(Resources::Load<RenderTexture>("Textures/OddDepth"));
}

TEST_F(RenderResourcesTest, SpriteFieldsTakeSpritesOrWholeTextures) {
    Icons icons;
    AssetsOnly resolver;
    // ReadFields reports problems through the string it returns. The icon is given a texture and
    // the back a sprite file, so both ways of filling a sprite field are covered.
    const std::string e = EnsureRegistered<Icons>().ReadFields(
        &icons, nlohmann::json::parse(R"({"icon": {"asset": "Textures/pair"}, "back": {"asset": "Sprites/Right"}})"),
        resolver);
    ASSERT_EQ(e, "");
    ASSERT_TRUE(icons.icon);
    EXPECT_EQ(icons.icon->name(), "pair");
    EXPECT_EQ(icons.icon->rect.width, 2.0f);
    // Asking for the whole-texture sprite again gives the same pointer, so fields that name one
    // PNG share one sprite.
    EXPECT_EQ(icons.icon.get(), Sprite::WholeTexture(icons.icon->texture.get()))
        << "one whole-texture sprite per texture";
    // The sprite file keeps its own rect, 1 wide, and is not widened to the texture's 2.
    EXPECT_EQ(icons.back->rect.width, 1.0f);
    // A mesh is neither a sprite nor a texture, so the field must refuse it with a message.
    EXPECT_NE(EnsureRegistered<Icons>().ReadFields(
                  &icons, nlohmann::json::parse(R"({"icon": {"asset": "Meshes/Tri"}})"), resolver),
              "");
}

}  // namespace

TEST(MaterialBlendMode, QueueFirstThenTheShadersKind) {
    struct Case {
        const char* json;
        BlendMode mode;
    };
    // Without a renderQueue the shader name decides, and Cutout wins over Transparent when a name
    // contains both. With one, the number decides: 2500 is still Cutout and 2501 is already
    // Transparent, whatever the shader.
    const Case cases[] = {
        {R"({"shader": "Standard"})", BlendMode::Opaque},
        {R"({"shader": "Unlit/Color", "color": "#00000066"})", BlendMode::Opaque},  // alpha alone decides nothing
        {R"({"shader": "Unlit/Transparent"})", BlendMode::Transparent},
        {R"({"shader": "Legacy Shaders/Transparent/Cutout/Diffuse"})", BlendMode::Cutout},
        {R"({"shader": "Particles/Additive"})", BlendMode::Transparent},
        {R"({"shader": "Standard", "renderQueue": 2450})", BlendMode::Cutout},
        {R"({"shader": "Standard", "renderQueue": 2500})", BlendMode::Cutout},
        {R"({"shader": "Standard", "renderQueue": 2501})", BlendMode::Transparent},
        {R"({"shader": "Unlit/ForceField", "renderQueue": 3000})", BlendMode::Transparent},
        {R"({"shader": "Unlit/Transparent", "renderQueue": 1990})", BlendMode::Opaque},  // an explicit queue wins
    };
    for (const Case& c : cases) {
        auto m = Material::FromJson(nlohmann::json::parse(c.json), "test.mat");
        ASSERT_TRUE(m) << c.json;
        // FromJson gives a wrapper around a reference, hence two steps to reach the material; the
        // assert above must pass before it is opened.
        EXPECT_EQ((*m)->blendMode(), c.mode) << c.json;
        EXPECT_EQ(Material(**m).blendMode(), c.mode) << "a copy keeps the mode: " << c.json;
    }
}
