#pragma once
#include "engine/io/Record.h"

/// A face the player may own (saved in `Save.FaceOpenData`).
class FaceOpenedData {
public:
    int Id = 0;         ///< Face id, from 1.
    bool Open = false;  ///< Owned.

    FaceOpenedData() = default;
    FaceOpenedData(int id, bool open) : Id(id), Open(open) {}

    bool operator==(const FaceOpenedData&) const = default;

    static void Describe(engine::io::RecordInfo<FaceOpenedData>& r) {
        r.Name("FaceOpenedData");
        r.Member("Id", &FaceOpenedData::Id);
        r.Member("Open", &FaceOpenedData::Open);
    }
};
