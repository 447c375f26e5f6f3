/*
 * Holds a trader's place, tool and optional offer as one value that can be compared and described
 * to the record system by name.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/io/Record.h"
#include "game/scripts/arcade/core/BlackSmitDataSave.h"

/// The saved temporary trader, while one is open.
class TemporarySeller {
public:
    engine::io::NullableString NameBuildOpen;                                        ///< The place that shows it.
    BlackSmitDataSave::ToolsTypeEnum Tool = BlackSmitDataSave::ToolsTypeEnum::NONE;  ///< The tool on sale.

    TemporarySeller() = default;
    // Leaves the offer empty; it arrives separately through SetBlackSmitData.
    TemporarySeller(std::string nameBuildOpen, BlackSmitDataSave::ToolsTypeEnum tool)
        : NameBuildOpen(std::move(nameBuildOpen)), Tool(tool) {}

    // Copies the whole optional, so passing an empty one clears the stored offer.
    void SetBlackSmitData(const std::optional<BlackSmitDataSave>& data) { _data = data; }
    [[nodiscard]] const std::optional<BlackSmitDataSave>& GetBlackSmitData() const { return _data; }

    bool operator==(const TemporarySeller&) const = default;

    // Being a static member, it may take the address of the private `_data`.
    static void Describe(engine::io::RecordInfo<TemporarySeller>& r) {
        r.Name("TemporarySeller");
        r.Member("NameBuildOpen", &TemporarySeller::NameBuildOpen);
        r.Member("Tool", &TemporarySeller::Tool);
        r.Member("_data", &TemporarySeller::_data);
    }

private:
    std::optional<BlackSmitDataSave> _data;  ///< Its offer (stored although private).
};
