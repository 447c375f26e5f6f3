#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/io/Record.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"

/// A building's saved rewarded-ad resource offer.
class FreeAdsBtnDataSave {
public:
    ResursTypeEnum TypeResurs = ResursTypeEnum::none;  ///< The resource offered.
    int Count = 0;                                     ///< How much.
    float RespawnTime = 0;                             ///< Seconds until it is offered again.
    bool CanShow = true;                               ///< The offer may show.

    FreeAdsBtnDataSave() = default;
    FreeAdsBtnDataSave(ResursTypeEnum type, int val, float timeRespawn)
        : TypeResurs(type), Count(val), RespawnTime(timeRespawn) {}

    bool operator==(const FreeAdsBtnDataSave&) const = default;

    /// Editor form, so content can set a building's or a cart's offer.
    static void Bind(engine::ClassInfo<FreeAdsBtnDataSave>& c) {
        c.Field("TypeResurs", &FreeAdsBtnDataSave::TypeResurs);
        c.Field("Count", &FreeAdsBtnDataSave::Count);
        c.Field("RespawnTime", &FreeAdsBtnDataSave::RespawnTime);
        c.Field("CanShow", &FreeAdsBtnDataSave::CanShow);
    }

    static void Describe(engine::io::RecordInfo<FreeAdsBtnDataSave>& r) {
        r.Name("FreeAdsBtnDataSave");
        r.Member("TypeResurs", &FreeAdsBtnDataSave::TypeResurs);
        r.Member("Count", &FreeAdsBtnDataSave::Count);
        r.Member("RespawnTime", &FreeAdsBtnDataSave::RespawnTime);
        r.Member("CanShow", &FreeAdsBtnDataSave::CanShow);
    }
};
