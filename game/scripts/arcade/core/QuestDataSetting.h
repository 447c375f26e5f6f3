#pragma once
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/scripts/arcade/core/QuestData.h"

namespace engine {
/// A text that may be absent: a string, or null for none.
template <>
struct FieldCodec<std::optional<std::string>> {
    static std::string Read(const nlohmann::json& v, std::optional<std::string>& out, ReferenceResolver& resolver);
    static void Write(const std::optional<std::string>& value, nlohmann::json& out);
};
/// A resource amount that may be absent: {"Type": kind, "Val": amount}, or null for none.
template <>
struct FieldCodec<std::optional<ResursDataSave>> {
    static std::string Read(const nlohmann::json& v, std::optional<ResursDataSave>& out, ReferenceResolver& resolver);
    static void Write(const std::optional<ResursDataSave>& value, nlohmann::json& out);
};
}  // namespace engine

/// The editor's form of a quest: the saved fields plus what only the scene knows. Never stored;
/// the arcade file keeps plain QuestData copies (see Record()).
struct QuestDataSetting : QuestData {
    engine::Ref<engine::GameObject> Arrow;  ///< The quest's marker point.
    engine::Ref<engine::Sprite> Icon;       ///< The quest's icon.
    bool ShowFingerComplitedQuest = false;  ///< Point a finger at the panel when it completes.

    /// The part that goes into the arcade file.
    [[nodiscard]] QuestData Record() const { return static_cast<const QuestData&>(*this); }

    static void Bind(engine::ClassInfo<QuestDataSetting>& c);
};
