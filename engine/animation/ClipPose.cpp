/*
 * Binding resolves each curve once to a channel holding its target and rest value. Sampling writes
 * a layer slot, or with SampleOver the frame total directly; EndLayer folds the slots into the
 * total, and Apply sends totals to the objects. Buffers are not cleared between frames: a mark
 * equal to the current frame or layer serial is what says a buffer is fresh. Begin must therefore
 * come before a frame's layers, and BeginLayer before a layer's Sample calls.
 */
#include "engine/animation/ClipPose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StateHash.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

Quaternion Quat(const float* v) { return {v[0], v[1], v[2], v[3]}; }

void Store(Quaternion q, float* out) {
    out[0] = q.x;
    out[1] = q.y;
    out[2] = q.z;
    out[3] = q.w;
}

// Values are four floats wide whatever the curve's width: fixed-size copies stay inline.
void Copy4(const float* from, float* out) {
    for (int i = 0; i < 4; ++i) out[i] = from[i];
}

// a toward b by t; the ends are exact so a weight of 1 (or a finished fade) lands on b.
void Mix(ClipProperty p, int width, const float* a, const float* b, float t, float* out) {
    // Flags cannot be blended, so they switch at the halfway point: at 0.4 a's flag stays, at 0.5
    // b's is taken. A t outside 0..1 gives an end value and does not extrapolate.
    if (t <= 0 || t >= 1 || p == ClipProperty::Active) return Copy4(t >= 0.5f ? b : a, out);
    if (p == ClipProperty::LocalRotation) return Store(Quaternion::Slerp(Quat(a), Quat(b), t), out);
    for (int i = 0; i < width; ++i) out[i] = a[i] + (b[i] - a[i]) * t;
}

// The minimum length keeps fmod from dividing by zero. With length 2, a looping 4.5 gives 0.5 and
// a looping -0.5 gives 1.5, as fmod keeps the sign and one length is added; without looping they
// give 2 and 0.
double ClipTime(double seconds, float length, bool loop) {
    const double len = std::max(length, 0.0001f);
    if (!loop) return std::clamp(seconds, 0.0, len);
    const double wrapped = std::fmod(seconds, len);
    return wrapped < 0 ? wrapped + len : wrapped;
}

}  // namespace

// Bindings are found by the address of a curve list, so this must run before a bound list is
// changed or another can take its address. The serials and the reported messages stay, so a
// warning already logged is not repeated.
void ClipPose::Reset() {
    channels_.clear();
    members_.clear();
    bound_.clear();
    keys_.clear();
}

// Marks start at 0, so the serial has to move past 0 before a channel is tested, or an undriven
// channel would count as driven.
void ClipPose::Begin() { ++frameSerial_; }

void ClipPose::BeginLayer() { ++layerSerial_; }

void ClipPose::ReportOnce(const std::string& message) {
    if (reported_.insert(message).second) Log::Warning(message);
}

