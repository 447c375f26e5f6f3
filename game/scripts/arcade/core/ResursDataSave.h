#pragma once
#include "engine/io/Record.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"

/// A saved resource amount: prices, quest targets and rewards, waiting campaign rewards.
class ResursDataSave {
public:
    ResursTypeEnum Type = ResursTypeEnum::none;  ///< The kind.
    int Val = 0;                                 ///< The amount.

    ResursDataSave() = default;
    ResursDataSave(ResursTypeEnum type, int val) : Type(type), Val(val) {}

    bool operator==(const ResursDataSave&) const = default;

    static void Describe(engine::io::RecordInfo<ResursDataSave>& r) {
        r.Name("ResursDataSave");
        r.Member("Type", &ResursDataSave::Type);
        r.Member("Val", &ResursDataSave::Val);
    }
};
