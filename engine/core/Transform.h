#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Frame of reference for Translate and Rotate.
enum class Space { World, Self };

/// Position, rotation and scale of a game object, and its place in the hierarchy. Always the
/// first component of its object. Axes are left-handed: x right, y up, z forward; angles in
/// degrees; Euler angles apply z, then x, then y and read back in [0, 360). World values are
/// cached and recomputed after a change of the object or an ancestor. Derivable (UI rectangles).
class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    // ----- hierarchy -----
    /// Parent, or null for a root.
    Transform* parent() const { return parent_; }
    /// Re-parents keeping the world pose (`worldPositionStays`) or the local values. Null detaches
    /// to a root of the object's scene. A parent in another scene moves the subtree into it.
    /// Refused (logged) when `parent` is this transform or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// Same as SetParent(parent, true).
    void setParent(Transform* parent) { SetParent(parent, true); }
    int childCount() const { return static_cast<int>(children().size()); }
    /// Child `index` in child order, or null when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const {
        if (childHoles_ != 0) CompactChildren();
        return children_;
    }
    /// Descendant by name or path "A/B" below this transform, inactive ones included; null when none.
    Transform* Find(std::string_view path) const;
    /// Position among the parent's children (or among the scene's roots).
    int GetSiblingIndex() const;
    /// Moves among its siblings; out-of-range values clamp.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The topmost ancestor (this when it is a root).
    Transform* root() const;
    /// True when `parent` is this transform or one of its ancestors.
    bool IsChildOf(const Transform* parent) const;
    /// Makes every child a root, keeping world poses.
    void DetachChildren();

    // ----- local values -----
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s);
    /// Local rotation as Euler degrees, each in [0, 360).
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 degrees);
    void SetLocalPositionAndRotation(Vector3 p, Quaternion q);

    // ----- world values -----
    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    /// World rotation as Euler degrees, each in [0, 360).
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees);
    /// Local to world space as a matrix (the cached world pose: cheap while nothing moved).
    Matrix4x4 localToWorldMatrix() const;
    /// World scale with the rotation taken out (approximate under skewed parents).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    /// World axes of this transform (unit length).
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    /// Turns so that the forward (+z) / up / right axis points along `direction`.
    void setForward(Vector3 direction);
    void setUp(Vector3 direction);
    void setRight(Vector3 direction);

    // ----- conversions -----
    /// Local point to world (position, rotation and scale).
    Vector3 TransformPoint(Vector3 p) const;
    /// World point to local.
    Vector3 InverseTransformPoint(Vector3 p) const;
    /// Local direction to world: rotation only, length kept.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const;
    /// Local vector to world: rotation and scale, no translation.
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

    // ----- motion -----
    /// Moves by `translation`, given in local axes (Self) or world axes.
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    /// Moves by `translation` given in the axes of `relativeTo` (world axes when null).
    void Translate(Vector3 translation, const Transform* relativeTo);
    /// Rotates by Euler degrees about local axes (Self) or world axes.
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate(Vector3(x, y, z), relativeTo); }
    /// Rotates by `degrees` about `axis` (local or world axes).
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    /// Rotates about a world axis through a world point (position and rotation change).
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    /// Turns the forward axis toward `target`, keeping up as close to `worldUp` as possible.
    /// Nothing happens when the target is at this position.
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());

protected:
    /// Called after this transform's world values may have changed (subclasses cache layout).
    virtual void OnWorldChanged() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class World;
    friend struct WorldAccess;
    struct Affine;

    void MarkDirty();
    void UpdateWorld() const;
    void AttachTo(Transform* parent, int index);
    void DetachFromParent();
    void CompactChildren() const;

    Transform* parent_ = nullptr;
    // A removed child leaves a null slot, squeezed out on the next read, so destroying many
    // siblings costs O(1) each; children() never shows a hole.
    mutable std::vector<Transform*> children_;
    mutable int childHoles_ = 0;
    int siblingSlot_ = -1;  // index in the parent's children_ (or the scene's roots_), -1 when unlinked
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};

    // Cached world values (valid when !dirty_); a dirty transform has only dirty descendants.
    mutable bool dirty_ = true;
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_{};
    mutable float matrix_[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};  // 3x3 columns, then translation
};

}  // namespace engine
