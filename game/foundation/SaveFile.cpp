#include "game/foundation/SaveFile.h"

#include "game/foundation/setting/StaticSetting.h"

Save SaveFile::Load() {
    if (auto save = TryLoad()) return std::move(*save);
    return Save{};
}

std::optional<Save> SaveFile::TryLoad() {
    return engine::io::nrbf::ReadRecordFile<Save>(StaticSetting::GameFileName, ReadOptions()).record;
}

engine::Result<void> SaveFile::Write(const Save& save) {
    return engine::io::nrbf::WriteRecordFile(StaticSetting::GameFileName, save, WriteOptions());
}

std::string SaveFile::DamagedFileName() { return StaticSetting::GameFileName + ".bad"; }

bool SaveFile::Exists() { return engine::io::Storage::Exists(StaticSetting::GameFileName); }