// Returns the channel for a curve, or -1 when its target cannot be resolved. Curves of different
// clips that drive the same value share one channel, which is what lets them fade and blend with
// each other.
int ClipPose::BindCurve(GameObject& root, const ClipCurve& curve) {
    // The width is part of the key because a channel has a single width and, for members, an
    // accessor looked up for that width.
    std::string key = curve.path + '\n' + std::to_string(static_cast<int>(curve.property)) + '\n' + curve.component +
                      '\n' + curve.member + '\n' + std::to_string(curve.width);
    for (const auto& [k, index] : keys_)
        if (k == key) return index;
    const std::string where = "animation of '" + root.name() + "': ";
    Transform* t = curve.path.empty() ? root.transform() : root.transform()->Find(curve.path);
    if (t == nullptr) {
        ReportOnce(where + "curve path '" + curve.path + "' names no object below it; its curves are skipped");
        return -1;
    }
    GameObject& target = *t->gameObject();
    Channel ch;
    // From here the present value is read into `rest`, before this channel's first write, so it is
    // the value the clips have not touched through it.
    ch.object = Ref<GameObject>(&target);
    ch.property = curve.property;
    ch.width = curve.width;
    switch (curve.property) {
        case ClipProperty::LocalPosition: {
            const Vector3 p = t->localPosition();
            ch.rest[0] = p.x, ch.rest[1] = p.y, ch.rest[2] = p.z;
            break;
        }
        case ClipProperty::LocalScale: {
            const Vector3 s = t->localScale();
            ch.rest[0] = s.x, ch.rest[1] = s.y, ch.rest[2] = s.z;
            break;
        }
        case ClipProperty::LocalRotation:
            Store(t->localRotation(), ch.rest);
            break;
        case ClipProperty::Active:
            ch.rest[0] = target.activeSelf() ? 1.0f : 0.0f;
            break;
        case ClipProperty::Member: {
            Component* c = target.GetComponent(curve.component);
            if (c == nullptr) {
                ReportOnce(where + "'" + curve.path + "' has no " + curve.component + " for the curve of '" +
                           curve.member + "'; skipped");
                return -1;
            }
            auto access = AnimatedProperties::Find(*c, curve.member, curve.width);
            if (!access) {
                ReportOnce(where + curve.component + " has no animated member '" + curve.member + "' of " +
                           std::to_string(curve.width) + " number(s); its curve is skipped");
                return -1;
            }
            ch.component = Ref<Component>(c);
            access->get(*c, ch.rest);
            // An index, unlike a pointer, stays valid when members_ grows.
            ch.member = static_cast<int>(members_.size());
            members_.push_back(std::move(*access));
            break;
        }
    }
    const int index = static_cast<int>(channels_.size());
    channels_.push_back(std::move(ch));
    // Only successful bindings are remembered. A failed curve is tried again when another list
    // contains it, but its own list keeps the -1 until Reset.
    keys_.emplace_back(std::move(key), index);
    return index;
}

// The returned reference holds only until the next Bind, which may grow bound_ and move its
// elements.
ClipPose::Bound& ClipPose::Bind(GameObject& root, const std::vector<ClipCurve>& curves) {
    for (Bound& b : bound_)
        if (b.curves == &curves) return b;
    Bound b;
    b.curves = &curves;
    b.channel.reserve(curves.size());
    for (const ClipCurve& c : curves) b.channel.push_back(BindCurve(root, c));
    // Each curve joins the first group whose representative has the same key times, else it starts
    // a group. Three curves with equal times and a fourth with its own give times {0, 0, 0, 1} and
    // timesCurve {0, 3}: two searches for four curves.
    for (std::size_t i = 0; i < curves.size(); ++i) {
        int group = -1;
        for (std::size_t g = 0; g < b.timesCurve.size() && group < 0; ++g)
            if (curves[static_cast<std::size_t>(b.timesCurve[g])].SameTimes(curves[i])) group = static_cast<int>(g);
        if (group < 0) {
            group = static_cast<int>(b.timesCurve.size());
            b.timesCurve.push_back(static_cast<int>(i));
        }
        b.times.push_back(group);
    }
    b.segments.resize(b.timesCurve.size());
    bound_.push_back(std::move(b));
    return bound_.back();
}

// The segments are overwritten by the next sample of the same list, so callers evaluate their
// curves straight after this call.
void ClipPose::FindSegments(Bound& b, float seconds) {
    const std::vector<ClipCurve>& curves = *b.curves;
    for (std::size_t g = 0; g < b.timesCurve.size(); ++g)
        b.segments[g] = curves[static_cast<std::size_t>(b.timesCurve[g])].Find(seconds, b.segments[g].key);
}

void ClipPose::Sample(GameObject& root, const std::vector<ClipCurve>& curves, double seconds, float length, bool loop,
                      int slot) {
    if (curves.empty()) return;
    Bound& b = Bind(root, curves);
    const auto s = static_cast<std::size_t>(slot);
    FindSegments(b, static_cast<float>(ClipTime(seconds, length, loop)));
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const int index = b.channel[i];
        if (index < 0) continue;
        Channel& ch = channels_[static_cast<std::size_t>(index)];
        curves[i].EvaluateAt(b.segments[static_cast<std::size_t>(b.times[i])], ch.slot[s]);
        // The mark makes the slot count for this layer alone; the next BeginLayer outdates it
        // without touching the channel.
        ch.slotMark[s] = layerSerial_;
    }
}

