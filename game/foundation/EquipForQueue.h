#pragma once
#include <cstdint>
#include <string_view>

#include "engine/io/Record.h"

/// One reward waiting in the equipment queue: a rifle or a hero skin.
class EquipForQueue {
public:
    /// What the reward is.
    enum class EquipTypeEnum : std::int32_t { GUN = 0, SKIN = 1 };
    friend constexpr std::string_view RecordTypeName(EquipTypeEnum) { return "EquipForQueue+EquipTypeEnum"; }

    EquipTypeEnum EquipType = EquipTypeEnum::GUN;  ///< Rifle or skin.
    int Id = 0;                                    ///< Rifle or skin id (from 1).
    int Level = 1;                                 ///< Level the item comes with.
    int IdCurcle = 0;                              ///< Rifles past the twelfth: their cycle index (13 on); else 0.

    EquipForQueue() = default;
    EquipForQueue(int id, EquipTypeEnum type, int level, int idCurcle)
        : EquipType(type), Id(id), Level(level), IdCurcle(idCurcle) {}

    bool operator==(const EquipForQueue&) const = default;

    static void Describe(engine::io::RecordInfo<EquipForQueue>& r) {
        r.Name("EquipForQueue");
        r.Member("EquipType", &EquipForQueue::EquipType);
        r.Member("Id", &EquipForQueue::Id);
        r.Member("Level", &EquipForQueue::Level);
        r.Member("IdCurcle", &EquipForQueue::IdCurcle);
    }
};
