#pragma once
#include <optional>

#include "engine/io/Record.h"
#include "game/scripts/arcade/core/BlackSmitDataSave.h"
#include "game/scripts/arcade/core/BuildSave.h"
#include "game/scripts/arcade/core/HeroUpgradeData.h"
#include "game/scripts/arcade/core/QuestData.h"
#include "game/scripts/arcade/core/ResursDataSave.h"
#include "game/scripts/arcade/core/TemporarySeller.h"

/// The arcade mode's progress, kept in the file StaticSetting::ArcadeGameFileName ("arcede_relase")
/// in the same binary layout and assembly as the campaign save. Member names, types and order are
/// the file format. The campaign level controller reads it and never writes it; the arcade scene
/// and ArcadeSaveBridge write it.
class SaveArcade {
public:
    int ArcadeMoney = 0;           ///< Count of arcadeMoney.
    int Wood = 0;                  ///< Count of wood.
    int Rock = 0;                  ///< Count of rock.
    int WoodBoard = 0;             ///< Count of woodBoard.
    int MoneyCoin = 0;             ///< Count of MoneyCoin.
    bool FirstLoad = true;         ///< The arcade has not been visited yet.
    bool NewResursPicked = false;  ///< A resource other than the two moneys was gained once.
    std::optional<engine::io::List<BlackSmitDataSave::ToolsTypeEnum>> ToolsOpen =
        engine::io::List<BlackSmitDataSave::ToolsTypeEnum>{};  ///< Tools owned, in the order bought.
    std::optional<engine::io::List<BuildSave>> Builds =
        engine::io::List<BuildSave>{};  ///< One record per place, site, building, stair or gate.
    std::optional<engine::io::List<HeroUpgradeData>> HeroUpgrade =
        engine::io::List<HeroUpgradeData>{};            ///< The hero's arcade upgrades.
    std::optional<engine::io::List<QuestData>> Quests;  ///< The quest chain; null until it first starts.
    std::optional<TemporarySeller> TempSeller;          ///< The temporary trader, while open.
    std::optional<engine::io::List<ResursDataSave>> SaveResursToWin =
        engine::io::List<ResursDataSave>{};  ///< Waiting campaign rewards: none, or arcadeMoney, mainMoney, MoneyCoin.
    int CountWinLevelmain = 0;               ///< Campaign wins whose rewards wait, 0 to 3.

    bool operator==(const SaveArcade&) const = default;

    static void Describe(engine::io::RecordInfo<SaveArcade>& r) {
        r.Name("SaveArcade");
        r.Member("ArcadeMoney", &SaveArcade::ArcadeMoney);
        r.Member("Wood", &SaveArcade::Wood);
        r.Member("Rock", &SaveArcade::Rock);
        r.Member("WoodBoard", &SaveArcade::WoodBoard);
        r.Member("MoneyCoin", &SaveArcade::MoneyCoin);
        r.Member("FirstLoad", &SaveArcade::FirstLoad);
        r.Member("NewResursPicked", &SaveArcade::NewResursPicked);
        r.Member("ToolsOpen", &SaveArcade::ToolsOpen);
        r.Member("Builds", &SaveArcade::Builds);
        r.Member("HeroUpgrade", &SaveArcade::HeroUpgrade);
        r.Member("Quests", &SaveArcade::Quests);
        r.Member("TempSeller", &SaveArcade::TempSeller);
        r.Member("SaveResursToWin", &SaveArcade::SaveResursToWin);
        r.Member("CountWinLevelmain", &SaveArcade::CountWinLevelmain);
    }
};
