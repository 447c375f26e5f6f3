/*
 * Encrypts and decrypts byte buffers with AES-CBC through OpenSSL and converts between bytes and
 * Base64 text. Both AES directions go through one helper, which checks the sizes, runs a single
 * OpenSSL context from start to end and trims the output to the bytes really written. Base64
 * encoding and decoding share one alphabet string, from which the reverse table is built at
 * compile time. Nothing is kept between calls, and failures come back as a Result with an error
 * code.
 */
#include "engine/io/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <climits>
#include <memory>

namespace engine::io {
namespace {

// Returns null for any other key size, which RunCipher turns into an InvalidArgument error.
const EVP_CIPHER* CipherFor(std::size_t keySize) {
    switch (keySize) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

// Lets unique_ptr free the context on each return path of RunCipher.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

Result<Bytes> RunCipher(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                        std::span<const std::uint8_t> input) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (!cipher)
        return Fail(ErrorCode::InvalidArgument,
                    "AES key must be 16, 24 or 32 bytes, not " + std::to_string(key.size()));
    if (iv.size() != 16)
        return Fail(ErrorCode::InvalidArgument, "AES IV must be 16 bytes, not " + std::to_string(iv.size()));
    // OpenSSL takes lengths as int, so the input must fit one with room left for the extra padding
    // block.
    if (input.size() > static_cast<std::size_t>(INT_MAX - 32)) return Fail(ErrorCode::TooLarge, "AES input too large");
    // Padding adds 1 to 16 bytes, so even an empty plain text encrypts to one block and an empty
    // cipher text can't be valid.
    if (!encrypt && (input.empty() || input.size() % 16 != 0)) {
        return Fail(ErrorCode::Damaged, "AES cipher text is not whole 16-byte blocks");
    }
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        ERR_clear_error();
        return Fail(ErrorCode::Failed, "AES set-up failed");
    }
    // One spare block, since padding can make the output up to 16 bytes longer than the input.
    Bytes out(input.size() + 16);
    int written = 0;
    int tail = 0;
    // Final writes the last block right after Update's bytes and, when decrypting, checks the
    // padding. It is skipped if Update failed.
    const bool ok =
        EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) == 1;
    ERR_clear_error();  // keep OpenSSL's per-thread error queue from growing
    if (!ok)
        return encrypt ? Fail(ErrorCode::Failed, "AES encryption failed")
                       : Fail(ErrorCode::Damaged, "AES decryption failed: bad padding or wrong key");
    // Encrypting 20 bytes gives 16 from Update and 16 from Final, so the 36-byte buffer shrinks to
    // 32. Decrypting those 32 gives 16 and then 4.
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(tail));
    return out;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    // Zero can't mark a bad character, as it is the value of 'A'. '=' stays -1 too, so Decode must
    // handle padding before the lookup.
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

}  // namespace

Result<Bytes> Aes::EncryptCbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                              std::span<const std::uint8_t> plain) {
    return RunCipher(true, key, iv, plain);
}

Result<Bytes> Aes::DecryptCbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                              std::span<const std::uint8_t> cipher) {
    return RunCipher(false, key, iv, cipher);
}

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes make 24 bits, read as four 6-bit indexes: 4D 61 6E gives 19, 22, 5, 46,
        // which is "TWFu".
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += kAlphabet[(n >> 18) & 63];
        text += kAlphabet[(n >> 12) & 63];
        text += kAlphabet[(n >> 6) & 63];
        text += kAlphabet[n & 63];
    }
    // One or two bytes are left over. The missing ones count as zero bits: 4D alone gives "TQ==",
    // and 4D 61 gives "TWE=".
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        const std::uint32_t n = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text += kAlphabet[(n >> 18) & 63];
        text += kAlphabet[(n >> 12) & 63];
        text += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Result<Bytes> Base64::Decode(std::string_view text) {
    // First the significant characters, then the groups of four.
    std::string chars;
    chars.reserve(text.size());
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        chars += c;
    }
    if (chars.size() % 4 != 0) return Fail(ErrorCode::Damaged, "Base64 length is not a multiple of 4");
    std::size_t padding = 0;
    // The length is a multiple of 4 here, so a text that isn't empty has a character before the
    // last.
    if (!chars.empty() && chars.back() == '=') padding = chars[chars.size() - 2] == '=' ? 2 : 1;
    Bytes out;
    out.reserve(chars.size() / 4 * 3);
    for (std::size_t i = 0; i < chars.size(); i += 4) {
        const bool last = i + 4 == chars.size();
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const unsigned char c = static_cast<unsigned char>(chars[i + k]);
            // Only the final one or two places of the last group may hold '='. Anywhere else, as
            // in "TQ==TQ==" or "T===", it reaches the table and fails as a bad character.
            const bool padSlot = last && k >= 4 - padding;
            if (padSlot) {
                n <<= 6;
                continue;
            }
            const int v = kDecode[c];  // NOLINT(bugprone-signed-char-misuse): -1 marks a bad character
            if (v < 0) return Fail(ErrorCode::Damaged, "Base64 has a bad character at group " + std::to_string(i / 4));
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        // "TQ==" builds 4D0000 and has padding 2, so only 4D is written; with padding 1 the second
        // byte is written as well.
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (!last || padding < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (!last || padding < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string ToText(std::span<const std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace engine::io
