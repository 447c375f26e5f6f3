#pragma once
#include <optional>

#include "engine/base/Result.h"
#include "game/scripts/arcade/core/SaveArcade.h"

/// The one way the campaign puts rewards into the arcade save ("arcede_relase").
class ArcadeSaveBridge {
public:
    /// The arcade file's record, or a new one when the file is missing (damaged files are moved
    /// aside as for the campaign save). Nothing is written.
    static SaveArcade Load();
    /// The record when the file is there and readable; nothing otherwise.
    static std::optional<SaveArcade> TryLoad();
    /// Writes the whole record; on failure (logged) the previous file stays.
    static engine::Result<void> Write(const SaveArcade& save);

    /// After the claim of a won campaign level: books that win's arcade rewards (arcadeMoney by
    /// the level reached, 50 mainMoney, 1 MoneyCoin) for at most three waiting wins, and writes
    /// the file. A fourth waiting win changes nothing and writes nothing.
    static void SetArcadeCointWin();

    /// The arcadeMoney of a win that brought the campaign to level `level`, with `headShots` in it.
    static int ArcadeMoneyForWin(int level, int headShots);
};
