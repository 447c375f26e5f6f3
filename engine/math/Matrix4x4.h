#pragma once
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

/// A 4x4 float matrix acting on column vectors (p' = M p), stored column-major. TRS matrices map
/// local space to parent space: scale first, then rotate, then translate.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  ///< Column-major; identity by default.

    static constexpr Matrix4x4 identity() { return {}; }
    static constexpr Matrix4x4 zero() {
        Matrix4x4 z;
        for (float& v : z.m) v = 0;
        return z;
    }
    /// Local → parent: p' = T · R · S · p (scale, then rotate, then translate).
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);

    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr bool operator==(const Matrix4x4&) const = default;

    [[nodiscard]] Vector4 GetColumn(int col) const {
        return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
    }
    [[nodiscard]] Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    void SetColumn(int col, Vector4 v);
    void SetRow(int row, Vector4 v);
    /// The translation part (column 3).
    [[nodiscard]] Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    /// Transforms a point, dividing by the resulting w (projective matrices included).
    [[nodiscard]] Vector3 MultiplyPoint(Vector3 p) const;
    /// Transforms a point by the affine part only (no divide): faster for TRS matrices.
    [[nodiscard]] Vector3 MultiplyPoint3x4(Vector3 p) const;
    /// Transforms a direction: no translation.
    [[nodiscard]] Vector3 MultiplyVector(Vector3 v) const;

    [[nodiscard]] Matrix4x4 transpose() const;
    [[nodiscard]] float determinant() const;
    /// The inverse, or none when the matrix is singular (determinant 0 or not finite).
    [[nodiscard]] std::optional<Matrix4x4> TryInverse() const;
    /// The inverse; the zero matrix when singular.
    [[nodiscard]] Matrix4x4 inverse() const;
    /// The rotation of a TRS matrix with positive scale (axes normalised first).
    [[nodiscard]] Quaternion rotation() const;
    /// Lengths of the three basis columns: the scale of a TRS matrix without negative scale.
    [[nodiscard]] Vector3 lossyScale() const;
};

}  // namespace engine
