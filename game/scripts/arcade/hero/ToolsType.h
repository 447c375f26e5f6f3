#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// Marks a tool model with its kind (editor data; nothing reads it at run time).
class ToolsType : public engine::Component {
public:
    /// The tool a node needs; compared by value with the saved BlackSmitDataSave::ToolsTypeEnum.
    enum class ToolsTypes : std::int32_t { none = 0, axe = 1, pickAxe = 2 };

    ToolsTypes Type = ToolsTypes::none;  ///< This model's tool.

    static void Bind(engine::ClassInfo<ToolsType>& c);
};
