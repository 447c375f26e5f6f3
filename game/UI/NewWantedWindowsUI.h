#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

/// The wanted window's strip of four level slots: where the current level stands in its group
/// of four in the biome, which slots are done, and the icons of the group's special levels.
/// Filled once when the scene starts.
class NewWantedWindowsUI : public engine::Component {
public:
    /// Index into `_allSprite`.
    enum class TypeIkon : std::int32_t {
        white = 0,
        green = 1,
        red = 2,
        yellow = 3,
        skull = 4,
        update = 5,
        gift = 6,
        pistol = 7,
        machingun = 8,
        cannon = 9,
    };

    std::vector<engine::Ref<engine::Sprite>> _allSprite;  ///< Sprites by TypeIkon.
    engine::Ref<engine::GameObject> _currLevelAnumation;  ///< Animated marker of the current slot.
    engine::Ref<engine::GameObject> _pointer;             ///< The pointer above the strip, at slot 1 in the scene.
    engine::Ref<engine::GameObject> _conteyner;           ///< Holds "Slot_1".."Slot_4" and "Ic_1".."Ic_4".
    int _lvlInBiom = 15;                                  ///< Levels per biome.

    void Start() override;

    /// Distance between two slots, UI units (the pointer's step).
    static constexpr float SlotStep = 94;

    static void Bind(engine::ClassInfo<NewWantedWindowsUI>& c);

private:
    void SetColor(int slot, TypeIkon colour);
    /// `icon` none (negative) disables the icon image.
    void SetIcon(int slot, int icon);
    engine::Sprite* SpriteOf(int index) const;
};
