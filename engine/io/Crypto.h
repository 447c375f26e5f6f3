#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Result.h"

namespace engine::io {

using Bytes = std::vector<std::uint8_t>;

/// AES in CBC mode with PKCS7 padding. The key size picks AES-128, -192 or -256 (16, 24 or 32
/// bytes); the IV is 16 bytes.
class Aes {
public:
    /// Fails on a bad key or IV size (ErrorCode::InvalidArgument).
    static Result<Bytes> EncryptCbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                    std::span<const std::uint8_t> plain);
    /// Fails on a bad key or IV size (ErrorCode::InvalidArgument), and on a cipher text that is
    /// not whole blocks or has bad padding (ErrorCode::Damaged).
    /// A wrong key shows only as bad padding, so about 1 in 256 wrong keys decrypt to garbage:
    /// callers check what they decrypted (the league file parses it as JSON).
    static Result<Bytes> DecryptCbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                    std::span<const std::uint8_t> cipher);
};

/// Base64 with the standard alphabet and "=" padding, on one line.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view text);
    /// Skips blanks, tabs and line breaks (as other readers of these files do) and fails on any
    /// other character outside the alphabet, on misplaced padding and on a length that is not
    /// whole groups of four (ErrorCode::Damaged).
    static Result<Bytes> Decode(std::string_view text);
};

/// The bytes of a text, and a text of bytes (both as UTF-8, unchanged).
Bytes ToBytes(std::string_view text);
std::string ToText(std::span<const std::uint8_t> bytes);

}  // namespace engine::io
