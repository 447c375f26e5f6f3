#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Record.h"

/// The arena shooter's contract list. Here only its plain records: the campaign reads the same
/// list from the text asset "json/contracts" to enter the arena; the scene component that the
/// arena plays from comes with the arena mode itself.
struct LevelList {
    /// A contract's biome; its arena scene is build index StaticSetting::SkarrowBuildIndexStart + value.
    enum class BiomTypes : std::int32_t { Desert = 0, Green = 1, Snow = 2 };
    friend constexpr std::string_view RecordTypeName(BiomTypes) { return "LevelList+BiomTypes"; }

    /// One contract: its biome and its rooms in play order.
    struct Contracts {
        BiomTypes biomType = BiomTypes::Desert;               ///< Picks the arena scene.
        std::optional<engine::io::List<std::string>> levels;  ///< Asset paths of the room templates.

        bool operator==(const Contracts&) const = default;

        static void Describe(engine::io::RecordInfo<Contracts>& r) {
            r.Name("LevelList+Contracts");
            r.Member("biomType", &Contracts::biomType);
            r.Member("levels", &Contracts::levels);
        }
    };

    /// The root object of "json/contracts": {"contracts": [{"biomType": 0, "levels": [...]}, ...]}.
    struct ContractsListWrapper {
        std::optional<engine::io::List<Contracts>> contracts;  ///< Index = contract number.

        bool operator==(const ContractsListWrapper&) const = default;

        static void Describe(engine::io::RecordInfo<ContractsListWrapper>& r) {
            r.Name("LevelList+ContractsListWrapper");
            r.Member("contracts", &ContractsListWrapper::contracts);
        }
    };
};
