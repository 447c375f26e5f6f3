#pragma once
#include <string>

#include "engine/io/Record.h"

/// A curve-bullet level record (saved in `Save.SlowBulletSaveData`, which stays empty).
class SlowBulletDescription {
public:
    int CurrLevel = 0;                      ///< Curve-bullet level number.
    int OpenLevel = 0;                      ///< Campaign level from which it is open.
    engine::io::NullableString NameScreen;  ///< Its scene name.

    /// Scene name of curve-bullet level `index` (from 0); set once by the constants' owner.
    using LevelNameSource = std::string (*)(int index);
    static void SetLevelNameSource(LevelNameSource source);

    SlowBulletDescription() = default;
    /// Names the scene through the level-name source with `level` − 1 (null without a source).
    SlowBulletDescription(int level, int openLevel);

    bool operator==(const SlowBulletDescription&) const = default;

    static void Describe(engine::io::RecordInfo<SlowBulletDescription>& r) {
        r.Name("SlowBulletDescription");
        r.Member("CurrLevel", &SlowBulletDescription::CurrLevel);
        r.Member("OpenLevel", &SlowBulletDescription::OpenLevel);
        r.Member("NameScreen", &SlowBulletDescription::NameScreen);
    }
};
