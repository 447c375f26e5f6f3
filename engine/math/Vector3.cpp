#include "engine/math/Vector3.h"

namespace engine {

Vector3 Vector3::normalized() const {
    const float m = magnitude();
    if (m > 1e-5f) return *this / m;
    return zero();
}

}  // namespace engine
