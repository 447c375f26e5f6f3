#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/Record.h"

namespace engine {
/// A room list as content writes it: an array of texts, or null for none.
template <>
struct FieldCodec<std::optional<engine::io::List<std::string>>> {
    static std::string Read(const nlohmann::json& v, std::optional<engine::io::List<std::string>>& out,
                            ReferenceResolver& resolver);
    static void Write(const std::optional<engine::io::List<std::string>>& value, nlohmann::json& out);
};
}  // namespace engine

/// The arena shooter's contract list, a component of every arena scene. The campaign reads the
/// same list from the text asset "json/contracts" to enter the arena (by the contract's biome);
/// the arena plays the scene's copy. The content check keeps both equal.
class LevelList : public engine::Component {
public:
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
        static void Bind(engine::ClassInfo<Contracts>& c);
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

    /// The scene's list: the last created one.
    static inline engine::Ref<LevelList> Instance;

    std::vector<Contracts> contractsList;  ///< Contracts in play order of their index.

    const std::vector<Contracts>& ContractsList() const { return contractsList; }

    /// Becomes Instance.
    void Awake() override;

    static void Bind(engine::ClassInfo<LevelList>& c);
};
