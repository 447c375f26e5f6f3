#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/ClipCurve.h"
#include "engine/core/AnimatedProperties.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Fnv1a64;
class GameObject;

/// How a layer's pose joins the layers below it.
enum class LayerBlending {
    Override,  ///< Moves the values below toward the layer's by its weight.
    Additive,  ///< Adds the layer's values × weight; rotations and scales multiply instead.
};

/// The pose one animated object's clips make in a frame: curves bound to the objects and members
/// their paths name (once, on first use), sampled per layer, cross-faded, blended by layer weight
/// and written. Only what some curve drove this frame is written; a value one side of a blend
/// does not drive comes from its rest value (the value when its curve was first bound). A clip
/// without curves binds and writes nothing. Main thread only.
///
///     pose.Begin();
///     for each layer: pose.BeginLayer(); pose.Sample(source, ..., 0); pose.Sample(next, ..., 1);
///                     pose.EndLayer(fade, weight, blending);
///     pose.Apply(root);
class ClipPose {
public:
    /// Forgets every binding (the curves it was bound for may be gone).
    void Reset();
    /// Starts a frame.
    void Begin();
    /// Starts a layer.
    void BeginLayer();
    /// Samples `curves` at `seconds` into the layer: `slot` 0 for the playing state, 1 for the
    /// destination of a cross-fade. A looping timeline wraps at `length`, else it holds its end.
    void Sample(GameObject& root, const std::vector<ClipCurve>& curves, double seconds, float length, bool loop,
                int slot);
    /// As a layer of one state at weight 1 that overrides (BeginLayer, Sample, EndLayer in one
    /// pass): the values go straight into the frame's pose.
    void SampleOver(GameObject& root, const std::vector<ClipCurve>& curves, double seconds, float length, bool loop);
    /// Ends a layer: the destination over the source by `fade` (0..1; rotations by slerp), then
    /// the result into the frame's pose at `weight` (0..1) as `blending` says.
    void EndLayer(float fade, float weight, LayerBlending blending);
    /// Writes the values driven this frame to their objects (destroyed ones are skipped).
    void Apply();
    /// Adds the driven values to a hash; adds nothing while no curve is bound.
    void Hash(Fnv1a64& h) const;
    /// Bound values (objects or members that some curve drives).
    [[nodiscard]] int channelCount() const { return static_cast<int>(channels_.size()); }

private:
    struct Channel {
        Ref<GameObject> object;
        Ref<Component> component;
        ClipProperty property = ClipProperty::LocalPosition;
        int width = 3;
        int member = -1;  // index into members_ for member curves
        float rest[4] = {};
        float slot[2][4] = {};
        float layer[4] = {};
        float total[4] = {};
        std::uint32_t slotMark[2] = {0, 0};
        std::uint32_t totalMark = 0;
    };
    struct Bound {
        const std::vector<ClipCurve>* curves = nullptr;
        std::vector<int> channel;           // per curve; -1 when skipped
        std::vector<int> times;             // per curve: its group of equal key times
        std::vector<int> timesCurve;        // per group: the curve searched for it
        std::vector<ClipSegment> segments;  // per group: this sample's answer (the next one's hint)
    };
    Bound& Bind(GameObject& root, const std::vector<ClipCurve>& curves);
    // One key search per group of equal key times at `seconds`.
    static void FindSegments(Bound& b, float seconds);
    int BindCurve(GameObject& root, const ClipCurve& curve);
    void ReportOnce(const std::string& message);

    std::vector<Channel> channels_;
    std::vector<AnimatedProperty> members_;  // kept apart: the transform channels stay compact
    std::vector<Bound> bound_;
    std::vector<std::pair<std::string, int>> keys_;  // binding key -> channel
    std::set<std::string, std::less<>> reported_;
    std::uint32_t layerSerial_ = 0;
    std::uint32_t frameSerial_ = 0;
    std::uint32_t writtenSerial_ = 0;
};

}  // namespace engine
