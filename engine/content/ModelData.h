#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Result.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

/// One node of a model's tree, in file order (a parent may come after its child).
struct ModelNode {
    std::string name;        ///< Unique among its siblings ("node<i>" when the file names none).
    int parent = -1;         ///< Index into ModelData::nodes; -1 for a root.
    Vector3 position;        ///< Local, metres.
    Quaternion rotation;     ///< Local.
    Vector3 scale{1, 1, 1};  ///< Local.
    int mesh = -1;           ///< Index into ModelData::meshes, or -1.
    int skin = -1;           ///< Index into ModelData::skins, or -1 (only with a mesh).
};

/// One glTF mesh: the primitives' vertices one after another, one index list per primitive.
struct ModelMesh {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;                      ///< Empty, or one per vertex.
    std::vector<Vector2> uv;                           ///< Empty, or one per vertex (glTF's v flipped to bottom-up).
    std::vector<std::array<std::uint16_t, 4>> joints;  ///< Empty, or one per vertex: indices into the skin's joints.
    std::vector<Vector4> weights;                      ///< Parallel to joints; each sums to 1.
    std::vector<std::vector<int>> subMeshes;           ///< Triangle indices into positions, per primitive.
    std::vector<int> materials;                        ///< Per primitive: index into ModelData::materials, or -1.
};

/// How a material's alpha is used.
enum class ModelAlphaMode { Opaque, Mask, Blend };

/// A glTF material reduced to what the renderer draws.
struct ModelMaterial {
    std::string name;
    Color baseColor{1, 1, 1, 1};
    std::string texture;  ///< Resource path of the base colour image ("" for none).
    ModelAlphaMode alphaMode = ModelAlphaMode::Opaque;
    float alphaCutoff = 0.5f;  ///< Used with Mask.
};

/// Joints of one skin and the matrices that take mesh space to each joint's space at bind time.
struct ModelSkin {
    std::string name;
    std::vector<int> joints;                     ///< Node indices.
    std::vector<Matrix4x4> inverseBindMatrices;  ///< One per joint (identity when the file gives none).
};

/// Which local value a curve drives.
enum class CurveProperty { Position, Rotation, Scale };
/// How values between keys are found: held, straight (rotation: shortest-path slerp), or
/// cubic Hermite with in and out tangents.
enum class CurveInterpolation { Step, Linear, Cubic };

/// Keys of one animated value below a model's root, as the file holds them (clips take them
/// over as curves).
struct CurveKeys {
    std::string path;  ///< Object path below the model root, "Armature/Hip/Leg_L"; "" for the root.
    CurveProperty property = CurveProperty::Position;
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    std::vector<float> times;     ///< Seconds, increasing.
    std::vector<Vector4> values;  ///< xyz (w 0) or quaternion xyzw; Cubic: in-tangent, value, out-tangent per key.
};

/// One glTF animation.
struct ModelClip {
    std::string name;  ///< As in the file ("clip<i>" when unnamed).
    float length = 0;  ///< Seconds: the last key's time.
    std::vector<CurveKeys> curves;
};

/// Everything a model file holds, checked: every index names something that exists.
struct ModelData {
    std::vector<ModelNode> nodes;
    std::vector<ModelMesh> meshes;
    std::vector<ModelMaterial> materials;
    std::vector<ModelSkin> skins;
    std::vector<ModelClip> clips;

    /// Path of node `index` below the model root ("" for a root's own object is never used: roots
    /// are children of the model's root object, so a root node's path is its name).
    [[nodiscard]] std::string PathOf(int index) const;
};

/// Where a model came from, for messages and for finding its textures.
struct ModelSource {
    std::string display;         ///< Name in messages, e.g. "content/resources/models/hero.glb".
    std::string resourceFolder;  ///< Resource path of the file's folder ("models"); textures are named below it.
    std::string fileFolder;      ///< Folder on disk holding the file, for external buffers and images; "" for none.
};

/// Reads a .glb or .gltf held in `bytes`. Refused, with a message naming the file and what is
/// wrong, for damaged JSON or binary, a buffer shorter than it claims, an accessor, view or index
/// out of range, a missing texture image, a cycle in the node tree or more than 65534 vertices
/// in a mesh; nothing is returned from a refused file.
Result<ModelData> ReadModel(std::span<const std::uint8_t> bytes, const ModelSource& source);

/// Reads the model file at `file` (see ReadModel).
Result<ModelData> ReadModelFile(const std::string& file, const ModelSource& source);

}  // namespace engine
