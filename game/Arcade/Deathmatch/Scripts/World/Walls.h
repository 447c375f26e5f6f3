#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// Closes the deathmatch arena: 3 s after the scene starts every wall slides linearly to where
/// `center` is at that moment, over moveTime seconds, whatever the match state.
class Walls : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> walls;
    engine::Ref<engine::Transform> center;
    float moveTime = 60;  ///< Seconds.

    void Start() override;
    void MoveWalls();

    static void Bind(engine::ClassInfo<Walls>& c);
};
