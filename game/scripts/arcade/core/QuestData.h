/*
 * Holds one quest's definition together with its progress, as a plain record that is saved whole.
 * QuestType decides which pair of fields measures progress: a resource amount or a plain count.
 * The flags carry the quest from started through complete to reward taken, and QuestController
 * changes them in that order. Describe maps the members to their names in the saved record.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Record.h"
#include "game/scripts/arcade/core/ResursDataSave.h"

/// One saved quest of the arcade's quest chain.
class QuestData {
public:
    /// What the quest asks.
    enum class QuestTypeEnum : std::int32_t {
        NONE = 0,
        SELL_RESURS = 1,
        EXTRACT_RESURS = 2,
        // Counts only reports whose name equals TextItemForComplited; UPGRADE_LEVEL does the same.
        BUILD_BUILDING = 3,
        COMPLITING_CONTRACT = 4,
        GO_TO_POINT = 5,
        BUY_SOMETHING = 6,
        UPGRADE_LEVEL = 7,
    };
    // Being a friend defined in the class, this is found through its argument's type, so generic
    // record code can call it unqualified.
    friend constexpr std::string_view RecordTypeName(QuestTypeEnum) { return "QuestData+QuestTypeEnum"; }
    /// What the quest waits for.
    enum class QuestDependencTypeEnum : std::int32_t { NONE = 0, BUILD_BUILDING = 1, WAIT_TIME = 2 };
    friend constexpr std::string_view RecordTypeName(QuestDependencTypeEnum) {
        return "QuestData+QuestDependencTypeEnum";
    }

    QuestTypeEnum QuestType = QuestTypeEnum::NONE;
    engine::io::NullableString Code = std::string();  ///< The quest's key.
    // Set as soon as the quest is chosen for display, even while its start delay is still running.
    bool IsStarting = false;
    QuestDependencTypeEnum QuestDependencType = QuestDependencTypeEnum::NONE;
    engine::io::NullableString DescriptionText = std::string();
    engine::io::NullableString TextItemForComplited = std::string();  ///< The object the quest counts.
    engine::io::NullableString OpenSomethingAfterComplited = std::string();
    // Not used by the two resource types, whose target is NeedToComplited.
    int ValueToComplited = 0;                        ///< The target count.
    float WaitTimeToStart = 0;                       ///< Seconds before it starts.
    std::optional<ResursDataSave> NeedToComplited;   ///< The resource asked for.
    std::optional<ResursDataSave> Reward;            ///< The reward.
    std::optional<ResursDataSave> ValueResursInner;  ///< The resource progress.
    int ValueInner = 0;                              ///< The count progress.
    bool IsComplited = false;
    // Stays true once the start delay has run, so showing the quest again doesn't wait a second
    // time.
    bool WaitTimeIsComplited = false;
    bool ShowArrow = false;  ///< The camera already flew to its marker once.
    // A quest is finished only when this and IsComplited are both true; complete without this
    // means a reward is still owed.
    bool isRewardTaked = false;

    // Compares each member, progress and flags included, so two records of the same quest differ
    // once one has advanced.
    bool operator==(const QuestData&) const = default;

    // A member added to the class needs its own line here to be part of the record; the defaulted
    // comparison picks it up by itself.
    static void Describe(engine::io::RecordInfo<QuestData>& r) {
        r.Name("QuestData");
        r.Member("QuestType", &QuestData::QuestType);
        r.Member("Code", &QuestData::Code);
        r.Member("IsStarting", &QuestData::IsStarting);
        r.Member("QuestDependencType", &QuestData::QuestDependencType);
        r.Member("DescriptionText", &QuestData::DescriptionText);
        r.Member("TextItemForComplited", &QuestData::TextItemForComplited);
        r.Member("OpenSomethingAfterComplited", &QuestData::OpenSomethingAfterComplited);
        r.Member("ValueToComplited", &QuestData::ValueToComplited);
        r.Member("WaitTimeToStart", &QuestData::WaitTimeToStart);
        r.Member("NeedToComplited", &QuestData::NeedToComplited);
        r.Member("Reward", &QuestData::Reward);
        r.Member("ValueResursInner", &QuestData::ValueResursInner);
        r.Member("ValueInner", &QuestData::ValueInner);
        r.Member("IsComplited", &QuestData::IsComplited);
        r.Member("WaitTimeIsComplited", &QuestData::WaitTimeIsComplited);
        r.Member("ShowArrow", &QuestData::ShowArrow);
        r.Member("isRewardTaked", &QuestData::isRewardTaked);
    }
};
