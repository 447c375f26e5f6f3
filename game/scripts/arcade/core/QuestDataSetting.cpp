/*
 * Converts optional texts and optional resource amounts to and from JSON, and registers the fields
 * of a quest as the editor sees it. In both codecs JSON null stands for an empty optional, so a
 * value written by Write reads back in the same state. Read reports failure through its returned
 * text: an empty string means success, and on a failure the target is left as it was.
 */
#include "game/scripts/arcade/core/QuestDataSetting.h"

#include <nlohmann/json.hpp>

namespace engine {
std::string FieldCodec<std::optional<std::string>>::Read(const nlohmann::json& v, std::optional<std::string>& out,
                                                         ReferenceResolver&) {
    if (v.is_null()) {
        out.reset();
        return {};
    }
    if (!v.is_string()) return "expected a text or null, got " + std::string(v.type_name());
    out = v.get<std::string>();
    return {};
}

void FieldCodec<std::optional<std::string>>::Write(const std::optional<std::string>& value, nlohmann::json& out) {
    // Both branches are built as json so that the conditional has one type; an empty string is
    // still written as a string, not as null.
    out = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

std::string FieldCodec<std::optional<ResursDataSave>>::Read(const nlohmann::json& v, std::optional<ResursDataSave>& out,
                                                            ReferenceResolver&) {
    if (v.is_null()) {
        out.reset();
        return {};
    }
    const auto integer = [&v](const char* key, int& into) {
        const auto it = v.find(key);
        if (it == v.end()) return true;  // a missing member keeps its default
        if (!it->is_number_integer()) return false;
        into = it->get<int>();
        return true;
    };
    int type = 0, val = 0;
    // The object test must come first: find on a non-object gives end(), so a bare number or an
    // array would otherwise pass as a pair with both members missing.
    if (!v.is_object() || !integer("Type", type) || !integer("Val", val))
        return "expected {\"Type\": kind, \"Val\": amount} or null";
    // {"Type": 2} gives rock with amount 0, and {} gives a present value of none and 0, which
    // differs from null.
    out = ResursDataSave(static_cast<ResursTypeEnum>(type), val);
    return {};
}

void FieldCodec<std::optional<ResursDataSave>>::Write(const std::optional<ResursDataSave>& value, nlohmann::json& out) {
    if (!value) {
        out = nullptr;
        return;
    }
    out = {{"Type", static_cast<int>(value->Type)}, {"Val", value->Val}};
}
}  // namespace engine

void QuestDataSetting::Bind(engine::ClassInfo<QuestDataSetting>& c) {
    c.Field("QuestType", &QuestDataSetting::QuestType);
    c.Field("Code", &QuestDataSetting::Code);
    c.Field("IsStarting", &QuestDataSetting::IsStarting);
    c.Field("QuestDependencType", &QuestDataSetting::QuestDependencType);
    c.Field("DescriptionText", &QuestDataSetting::DescriptionText);
    c.Field("TextItemForComplited", &QuestDataSetting::TextItemForComplited);
    c.Field("OpenSomethingAfterComplited", &QuestDataSetting::OpenSomethingAfterComplited);
    c.Field("ValueToComplited", &QuestDataSetting::ValueToComplited);
    c.Field("WaitTimeToStart", &QuestDataSetting::WaitTimeToStart);
    c.Field("NeedToComplited", &QuestDataSetting::NeedToComplited);
    c.Field("Reward", &QuestDataSetting::Reward);
    c.Field("ValueResursInner", &QuestDataSetting::ValueResursInner);
    c.Field("ValueInner", &QuestDataSetting::ValueInner);
    c.Field("IsComplited", &QuestDataSetting::IsComplited);
    c.Field("WaitTimeIsComplited", &QuestDataSetting::WaitTimeIsComplited);
    c.Field("ShowArrow", &QuestDataSetting::ShowArrow);
    c.Field("isRewardTaked", &QuestDataSetting::isRewardTaked);
    // The last three fields are declared by QuestDataSetting itself, so Record() drops them.
    c.Field("Arrow", &QuestDataSetting::Arrow);
    c.Field("Icon", &QuestDataSetting::Icon);
    c.Field("ShowFingerComplitedQuest", &QuestDataSetting::ShowFingerComplitedQuest);
}