void ClipPose::SampleOver(GameObject& root, const std::vector<ClipCurve>& curves, double seconds, float length,
                          bool loop) {
    // Moving the serial on, even for an empty list, keeps slots of the previous layer from being
    // taken for this one's.
    ++layerSerial_;
    if (curves.empty()) return;
    Bound& b = Bind(root, curves);
    FindSegments(b, static_cast<float>(ClipTime(seconds, length, loop)));
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const int index = b.channel[i];
        if (index < 0) continue;
        Channel& ch = channels_[static_cast<std::size_t>(index)];
        curves[i].EvaluateAt(b.segments[static_cast<std::size_t>(b.times[i])], ch.total);
        ch.totalMark = frameSerial_;
    }
}

void ClipPose::EndLayer(float fade, float weight, LayerBlending blending) {
    // Written as a negation so that a NaN weight is turned away too.
    if (!(weight > 0)) return;
    for (Channel& ch : channels_) {
        const bool source = ch.slotMark[0] == layerSerial_, next = ch.slotMark[1] == layerSerial_;
        if (!source && !next) continue;
        // A side that does not drive the channel lends its rest value. With rest 2, a source of
        // 10, no destination and a fade of 0.25, the layer value is 10 + (2 - 10) * 0.25 = 8.
        const float* from = source ? ch.slot[0] : ch.rest;
        const float* to = next ? ch.slot[1] : ch.rest;
        if (next || fade > 0)
            Mix(ch.property, ch.width, from, to, fade, ch.layer);
        else
            Copy4(from, ch.layer);
        float base[4];
        // Layers stack in call order: the base is what earlier layers left this frame, or the rest
        // value for the first layer to drive the channel.
        Copy4(ch.totalMark == frameSerial_ ? ch.total : ch.rest, base);
        if (blending == LayerBlending::Override || ch.property == ClipProperty::Active) {
            Mix(ch.property, ch.width, base, ch.layer, weight, ch.total);
        } else if (ch.property == ClipProperty::LocalRotation) {
            // The layer's rotation is an offset from identity, scaled by the weight and then
            // applied on the right of the base.
            const Quaternion add = Quaternion::Slerp(Quaternion::identity(), Quat(ch.layer), weight);
            Store((Quat(base) * add).normalized(), ch.total);
        } else if (ch.property == ClipProperty::LocalScale) {
            // A layer scale of 1 changes nothing. Base 2, layer 1.5 and weight 0.5 give 2 * (1 +
            // 0.5 * 0.5) = 2.5.
            for (int i = 0; i < ch.width; ++i) ch.total[i] = base[i] * (1 + (ch.layer[i] - 1) * weight);
        } else {
            for (int i = 0; i < ch.width; ++i) ch.total[i] = base[i] + ch.layer[i] * weight;
        }
        ch.totalMark = frameSerial_;
    }
}

void ClipPose::Apply() {
    // Hash compares with this serial, so a later Begin alone does not make the written channels
    // look undriven.
    writtenSerial_ = frameSerial_;
    for (Channel& ch : channels_) {
        if (ch.totalMark != frameSerial_) continue;
        GameObject* go = ch.object.get();
        if (go == nullptr) continue;
        const float* v = ch.total;
        switch (ch.property) {
            case ClipProperty::LocalPosition:
                go->transform()->setLocalPosition({v[0], v[1], v[2]});
                break;
            case ClipProperty::LocalRotation:
                go->transform()->setLocalRotation(Quat(v));
                break;
            case ClipProperty::LocalScale:
                go->transform()->setLocalScale({v[0], v[1], v[2]});
                break;
            case ClipProperty::Active:
                if (go->activeSelf() != (v[0] > 0.5f)) go->SetActive(v[0] > 0.5f);
                break;
            case ClipProperty::Member:
                // The component has its own reference because it can be destroyed while its object
                // lives on.
                if (Component* c = ch.component.get()) members_[static_cast<std::size_t>(ch.member)].set(*c, v);
                break;
        }
    }
}

// Undriven channels still add their last total, with a 0 before it to tell them from driven ones.
void ClipPose::Hash(Fnv1a64& h) const {
    if (channels_.empty()) return;
    h.U64(channels_.size());
    for (const Channel& ch : channels_) {
        h.U32(ch.totalMark == writtenSerial_ ? 1u : 0u);
        for (int i = 0; i < ch.width; ++i) h.F32(ch.total[i]);
    }
}

}  // namespace engine
