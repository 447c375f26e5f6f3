#pragma once
#include <string>

#include "engine/content/ModelData.h"

namespace engine {

class AnimationClip;
class GameObject;
class Scene;

/// Turns read model files into templates. Content reads the file into plain ModelData (content
/// sits below render and animation); this step, which sees both, makes the objects.
class ModelTemplate {
public:
    /// Lets Resources load ".glb" and ".gltf" files as templates. Engine::Init calls it after
    /// the render and animation modules.
    static void Install();

    /// Builds `model` into `scene` as a root named `name`: one object per node (same tree, same
    /// names, so attachments find bones by path), a MeshFilter and MeshRenderer per plain mesh, a
    /// SkinnedMeshRenderer per skinned one (bones and bindposes from its skin), a Material per
    /// file material, and an `Animation` on the root holding one clip per file animation under its
    /// own name (not played automatically). Meshes, materials and clips are kept by the render
    /// module until World::Reset.
    static GameObject* Build(const ModelData& model, const std::string& name, Scene* scene);

    /// Copies one file animation into `clip`: its length and its keys as bone curves.
    static void FillClip(const ModelClip& source, AnimationClip& clip);
};

}  // namespace engine
