#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/internal/WorldState.h"

namespace engine {

namespace {

// Column-major 3x3 linear part and translation of an affine map.
struct Mat {
    Vector3 c0, c1, c2, t;
    [[nodiscard]] Vector3 Apply(Vector3 v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }
};

Mat FromTrs(Vector3 p, Quaternion q, Vector3 s) {
    return {q * Vector3(s.x, 0, 0), q * Vector3(0, s.y, 0), q * Vector3(0, 0, s.z), p};
}

Mat Compose(const Mat& a, const Mat& b) { return {a.Apply(b.c0), a.Apply(b.c1), a.Apply(b.c2), a.Apply(b.t) + a.t}; }

float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

Vector3 SafeDiv(Vector3 a, Vector3 b) { return {SafeDiv(a.x, b.x), SafeDiv(a.y, b.y), SafeDiv(a.z, b.z)}; }

// Rotation whose +z points along `forward` with up as near `up` as possible.
Quaternion LookRotationOf(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return Quaternion::identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Up parallel to forward: any perpendicular will do.
        r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::forward(), f);
    }
    r = r.normalized();
    const Vector3 u = Vector3::Cross(f, r);
    // Matrix with columns r, u, f to a quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

// Shortest rotation taking direction `from` to direction `to`.
Quaternion FromToOf(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return Quaternion::identity();
    const float d = Vector3::Dot(a, b);
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-12f) axis = Vector3::Cross(Vector3::up(), a);
        return Quaternion::AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

}  // namespace

struct Transform::Affine {
    static Mat Get(const Transform& t) {
        t.UpdateWorld();
        const float* m = t.matrix_;
        return {{m[0], m[1], m[2]}, {m[3], m[4], m[5]}, {m[6], m[7], m[8]}, {m[9], m[10], m[11]}};
    }
};

Transform::Transform() = default;

Transform::~Transform() = default;

void Transform::MarkDirty() {
    if (dirty_) return;
    dirty_ = true;
    OnWorldChanged();
    for (Transform* c : children_) {
        if (c != nullptr) c->MarkDirty();
    }
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    Mat m = FromTrs(localPosition_, localRotation_, localScale_);
    Quaternion r = localRotation_;
    if (parent_ != nullptr) {
        m = Compose(Affine::Get(*parent_), m);
        r = parent_->worldRotation_ * localRotation_;
    }
    const Vector3 cols[4] = {m.c0, m.c1, m.c2, m.t};
    for (int i = 0; i < 4; ++i) {
        matrix_[i * 3 + 0] = cols[i].x;
        matrix_[i * 3 + 1] = cols[i].y;
        matrix_[i * 3 + 2] = cols[i].z;
    }
    worldPosition_ = m.t;
    worldRotation_ = r;
    dirty_ = false;
}

// ----- hierarchy -----

void Transform::AttachTo(Transform* parent, int index) {
    parent_ = parent;
    auto& sib = parent->children_;
    if (index < 0 || index >= static_cast<int>(sib.size())) {
        siblingSlot_ = static_cast<int>(sib.size());
        sib.push_back(this);
    } else {
        parent->CompactChildren();
        sib.insert(sib.begin() + index, this);
        for (std::size_t i = static_cast<std::size_t>(index); i < sib.size(); ++i)
            sib[i]->siblingSlot_ = static_cast<int>(i);
    }
    dirty_ = false;  // force the walk below to reach every descendant
    MarkDirty();
}

void Transform::DetachFromParent() {
    if (parent_ == nullptr) return;
    auto& sib = parent_->children_;
    const auto slot = static_cast<std::size_t>(siblingSlot_);
    if (slot < sib.size() && sib[slot] == this) {
        sib[slot] = nullptr;
        ++parent_->childHoles_;
        if (parent_->childHoles_ > 64 && static_cast<std::size_t>(parent_->childHoles_) * 2 > sib.size()) {
            parent_->CompactChildren();
        }
    }
    siblingSlot_ = -1;
    parent_ = nullptr;
    dirty_ = false;
    MarkDirty();
}

void Transform::CompactChildren() const {
    std::size_t out = 0;
    for (Transform* c : children_) {
        if (c == nullptr) continue;
        c->siblingSlot_ = static_cast<int>(out);
        children_[out++] = c;
    }
    children_.resize(out);
    childHoles_ = 0;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    GameObject* go = gameObject();
    if (parent != nullptr && parent->IsChildOf(this)) {
        Log::Error("SetParent: '" + go->name() + "' cannot become a child of itself or of its descendant");
        return;
    }
    Scene* from = go->scene();
    Scene* to = parent != nullptr ? parent->gameObject()->scene() : from;
    if (to != from && WorldAccess::IsLiveScene(to) != WorldAccess::IsLiveScene(from)) {
        Log::Error("SetParent: '" + go->name() + "' and its new parent are not both in loaded scenes");
        return;
    }
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();

    if (parent_ != nullptr) {
        DetachFromParent();
    } else if (from != nullptr) {
        from->RemoveRoot(go);
    }
    if (parent != nullptr) {
        AttachTo(parent, -1);
    } else if (to != nullptr) {
        to->AddRoot(go);
    }

    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        if (parent != nullptr) {
            // Keep the lossy scale where the parent's scale allows it.
            localScale_ = SafeDiv(ws, parent->lossyScale());
        } else {
            localScale_ = ws;
        }
        dirty_ = false;
        MarkDirty();
    }
    if (to != from) WorldAccess::SetSceneRecursive(go, to);
    WorldAccess::RefreshActive(go);

    std::vector<Ref<Component>> notify;
    go->VisitHierarchy(true, [&notify](GameObject& g) {
        for (int i = 1; i < g.componentCount(); ++i) notify.emplace_back(g.componentAt(i));
        return true;
    });
    for (const auto& r : notify) {
        Component* c = r.get();
        if (c != nullptr && WorldAccess::Awoken(c)) c->OnTransformParentChanged();
    }
}

