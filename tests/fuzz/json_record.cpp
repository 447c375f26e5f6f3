// libFuzzer target for the plain-record JSON reader, loose (the game's deep copy and data files)
// and strict (the save inspector): any text gives a record or an error, never a crash, and an
// accepted record writes JSON that reads back to the same JSON. Seeds: tests/fuzz/corpus/json_record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/JsonUtility.h"
#include "game/foundation/Save.h"

namespace {

void RoundTrip(std::string_view text, engine::io::JsonOptions options) {
    using engine::io::JsonUtility;
    const auto first = JsonUtility::FromJson<Save>(text, options);
    if (!first) return;
    const std::string written = JsonUtility::ToJson(*first, options);
    const auto again = JsonUtility::FromJson<Save>(written, options);
    // Compared as text: a NaN read from the input is never equal to itself.
    if (!again || JsonUtility::ToJson(*again, options) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip(text, {});
    RoundTrip(text, {.allMembers = true, .strict = true});
    (void)engine::io::ParseJson(text, /*uniqueKeys=*/true);
    return 0;
}
