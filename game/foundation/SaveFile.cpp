#include "game/foundation/SaveFile.h"

Save SaveFile::Load() {
    if (auto save = TryLoad()) return std::move(*save);
    return Save{};
}

std::optional<Save> SaveFile::TryLoad() {
    return engine::io::nrbf::ReadRecordFile<Save>(FileName, ReadOptions()).record;
}

engine::io::IoResult SaveFile::Write(const Save& save) {
    return engine::io::nrbf::WriteRecordFile(FileName, save, WriteOptions());
}
