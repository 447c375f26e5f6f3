// libFuzzer target for the preferences file's reader: any text gives values (and warnings about
// bad entries) or an error, never a crash, and what it keeps writes a file that reads back the
// same with nothing dropped. Seeds: tests/fuzz/corpus/prefs_text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/PrefsText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::io::detail;
    const PrefsText parsed = ParsePrefsText({reinterpret_cast<const char*>(data), size});
    if (!parsed.error.empty()) return 0;
    const std::string written = WritePrefsText(parsed.values);
    const PrefsText again = ParsePrefsText(written);
    if (!again.error.empty() || !again.badEntries.empty() || WritePrefsText(again.values) != written) __builtin_trap();
    return 0;
}
