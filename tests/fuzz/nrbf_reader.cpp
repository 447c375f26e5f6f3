// libFuzzer target for the binary formatter reader: any input must give a record or an error,
// never a crash, a hang or an unbounded allocation. Seeds: tests/data/nrbf/*.bin.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/io/nrbf/Nrbf.h"
#include "game/foundation/Save.h"
#include "tests/engine/io/nrbf/NrbfProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    // The save, and the probe that has the member kinds the save lacks.
    if (auto save = engine::io::nrbf::Read<Save>(bytes)) {
        // Whatever was accepted must write and read back the same. Compared as bytes: a NaN
        // float read from the file is never equal to itself.
        const auto written = engine::io::nrbf::Write(*save.record);
        const auto again = engine::io::nrbf::Read<Save>(written);
        if (!again || engine::io::nrbf::Write(*again.record) != written) __builtin_trap();
    }
    (void)engine::io::nrbf::Read<NrbfProbe>(bytes);
    return 0;
}
