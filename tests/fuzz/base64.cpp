// libFuzzer target for Base64: decoding any text gives bytes or an error, never a crash; decoded
// bytes encode to a text that decodes to them again, and any bytes survive encode then decode.
// Seeds: tests/fuzz/corpus/base64.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/io/Crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::io::Base64;
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto decoded = Base64::Decode({reinterpret_cast<const char*>(data), size})) {
        const auto again = Base64::Decode(Base64::Encode(*decoded));
        if (!again || *again != *decoded) __builtin_trap();
    }
    const auto back = Base64::Decode(Base64::Encode(bytes));
    if (!back || !std::equal(back->begin(), back->end(), bytes.begin(), bytes.end())) __builtin_trap();
    return 0;
}
