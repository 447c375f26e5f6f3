#pragma once

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

/// Anything whose world health bar is shown only while it is in sight: the visibility manager
/// casts its sight rays to `GetHead()` and switches the bar with `SetBarActive`.
class IEnemiesVisibility {
public:
    virtual ~IEnemiesVisibility() = default;

    /// The person is dead (its bar stays hidden).
    [[nodiscard]] virtual bool IsDeadF() const = 0;
    /// The health bar's object, or null without one.
    virtual engine::GameObject* GetHealthBar() = 0;
    /// The head collider sight rays are cast to, or null.
    virtual engine::Collider* GetHead() = 0;
    /// Shows (`v`) or hides the bar, popping when `withAnim`; nothing without a bar.
    virtual void SetBarActive(bool v, bool withAnim) = 0;
};
