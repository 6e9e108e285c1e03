// Ciphers and digests the game and its web service share: AES-256-CBC with PKCS#7 padding, SHA-256, MD5,
// Base64 (no line breaks) and hex. Built on OpenSSL's EVP interface. Decoding and decryption of outside
// input return an error result instead of garbage.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace platform {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

class Crypto {
  public:
    static constexpr size_t kAesKeySize = 32;
    static constexpr size_t kAesIvSize = 16;

    [[nodiscard]] static ByteView AsBytes(std::string_view text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }
    [[nodiscard]] static std::string ToText(ByteView bytes) {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

    // A key of the wrong size is an error. Padding failures on decrypt are errors (a wrong key still
    // passes the padding check about once in 256 tries: check what the plain text should look like).
    [[nodiscard]] static Result<Bytes> AesEncrypt(ByteView plain, ByteView key, ByteView iv);
    [[nodiscard]] static Result<Bytes> AesDecrypt(ByteView cipher, ByteView key, ByteView iv);

    [[nodiscard]] static Bytes Sha256(ByteView data);
    [[nodiscard]] static Bytes Sha256(std::string_view text) { return Sha256(AsBytes(text)); }
    [[nodiscard]] static Bytes Md5(ByteView data);
    [[nodiscard]] static Bytes Md5(std::string_view text) { return Md5(AsBytes(text)); }

    [[nodiscard]] static std::string Base64Encode(ByteView data);
    [[nodiscard]] static std::string Base64Encode(std::string_view text) {
        return Base64Encode(AsBytes(text));
    }
    // Surrounding whitespace is ignored; anything else outside the Base64 alphabet, a length that is not a
    // multiple of 4 or misplaced padding is an error.
    [[nodiscard]] static Result<Bytes> Base64Decode(std::string_view text);

    // Lower-case hex.
    [[nodiscard]] static std::string Hex(ByteView data);
};

}  // namespace platform
