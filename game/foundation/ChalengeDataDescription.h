#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/Record.h"

/// One open challenge mission of the curve-bullet, arena-shooter or deathmatch mode.
class ChalengeDataDescription {
public:
    /// The mode a challenge belongs to.
    enum class TypeChalange : std::int32_t { None = 0, Curve_bullet = 1, Shooter = 2, DeathMatch = 3 };
    friend constexpr std::string_view RecordTypeName(TypeChalange) { return "ChalengeDataDescription+TypeChalange"; }
    /// The value's name as the game prints it ("Curve_bullet"); the number for other values.
    static std::string TypeName(TypeChalange type);

    int LevelChalange = 0;                          ///< The mission's number within its mode.
    int OpenLevel = 0;                              ///< Campaign level from which it is open.
    engine::io::NullableString NameScreen;          ///< Scene name of a curve-bullet mission.
    TypeChalange TypeChalage = TypeChalange::None;  ///< Its mode.

    ChalengeDataDescription() = default;
    ChalengeDataDescription(int level, int openLevel, TypeChalange type, engine::io::NullableString sceneName)
        : LevelChalange(level), OpenLevel(openLevel), NameScreen(std::move(sceneName)), TypeChalage(type) {}

    bool operator==(const ChalengeDataDescription&) const = default;

    static void Describe(engine::io::RecordInfo<ChalengeDataDescription>& r) {
        r.Name("ChalengeDataDescription");
        r.Member("LevelChalange", &ChalengeDataDescription::LevelChalange);
        r.Member("OpenLevel", &ChalengeDataDescription::OpenLevel);
        r.Member("NameScreen", &ChalengeDataDescription::NameScreen);
        r.Member("TypeChalage", &ChalengeDataDescription::TypeChalage);
    }
};
