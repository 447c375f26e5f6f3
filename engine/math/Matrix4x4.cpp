#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <cstring>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

namespace engine {
namespace {

glm::mat4 ToGlm(const Matrix4x4& a) {
    glm::mat4 g;
    std::memcpy(&g[0][0], a.m, sizeof a.m);  // both column-major
    return g;
}

Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 a;
    std::memcpy(a.m, &g[0][0], sizeof a.m);
    return a;
}

}  // namespace

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 t;
    t.m[12] = offset.x;
    t.m[13] = offset.y;
    t.m[14] = offset.z;
    return t;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 t;
    t.m[0] = s.x;
    t.m[5] = s.y;
    t.m[10] = s.z;
    return t;
}

Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    // The columns are the rotated, scaled axes.
    const Vector3 x = q * Vector3{s.x, 0, 0};
    const Vector3 y = q * Vector3{0, s.y, 0};
    const Vector3 z = q * Vector3{0, 0, s.z};
    Matrix4x4 t;
    t.SetColumn(0, {x, 0});
    t.SetColumn(1, {y, 0});
    t.SetColumn(2, {z, 0});
    t.SetColumn(3, {p, 1});
    return t;
}

void Matrix4x4::SetColumn(int col, Vector4 v) {
    m[col * 4] = v.x;
    m[col * 4 + 1] = v.y;
    m[col * 4 + 2] = v.z;
    m[col * 4 + 3] = v.w;
}

void Matrix4x4::SetRow(int row, Vector4 v) {
    m[row] = v.x;
    m[4 + row] = v.y;
    m[8 + row] = v.z;
    m[12 + row] = v.w;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const { return FromGlm(ToGlm(*this) * ToGlm(o)); }

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4{p, 1};
    return r.w != 0 ? r.xyz() / r.w : r.xyz();
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::transpose() const { return FromGlm(glm::transpose(ToGlm(*this))); }

float Matrix4x4::determinant() const { return glm::determinant(ToGlm(*this)); }

std::optional<Matrix4x4> Matrix4x4::TryInverse() const {
    const float d = determinant();
    if (d == 0 || !std::isfinite(d)) return std::nullopt;
    return FromGlm(glm::inverse(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::inverse() const { return TryInverse().value_or(zero()); }

Quaternion Matrix4x4::rotation() const {
    const Vector3 x = GetColumn(0).xyz().normalized();
    const Vector3 y = GetColumn(1).xyz().normalized();
    const Vector3 z = GetColumn(2).xyz().normalized();
    if (x.sqrMagnitude() == 0 || y.sqrMagnitude() == 0 || z.sqrMagnitude() == 0) return Quaternion::identity();
    const glm::mat3 r(glm::vec3(x.x, x.y, x.z), glm::vec3(y.x, y.y, y.z), glm::vec3(z.x, z.y, z.z));
    const glm::quat g = glm::quat_cast(r);
    return Quaternion{g.x, g.y, g.z, g.w}.normalized();
}

Vector3 Matrix4x4::lossyScale() const {
    return {GetColumn(0).xyz().magnitude(), GetColumn(1).xyz().magnitude(), GetColumn(2).xyz().magnitude()};
}

}  // namespace engine
