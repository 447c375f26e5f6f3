#pragma once
#include <span>
#include <string_view>

class GameController;
class Save;

/// The one table of the level controller's copies of `Save` members. During a level the copies
/// are the truth (code changes `Money()` and calls `saveGame`); both directions walk this table,
/// so a copy cannot be written back and forgotten on the way in, or the reverse.
///
/// A member added to `Save` goes either into the table (SaveMirror.cpp) or onto the record-only
/// list beside it; a test fails for a member on neither.
class SaveMirror {
public:
    /// One mirrored member: the record's member and the controller's copy of it.
    struct Entry {
        std::string_view name;                                   ///< The `Save` member's name in the file.
        void (*toSave)(const GameController& gc, Save& save);    ///< record member := copy.
        void (*fromSave)(const Save& save, GameController& gc);  ///< copy := record member.
        const void* (*inSave)(const Save& save);                 ///< Address of the record's member.
        const void* (*inController)(const GameController& gc);   ///< Address of the controller's copy.
    };

    /// Every mirrored member, in the order the level controller's load and save name them.
    static std::span<const Entry> Entries();

    /// `Save` members the controller keeps no copy of: whoever changes one changes it in the record
    /// (`GetSave()`), and it reaches the file at the next `saveGame`.
    static std::span<const std::string_view> RecordOnly();

    /// Writes every copy into `save` (the first step of `saveGame`).
    static void ToSave(const GameController& gc, Save& save);

    /// Takes every copy from `save`. The load's repairs of record members run before it, those of
    /// the controller's own copies after it, so each copy sees its member's repaired value.
    static void FromSave(const Save& save, GameController& gc);
};
