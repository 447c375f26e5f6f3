/*
 * Gives developers bound commands that change resources and quest progress, and echoes log
 * messages with their type and stack. The resource commands share the controller found in Awake,
 * while the quest commands look up theirs on each call. The log subscription lasts from Awake to
 * OnDestroy.
 */
#include "game/scripts/arcade/ui/DevConsoleArcade.h"

#include <string>

#include "engine/core/Log.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"

ENGINE_REGISTER_CLASS(DevConsoleArcade)

namespace {
// mainMoney is left out, so GetResurse and DropAllResurse don't touch it; DevPreset handles it by
// itself.
constexpr ResursTypeEnum kFive[] = {ResursTypeEnum::wood, ResursTypeEnum::rock, ResursTypeEnum::woodBoard,
                                    ResursTypeEnum::arcadeMoney, ResursTypeEnum::MoneyCoin};

const char* TypeName(engine::LogType t) {
    switch (t) {
        case engine::LogType::Error:
            return "Error";
        case engine::LogType::Assert:
            return "Assert";
        case engine::LogType::Warning:
            return "Warning";
        case engine::LogType::Log:
            return "Log";
        case engine::LogType::Exception:
            return "Exception";
    }
    // Reached only by a value outside the listed enumerators, which then prints as a plain log
    // entry.
    return "Log";
}
}  // namespace

void DevConsoleArcade::Awake() {
    // Looked up once. If it is null here, the three resource commands return without doing
    // anything.
    _gc = ArcadeGameController::Instance;
    // Owner-tracked, so a console gone with its scene is never called.
    engine::Log::messageReceived().Add(this, &DevConsoleArcade::Echo);
}

void DevConsoleArcade::Echo(const std::string& message, const std::string& stack, engine::LogType type) {
    // The engine does not hand a line written here back to us; the flag keeps that true regardless.
    if (_echoing) {
        return;
    }
    // Must be raised before the write: if that line did come back, the nested call would return at
    // once instead of echoing itself without end.
    _echoing = true;
    engine::Log::Info(message + " " + TypeName(type) + " " + stack);
    _echoing = false;
}

void DevConsoleArcade::OnDestroy() { engine::Log::messageReceived().RemoveAll(this); }

void DevConsoleArcade::GetResurse() {
    if (!_gc) {
        return;
    }
    for (auto kind : kFive) {
        _gc->SetResurse(kind, 100, true);
    }
}

void DevConsoleArcade::DropAllResurse() {
    if (!_gc) {
        return;
    }
    for (auto kind : kFive) {
        _gc->SpendResurse(kind, 10000, true, false);
    }
}

void DevConsoleArcade::ContractPlus1() {
    // Read at the time of the call, so a quest controller created after this console still works,
    // and without one the command does nothing.
    if (QuestController::Instance) {
        QuestController::Instance->TrySetValue(QuestData::QuestTypeEnum::COMPLITING_CONTRACT, "", 1,
                                               ResursTypeEnum::none);
    }
}

void DevConsoleArcade::ComplitedQuest() {
    if (QuestController::Instance) {
        QuestController::Instance->DebugComplitedQuest();
    }
}

void DevConsoleArcade::DevPreset() {
    if (!_gc) {
        return;
    }
    for (auto kind : kFive) {
        _gc->SpendResurse(kind, 10000, true, false);
    }
    // Spent separately because the loop over kFive doesn't cover it.
    _gc->SpendResurse(ResursTypeEnum::mainMoney, 10000, true, false);
    // The grants must follow the spending, or the large spend would eat into them. Only
    // arcadeMoney, MoneyCoin and mainMoney are granted again, with 8, 3 and 15; wood, rock and
    // woodBoard get nothing back.
    _gc->SetResurse(ResursTypeEnum::arcadeMoney, 8, true);
    _gc->SetResurse(ResursTypeEnum::MoneyCoin, 3, true);
    _gc->SetResurse(ResursTypeEnum::mainMoney, 15, true);
}

// These names are how the commands are found from outside the code, so renaming a string breaks
// whatever is bound to it.
void DevConsoleArcade::Bind(engine::ClassInfo<DevConsoleArcade>& c) {
    c.Method("GetResurse", &DevConsoleArcade::GetResurse);
    c.Method("DropAllResurse", &DevConsoleArcade::DropAllResurse);
    c.Method("ContractPlus1", &DevConsoleArcade::ContractPlus1);
    c.Method("ComplitedQuest", &DevConsoleArcade::ComplitedQuest);
    c.Method("DevPreset", &DevConsoleArcade::DevPreset);
}
