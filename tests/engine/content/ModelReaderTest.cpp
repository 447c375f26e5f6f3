/*
 * Reads glTF models and checks both the data that comes out and the refusal of damaged input.
 * Files from the test data folder go through ReadModelFile, and bytes held in memory go through
 * ReadModel. Both return a Result with either the model or an error, so it has to be tested before
 * it is opened.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/ModelData.h"

using namespace engine;

namespace {

const std::string kModels = std::string(SNIPER_SOURCE_DIR) + "/tests/data/models";

// The braces hold, in order, the name used for the file in messages, the prefix put before texture
// paths, and the folder on disk.
Result<ModelData> Read(const std::string& file) {
    return ReadModelFile(kModels + "/" + file, {"models/" + file, "models", kModels});
}

}  // namespace

TEST(ModelReader, RigReadsItsTreeMeshSkinAndChannels) {
    Result<ModelData> read = Read("rig.glb");
    ASSERT_TRUE(read) << read.error().message;
    const ModelData& m = *read;
    ASSERT_EQ(m.nodes.size(), 4u);
    EXPECT_EQ(m.PathOf(2), "Armature/Hip/Spine");
    EXPECT_EQ(m.PathOf(3), "Armature/Body");

    ASSERT_EQ(m.meshes.size(), 1u);
    const ModelMesh& mesh = m.meshes[0];
    EXPECT_EQ(mesh.positions.size(), 8u);  // both primitives' vertices, one after the other
    ASSERT_EQ(mesh.subMeshes.size(), 2u);
    // Indexes count through the merged vertex list. The second primitive's four vertices lie
    // behind the first one's four, so its triangles use 4 to 7.
    EXPECT_EQ(mesh.subMeshes[1], (std::vector<int>{4, 5, 6, 6, 5, 7}));
    // One material index for each submesh, in the same order, pointing into the model's materials.
    EXPECT_EQ(mesh.materials, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(mesh.uv[2].y, 0.5f);  // v flipped: the file's 0.5 stays 0.5, 0 becomes 1
    EXPECT_FLOAT_EQ(mesh.uv[0].y, 1.0f);

    ASSERT_EQ(m.materials.size(), 2u);
    EXPECT_EQ(m.materials[1].alphaMode, ModelAlphaMode::Blend);
    // The texture is named as a resource path, with the prefix passed by Read and without a file
    // ending.
    EXPECT_EQ(m.materials[1].texture, "models/cloth");
    EXPECT_FLOAT_EQ(m.materials[0].baseColor.g, 0.5f);

    ASSERT_EQ(m.skins.size(), 1u);
    EXPECT_EQ(m.skins[0].joints, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(m.skins[0].inverseBindMatrices[1](1, 3), -1.0f);

    ASSERT_EQ(m.clips.size(), 1u);
    const ModelClip& clip = m.clips[0];
    EXPECT_EQ(clip.name, "Bend");
    EXPECT_FLOAT_EQ(clip.length, 1.0f);
    ASSERT_EQ(clip.curves.size(), 2u);
    // Curves name their node by path and not by index, so the paths here must agree with what
    // PathOf gives.
    EXPECT_EQ(clip.curves[0].path, "Armature/Hip");
    EXPECT_EQ(clip.curves[0].property, CurveProperty::Position);
    EXPECT_EQ(clip.curves[0].interpolation, CurveInterpolation::Step);
    EXPECT_EQ(clip.curves[1].path, "Armature/Hip/Spine");
    EXPECT_EQ(clip.curves[1].property, CurveProperty::Rotation);
    EXPECT_EQ(clip.curves[1].times, (std::vector<float>{0, 1}));
}

// The files fail at different depths: the size in the header, an accessor number, a vertex index,
// and a texture file that is not there. For the third, 4 vertices allow indexes 0 to 3, so 7 is
// refused.
TEST(ModelReader, DamagedFilesAreRefusedNamingFileAndFault) {
    struct Case {
        const char* file;
        const char* fault;
    };
    for (auto [file, fault] : {Case{"truncated.glb", "its header claims 3340 (truncated)"},
                               Case{"accessor_out_of_range.gltf", "POSITION names accessor 42"},
                               Case{"index_out_of_range.gltf", "index 1 is 7, past its 4 vertices"},
                               Case{"missing_texture.gltf", "texture 'nothere.png' is missing"}}) {
        Result<ModelData> read = Read(file);
        ASSERT_FALSE(read) << file;
        EXPECT_EQ(read.error().code, ErrorCode::Damaged) << file;
        EXPECT_NE(read.error().message.find(std::string("models/") + file), std::string::npos) << read.error().message;
        EXPECT_NE(read.error().message.find(fault), std::string::npos) << read.error().message;
    }
}

TEST(ModelReader, GarbageIsRefusedNotCrashed) {
    // One string is given its length, 12, because it holds zero bytes that would otherwise end it
    // early. The last two are valid JSON whose node trees form a loop: node 0 is its own child,
    // then nodes 0 and 1 are each other's. Following children without a check would never end.
    for (std::string bytes :
         {std::string(), std::string("glTF"), std::string("glTF\x02\0\0\0\xff\xff\xff\x7f", 12),
          std::string("{\"asset\":{\"version\":\"2.0\"},\"nodes\":[{\"children\":[0]}]}"),
          std::string("{\"asset\":{\"version\":\"2.0\"},\"nodes\":[{\"children\":[1]},{\"children\":[0]}]}")}) {
        Result<ModelData> read =
            ReadModel({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, {"fuzz.gltf", "", ""});
        EXPECT_FALSE(read) << bytes;
    }
}
