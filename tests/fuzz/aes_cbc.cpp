// libFuzzer target for AES-CBC decryption: the first byte picks the key size (and a bad one),
// the rest is the cipher text; any input gives plain bytes or an error, never a crash, and what
// decrypts encrypts back to the same cipher text. Seeds: tests/fuzz/corpus/aes_cbc.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/io/Crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::io::Aes;
    if (size == 0) return 0;
    static constexpr std::size_t kKeySizes[] = {16, 24, 32, 15};
    const std::vector<std::uint8_t> key(kKeySizes[data[0] % 4], 0x2b);
    const std::vector<std::uint8_t> iv(16, 0x01);
    const std::span<const std::uint8_t> cipher(data + 1, size - 1);
    if (const auto plain = Aes::DecryptCbc(key, iv, cipher)) {
        const auto again = Aes::EncryptCbc(key, iv, *plain);
        if (!again || !std::equal(again->begin(), again->end(), cipher.begin(), cipher.end())) __builtin_trap();
    }
    return 0;
}
