#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/io/Record.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"

/// A saved tool offer of the blacksmith or the temporary trader.
class BlackSmitDataSave {
public:
    /// The hero's tools.
    enum class ToolsTypeEnum : std::int32_t { NONE = 0, AXE = 1, PICK = 2 };
    friend constexpr std::string_view RecordTypeName(ToolsTypeEnum) { return "BlackSmitDataSave+ToolsTypeEnum"; }

    ToolsTypeEnum ToolsType = ToolsTypeEnum::NONE;   ///< The tool offered.
    ResursTypeEnum CostType = ResursTypeEnum::none;  ///< The kind of its price.
    int Count = 0;                                   ///< The price still to pay.

    BlackSmitDataSave() = default;
    BlackSmitDataSave(ToolsTypeEnum typeTools, ResursTypeEnum costType, int val)
        : ToolsType(typeTools), CostType(costType), Count(val) {}

    bool operator==(const BlackSmitDataSave&) const = default;

    /// Editor form, so content can set a seller's offer.
    static void Bind(engine::ClassInfo<BlackSmitDataSave>& c) {
        c.Field("ToolsType", &BlackSmitDataSave::ToolsType);
        c.Field("CostType", &BlackSmitDataSave::CostType);
        c.Field("Count", &BlackSmitDataSave::Count);
    }
    static void Describe(engine::io::RecordInfo<BlackSmitDataSave>& r) {
        r.Name("BlackSmitDataSave");
        r.Member("ToolsType", &BlackSmitDataSave::ToolsType);
        r.Member("CostType", &BlackSmitDataSave::CostType);
        r.Member("Count", &BlackSmitDataSave::Count);
    }
};
