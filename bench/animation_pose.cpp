// 40 skinned characters of 30 bones animating: the Animator's pose and the skinned renderers'
// bone palettes beside a plain loop doing the same sampling and matrix products with GLM, in one
// program. Each bone has a looping position, rotation and scale curve of 8 linear keys; the
// bones form a tree (bone b hangs below bone (b - 1) / 2). Reports the cost per frame of both and
// the ratio (engine / plain loop; the aim is 1.5 or less).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kObjects = 40;
constexpr int kBones = 30;
constexpr int kKeys = 8;
constexpr float kLength = 1.4f;
constexpr float kFrame = 1.0f / 60.0f;

// Eight keys span seven equal gaps of 0.2 s, so key 0 sits at 0 and key 7 exactly at kLength; a
// time wrapped into the loop therefore falls between two keys.
float KeyTime(int k) { return kLength * static_cast<float>(k) / (kKeys - 1); }
glm::vec3 KeyPosition(int b, int k) { return {std::sin(b + k * 0.7f), 0.1f * k, std::cos(b * 0.3f + k)}; }
glm::vec3 KeyEuler(int b, int k) { return {10.0f * k, 37.0f * b + 50.0f * k, 5.0f * b}; }
glm::vec3 KeyScale(int b, int k) { return glm::vec3(1.0f + 0.05f * ((b + k) % 4)); }
// Bones 1 and 2 hang below 0, bones 3 and 4 below 1. A parent's index is smaller than its child's,
// which lets both set-up and sampling walk the bones in plain index order.
int ParentOf(int b) { return b == 0 ? -1 : (b - 1) / 2; }
// Recurses up to the root bone, so bone 4 gives "Bone0/Bone1/Bone4". The names must match the
// objects the benchmark creates below each character, since the curves find their bones by this
// path.
std::string PathOf(int b) {
    const std::string name = "Bone" + std::to_string(b);
    return ParentOf(b) < 0 ? name : PathOf(ParentOf(b)) + "/" + name;
}
// A bind pose per bone: a small offset, the same in both loops.
glm::mat4 Bindpose(int b) { return glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, -0.1f * b, 0.02f * b)); }

// Bone curves as a controller with one looping state.
std::unique_ptr<AnimatorController> MakeController() {
    auto ctl = std::make_unique<AnimatorController>();
    AnimatorControllerLayer layer;
    layer.name = "Base";
    AnimatorState state;
    state.name = "Walk";
    state.length = kLength;
    state.loop = true;
    for (int b = 0; b < kBones; ++b) {
        for (ClipProperty p : {ClipProperty::LocalPosition, ClipProperty::LocalRotation, ClipProperty::LocalScale}) {
            ClipCurve c;
            c.path = PathOf(b);
            c.property = p;
            c.width = p == ClipProperty::LocalRotation ? 4 : 3;
            for (int k = 0; k < kKeys; ++k) {
                ClipKey key;
                key.time = KeyTime(k);
                // For a rotation curve v holds the scale and goes unused; the branch below builds
                // the quaternion instead.
                glm::vec3 v = p == ClipProperty::LocalPosition ? KeyPosition(b, k) : KeyScale(b, k);
                if (p == ClipProperty::LocalRotation) {
                    const glm::vec3 e = KeyEuler(b, k);
                    const Quaternion q = Quaternion::Euler(e.x, e.y, e.z);
                    key.value = {q.x, q.y, q.z, q.w};
                } else {
                    key.value = {v.x, v.y, v.z, 0};
                }
                c.keys.push_back(key);
            }
            state.curves.push_back(std::move(c));
        }
    }
    layer.states.push_back(std::move(state));
    ctl->layers.push_back(std::move(layer));
    return ctl;
}

