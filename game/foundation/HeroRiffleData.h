#pragma once
#include "engine/io/Record.h"

/// A rifle the player may own, with its level (saved in `Save.HeroRifflesData`).
class HeroRiffleData {
public:
    int Id = 0;         ///< Rifle id, from 1.
    int Level = 1;      ///< Rifle level.
    bool Open = false;  ///< Owned.
    int _idCurcle = 0;  ///< Cycle index of a rifle past the twelve base models (13 on), else 0.

    HeroRiffleData() = default;
    /// A rifle at level 1, not owned.
    explicit HeroRiffleData(int id) : Id(id) {}

    /// The index that selects the rifle's statistics: `_idCurcle` from 13 on, else `Id`.
    [[nodiscard]] int GetIdCurcle() const { return _idCurcle >= 13 ? _idCurcle : Id; }
    /// Stores v as the cycle index only when it is past the base models (above 12).
    void SetIdCurcle(int v) {
        if (v > 12) _idCurcle = v;
    }

    bool operator==(const HeroRiffleData&) const = default;

    static void Describe(engine::io::RecordInfo<HeroRiffleData>& r) {
        r.Name("HeroRiffleData");
        r.Member("Id", &HeroRiffleData::Id);
        r.Member("Level", &HeroRiffleData::Level);
        r.Member("Open", &HeroRiffleData::Open);
        r.Member("_idCurcle", &HeroRiffleData::_idCurcle);
    }
};
