#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Storage.h"
#include "engine/io/nrbf/RecordFile.h"
#include "game/foundation/Save.h"

/// The save file StaticSetting::GameFileName ("sniper_relase") in the data folder: the whole `Save` graph in the binary
/// formatter layout, rewritten whole (and atomically) on every write. The arcade's file uses the
/// same assembly name through ReadOptions()/WriteOptions().
class SaveFile {
public:
    /// Where a damaged save is kept for inspection: the file's name + ".bad"; the two before it
    /// end in ".bad.1" and ".bad.2".
    static std::string DamagedFileName();
    /// The assembly our record classes are announced in, in both save files.
    static constexpr std::string_view AssemblyName = engine::io::nrbf::kDefaultAssembly;

    /// The save, or a new record with the constructor defaults when the file is missing, damaged
    /// (moved aside with a warning) or unreadable (left in place with a warning, and not written
    /// over in this run: Write fails). Nothing is written.
    static Save Load();
    /// The save when the file is there and readable; nothing otherwise (as Load).
    static std::optional<Save> TryLoad();
    /// Whether the file exists.
    static bool Exists();
    /// Writes the whole record; on failure (logged, with Storage's error code) the previous file
    /// stays intact.
    static engine::Result<void> Write(const Save& save);

    static engine::io::nrbf::ReadOptions ReadOptions() { return {.assemblyName = AssemblyName}; }
    static engine::io::nrbf::WriteOptions WriteOptions() { return {.assemblyName = AssemblyName}; }
};