// The same keys in plain arrays, sampled straight into plain arrays.
struct PlainPoses {
    std::vector<float> times;
    // Flat arrays, indexed b * kKeys + k: bone 2, key 3 is element 19.
    std::vector<glm::vec3> positions, scales;  // [bone][key]
    std::vector<glm::quat> rotations;
    std::vector<glm::vec3> outPosition, outScale;  // [object][bone]
    std::vector<glm::quat> outRotation;
    std::vector<glm::mat4> bindposes, world, palette;  // palette: [object][bone]
    std::vector<glm::mat4> roots;                      // each character's object to world
    PlainPoses() {
        for (int k = 0; k < kKeys; ++k) times.push_back(KeyTime(k));
        for (int b = 0; b < kBones; ++b) {
            for (int k = 0; k < kKeys; ++k) {
                positions.push_back(KeyPosition(b, k));
                scales.push_back(KeyScale(b, k));
                const glm::vec3 e = KeyEuler(b, k);
                const Quaternion q = Quaternion::Euler(e.x, e.y, e.z);
                // glm::quat's constructor takes w first, while the clip key above stores x, y, z,
                // w. Both are built from the engine's own Euler conversion, so the two loops
                // interpolate the same rotations.
                rotations.emplace_back(q.w, q.x, q.y, q.z);
            }
        }
        outPosition.resize(kObjects * kBones);
        outScale.resize(kObjects * kBones);
        outRotation.resize(kObjects * kBones);
        for (int b = 0; b < kBones; ++b) bindposes.push_back(Bindpose(b));
        // Room for one character only: each one overwrites it, and just the palettes are kept for
        // all 40.
        world.resize(kBones);
        palette.resize(kObjects * kBones);
        for (int o = 0; o < kObjects; ++o)
            roots.push_back(glm::translate(glm::mat4(1.0f), glm::vec3(static_cast<float>(o), 0.0f, 0.0f)));
    }
    // Takes absolute time rather than a step, and poses every character alike. For each it samples
    // all the bones first, then chains them into world matrices and the palette.
    void Sample(float seconds) {
        const float t = std::fmod(seconds, kLength);
        for (int o = 0; o < kObjects; ++o) {
            for (int b = 0; b < kBones; ++b) {
                // Finds the key that ends the current gap. Starting at 1 and stopping at the last
                // key keeps both k - 1 and k in range. For t = 0.5 it stops at k = 3 (0.6 s), and
                // u is (0.5 - 0.4) / 0.2 = 0.5.
                int k = 1;
                while (k < kKeys - 1 && times[k] <= t) ++k;
                const float u = (t - times[k - 1]) / (times[k] - times[k - 1]);
                const int i = b * kKeys + k, out = o * kBones + b;
                outPosition[out] = glm::mix(positions[i - 1], positions[i], u);
                outRotation[out] = glm::slerp(rotations[i - 1], rotations[i], u);
                outScale[out] = glm::mix(scales[i - 1], scales[i], u);
            }
            // The palette: parents first, each bone's world from its parent's, then into the
            // character's space through its bind pose.
            const glm::mat4 toLocal = glm::inverse(roots[static_cast<std::size_t>(o)]);
            for (int b = 0; b < kBones; ++b) {
                const int out = o * kBones + b;
                const glm::mat4 local = glm::translate(glm::mat4(1.0f), outPosition[out]) *
                                        glm::mat4_cast(outRotation[out]) * glm::scale(glm::mat4(1.0f), outScale[out]);
                const int p = ParentOf(b);
                // world[p] was already written for this character because p < b; visiting bones in
                // another order would pick up the previous character's matrix.
                world[b] = (p < 0 ? roots[static_cast<std::size_t>(o)] : world[p]) * local;
                palette[out] = toLocal * (world[b] * bindposes[b]);
            }
        }
    }
};

// Builds the same characters twice, as engine objects and as PlainPoses, then times both on each
// iteration so that they run under the same conditions.
void Pose_SkinnedCharactersVsPlainLoop(benchmark::State& state) {
    Engine::Init();
    World::Reset();
    auto controller = MakeController();
    // The mesh and the controller belong to this function while the scene's components refer to
    // them, so the world is reset at the end, before either goes away.
    Mesh body;  // only its bind poses matter here
    for (int b = 0; b < kBones; ++b) {
        const glm::mat4 m = Bindpose(b);
        Matrix4x4 bind;
        // Copies GLM's 16 floats in memory order, column after column.
        std::copy_n(&m[0][0], 16, bind.m);
        body.bindposes.push_back(bind);
    }
    std::vector<Animator*> animators;
    std::vector<SkinnedMeshRenderer*> skins;
    for (int o = 0; o < kObjects; ++o) {
        GameObject* root = GameObject::Create("Character" + std::to_string(o));
        root->transform()->setPosition({static_cast<float>(o), 0, 0});
        auto* skin = root->AddComponent<SkinnedMeshRenderer>();
        skin->sharedMesh = Ref<Mesh>(&body);
        std::vector<Transform*> bones;
        for (int b = 0; b < kBones; ++b) {
            GameObject* bone = GameObject::Create("Bone" + std::to_string(b));
            bone->transform()->SetParent(ParentOf(b) < 0 ? root->transform() : bones[ParentOf(b)], false);
            bones.push_back(bone->transform());
            // The order matters: bone b here pairs with body.bindposes[b].
            skin->bones.push_back(Ref<Transform>(bone->transform()));
        }
        auto* a = root->AddComponent<Animator>();
        a->controller = Ref<AnimatorController>(controller.get());
        animators.push_back(a);
        skins.push_back(skin);
    }
    std::vector<Matrix4x4> palette;
    // One untimed frame, so that first-frame work in the new scene stays out of the totals.
    World::Step(kFrame);
    PlainPoses plain;
    double ours = 0, direct = 0;
    float seconds = 0;
    for (auto _ : state) {
        seconds += kFrame;
        auto t0 = Clock::now();
        for (std::size_t o = 0; o < animators.size(); ++o) {
            // Calls the animator and the skin directly instead of stepping the world, so the
            // timing covers the pose and palette work and not the rest of a frame.
            animators[o]->Update(kFrame);
            // One buffer serves all the characters, so its storage can be reused; the call below
            // keeps the compiler from dropping the result.
            skins[o]->BoneMatrices(palette);
            benchmark::DoNotOptimize(palette.data());
        }
        // Ends the engine's share and starts the plain loop's; t2 is taken before the bookkeeping
        // below, which neither side pays for.
        auto t1 = Clock::now();
        plain.Sample(seconds);
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(plain.palette.data());
        ours += std::chrono::duration<double, std::micro>(t1 - t0).count();
        direct += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_us"] = ours / n;
    state.counters["glm_us"] = direct / n;
    // The iteration count cancels out, so the totals are divided directly: 300 us against 200 us
    // gives 1.5.
    state.counters["ratio"] = ours / direct;
    World::Reset();
}
// The fixed count plays 1000 / 60 = 16.7 s of animation, nearly twelve loops, so every gap between
// keys is visited. The benchmark's own time column covers both loops together; the counters tell
// them apart.
BENCHMARK(Pose_SkinnedCharactersVsPlainLoop)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace
