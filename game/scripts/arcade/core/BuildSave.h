#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Record.h"
#include "game/scripts/arcade/core/BlackSmitDataSave.h"
#include "game/scripts/arcade/core/FreeAdsBtnDataSave.h"
#include "game/scripts/arcade/core/ResursDataSave.h"

/// The saved record of one arcade place, site, building, stair or gate.
class BuildSave {
public:
    /// The kind of record.
    enum class BuildTypeEnum : std::int32_t {
        none = 0,                 ///< A finished plain building.
        place = 1,                ///< A building place.
        buildingConstrictor = 2,  ///< A construction site.
        autoResurs = 3,           ///< A resource producer.
        prodaction = 4,           ///< A converter.
        blackSmit = 5,            ///< The blacksmith.
        stayerOrGate = 6,         ///< A stair or gate.
    };
    friend constexpr std::string_view RecordTypeName(BuildTypeEnum) { return "BuildSave+BuildTypeEnum"; }

    engine::io::NullableString Name;         ///< The object's name under "builds".
    bool CanBuild = false;                   ///< A place may be built on.
    bool IsBuilded = false;                  ///< Finished.
    engine::io::NullableString NameStroika;  ///< Name of the construction-site template.
    engine::io::NullableString NameBuild;    ///< Name of the finished building.
    std::optional<engine::io::List<ResursDataSave>> ResursNeed =
        engine::io::List<ResursDataSave>{};               ///< The price still to pay.
    BuildTypeEnum BuildType = BuildTypeEnum::none;        ///< The kind of record.
    engine::io::NullableString Rotation = std::string();  ///< Local Euler angles, "(x.xx, y.yy, z.zz)".
    engine::io::NullableString Position = std::string();  ///< World position, the same form.
    int InResurs = 0;                                     ///< Producer stock, converter input.
    int OutResurs = 0;                                    ///< Converter output.
    int level = 0;                                        ///< Upgrade level.
    std::optional<BlackSmitDataSave> BlackSmitData;       ///< The blacksmith's current offer.
    std::optional<FreeAdsBtnDataSave> FreeAdsBtnData;     ///< The rewarded-ad resource offer.

    BuildSave() = default;
    BuildSave(std::string name, bool canBuild, bool isBuilded, std::string nameStroika, std::string nameBuild,
              std::optional<engine::io::List<ResursDataSave>> resursNeed, BuildTypeEnum type)
        : Name(std::move(name)),
          CanBuild(canBuild),
          IsBuilded(isBuilded),
          NameStroika(std::move(nameStroika)),
          NameBuild(std::move(nameBuild)),
          ResursNeed(std::move(resursNeed)),
          BuildType(type) {}

    bool operator==(const BuildSave&) const = default;

    static void Describe(engine::io::RecordInfo<BuildSave>& r) {
        r.Name("BuildSave");
        r.Member("Name", &BuildSave::Name);
        r.Member("CanBuild", &BuildSave::CanBuild);
        r.Member("IsBuilded", &BuildSave::IsBuilded);
        r.Member("NameStroika", &BuildSave::NameStroika);
        r.Member("NameBuild", &BuildSave::NameBuild);
        r.Member("ResursNeed", &BuildSave::ResursNeed);
        r.Member("BuildType", &BuildSave::BuildType);
        r.Member("Rotation", &BuildSave::Rotation);
        r.Member("Position", &BuildSave::Position);
        r.Member("InResurs", &BuildSave::InResurs);
        r.Member("OutResurs", &BuildSave::OutResurs);
        r.Member("level", &BuildSave::level);
        r.Member("BlackSmitData", &BuildSave::BlackSmitData);
        r.Member("FreeAdsBtnData", &BuildSave::FreeAdsBtnData);
    }
};