Transform* Transform::GetChild(int index) const {
    const auto& kids = children();
    if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
    return kids[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view part = path.substr(start, slash - start);
        start = slash + 1;
        if (part.empty()) {
            if (slash == path.size()) break;
            continue;
        }
        const Transform* next = nullptr;
        for (const Transform* c : t->children_) {
            if (c != nullptr && c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        t = next;
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        parent_->children();  // squeezes out holes, so the slot is the index
    } else if (const Scene* s = gameObject()->scene()) {
        s->roots();
    }
    return std::max(siblingSlot_, 0);
}

void Transform::SetSiblingIndex(int index) {
    const int from = GetSiblingIndex();
    // Moves the item at `from` to `index` and renumbers the slots that moved.
    auto move = [from, index](auto& v, auto transformOf) {
        if (from < 0 || from >= static_cast<int>(v.size())) return;
        auto* item = v[static_cast<std::size_t>(from)];
        v.erase(v.begin() + from);
        const int to = std::clamp(index, 0, static_cast<int>(v.size()));
        v.insert(v.begin() + to, item);
        for (int i = std::min(from, to); i <= std::max(from, to); ++i) {
            transformOf(v[static_cast<std::size_t>(i)])->siblingSlot_ = i;
        }
    };
    if (parent_ != nullptr) {
        move(parent_->children_, [](Transform* t) { return t; });
    } else if (Scene* s = gameObject()->scene()) {
        move(s->roots_, [](GameObject* g) { return g->transform_; });
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == parent) return true;
    }
    return false;
}

void Transform::DetachChildren() {
    const std::vector<Transform*> kids = children();
    for (Transform* k : kids) k->SetParent(nullptr, true);
}

// ----- local values -----

void Transform::setLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::setLocalRotation(Quaternion q) {
    localRotation_ = q;
    MarkDirty();
}

void Transform::setLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::Euler(degrees)); }

void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    localPosition_ = p;
    localRotation_ = q;
    MarkDirty();
}

// ----- world values -----

Vector3 Transform::position() const {
    UpdateWorld();
    return worldPosition_;
}

void Transform::setPosition(Vector3 p) { setLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::setRotation(Quaternion q) {
    setLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::setEulerAngles(Vector3 degrees) { setRotation(Quaternion::Euler(degrees)); }

Matrix4x4 Transform::localToWorldMatrix() const {
    UpdateWorld();
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 3; ++r) out(r, c) = matrix_[c * 3 + r];
        out(3, c) = c == 3 ? 1.0f : 0.0f;
    }
    return out;
}

Vector3 Transform::lossyScale() const {
    const Mat m = Affine::Get(*this);
    const Quaternion inv = Quaternion::Inverse(worldRotation_);
    // Undo the rotation; the diagonal of what is left is the scale.
    return {(inv * m.c0).x, (inv * m.c1).y, (inv * m.c2).z};
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    setPosition(p);
    setRotation(q);
}

void Transform::setForward(Vector3 direction) { setRotation(LookRotationOf(direction, Vector3::up())); }
void Transform::setUp(Vector3 direction) { setRotation(FromToOf(Vector3::up(), direction)); }
void Transform::setRight(Vector3 direction) { setRotation(FromToOf(Vector3::right(), direction)); }

// ----- conversions -----

Vector3 Transform::TransformPoint(Vector3 p) const {
    const Mat m = Affine::Get(*this);
    return m.Apply(p) + m.t;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // Undo each level from the root down; a zero scale maps to 0 instead of infinity.
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(p) : p;
    return SafeDiv(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }

Vector3 Transform::TransformVector(Vector3 v) const { return Affine::Get(*this).Apply(v); }

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformVector(v) : v;
    return SafeDiv(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

// ----- motion -----

void Transform::Translate(Vector3 translation, Space relativeTo) {
    setPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Translate(Vector3 translation, const Transform* relativeTo) {
    setPosition(position() + (relativeTo != nullptr ? relativeTo->TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        setLocalRotation(localRotation_ * q);
    } else {
        setRotation(q * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        setLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    } else {
        setRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target != nullptr) LookAt(target->position(), worldUp);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 d = worldPosition - position();
    if (d.sqrMagnitude() < 1e-12f) return;
    setRotation(LookRotationOf(d, worldUp));
}

}  // namespace engine
