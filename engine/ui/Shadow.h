#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/MathFields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

/// A drop shadow under the graphic on its object: a copy drawn offset by `effectDistance` in
/// `effectColor`.
class Shadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};  ///< UI units; y up.
    bool useGraphicAlpha = true;    ///< The copy's alpha also follows the graphic's.

    static void Bind(ClassInfo<Shadow>& c);
};

}  // namespace engine
