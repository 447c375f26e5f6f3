// libFuzzer target for the plain-record JSON reader, loose (the game's deep copy and data files)
// and strict (the save inspector): any text gives a record or an error, never a crash, and an
// accepted record writes JSON that reads back to the same JSON. Seeds: tests/fuzz/corpus/json_record.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/JsonUtility.h"
#include "game/foundation/Save.h"

namespace {

// The JSON of what was read, read again and written: nothing when it does not read.
std::optional<std::string> Again(const std::string& written, engine::io::JsonOptions options) {
    const auto record = engine::io::JsonUtility::FromJson<Save>(written, options);
    if (!record) return std::nullopt;
    return engine::io::JsonUtility::ToJson(*record, options);
}

void RoundTrip(std::string_view text, engine::io::JsonOptions options) {
    const auto first = engine::io::JsonUtility::FromJson<Save>(text, options);
    if (!first) return;
    // Compared as text: a NaN read from the input is never equal to itself. The plain JSON
    // writes a null record as {}, which reads back as a default record: settled one round later.
    std::string written = engine::io::JsonUtility::ToJson(*first, options);
    if (!options.allMembers) {
        const auto settled = Again(written, options);
        if (!settled) __builtin_trap();
        written = *settled;
    }
    const auto again = Again(written, options);
    if (!again || *again != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip(text, {});
    RoundTrip(text, {.allMembers = true, .strict = true});
    (void)engine::io::ParseJson(text, /*uniqueKeys=*/true);  // only that it returns, crash-free, matters
    return 0;
}
