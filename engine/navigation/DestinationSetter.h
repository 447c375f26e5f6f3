#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

/// First part of the path-finding agent: holds the target object and hands its position to the
/// PathFollower on the same object every frame while enabled. Switching it off freezes the
/// destination where it was.
class DestinationSetter : public Component {
public:
    Ref<Transform> target;  ///< The object to walk to; empty: the destination stays.

    void Update() override;
    /// Hands the target's position over now (also done every frame).
    void Apply();

    static void Bind(ClassInfo<DestinationSetter>& c);
};

}  // namespace engine
