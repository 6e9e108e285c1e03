/*
 * Wraps OpenSSL's EVP calls for AES, digests and Base64, and writes hex by hand. Both AES
 * directions run through AesRun and both digests through Digest. AES and Base64 decoding check
 * sizes and alphabet before OpenSSL is called, so wrong input ends in a described error result. A
 * failed digest shows as an empty vector instead.
 */
#include "platform/Crypto.h"

#include <openssl/evp.h>

#include <memory>

namespace platform {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs the whole input in one go: the update call handles the blocks, the final call adds or
// checks the padding. The unique_ptr frees the context on every return path.
Result<Bytes> AesRun(ByteView input, ByteView key, ByteView iv, bool encrypt) {
    if (key.size() != Crypto::kAesKeySize) return Fail("AES key must be 32 bytes");
    if (iv.size() != Crypto::kAesIvSize) return Fail("AES IV must be 16 bytes");
    if (!encrypt && (input.empty() || input.size() % 16 != 0)) {
        return Fail("AES cipher text length is not a multiple of 16");
    }
    // EVP_CipherUpdate takes the length as an int; the 32 spare bytes keep input plus padding
    // within an int as well, so written + tail cannot overflow.
    if (input.size() > static_cast<size_t>(INT32_MAX) - 32) return Fail("AES input too large");
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                  encrypt ? 1 : 0) != 1) {
        return Fail("AES initialisation failed");
    }
    // Encrypting adds 1 to 16 bytes of padding: 16 bytes of plain text give 32, and empty plain
    // text gives 16, all from the final call.
    Bytes out(input.size() + 16);
    int written = 0;
    if (!input.empty() && EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(),
                                           static_cast<int>(input.size())) != 1) {
        return Fail(encrypt ? "AES encryption failed" : "AES decryption failed");
    }
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
        return Fail(encrypt ? "AES encryption failed"
                            : "AES decryption failed: bad padding (wrong key or data)");
    }
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

Bytes Digest(ByteView data, const EVP_MD* md) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr) != 1) return {};
    out.resize(size);
    return out;
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

Result<Bytes> Crypto::AesEncrypt(ByteView plain, ByteView key, ByteView iv) {
    return AesRun(plain, key, iv, true);
}

Result<Bytes> Crypto::AesDecrypt(ByteView cipher, ByteView key, ByteView iv) {
    return AesRun(cipher, key, iv, false);
}

Bytes Crypto::Sha256(ByteView data) {
    return Digest(data, EVP_sha256());
}

Bytes Crypto::Md5(ByteView data) {
    return Digest(data, EVP_md5());
}

std::string Crypto::Base64Encode(ByteView data) {
    if (data.empty()) return {};
    // Four characters for each started group of 3 bytes, plus one for the zero that
    // EVP_EncodeBlock writes at the end: 5 bytes need 4 * 2 + 1 = 9, and n is 8.
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                            static_cast<int>(data.size()));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

Result<Bytes> Crypto::Base64Decode(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return Bytes{};
    if (text.size() % 4 != 0) return Fail("Base64 length is not a multiple of 4");
    size_t pad = 0;
    // At least 4 characters are left here, so size() - 2 stays in range.
    if (text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
    // '=' is not in the alphabet, so padding anywhere but in the last one or two places is refused
    // here.
    for (size_t i = 0; i < text.size() - pad; ++i) {
        if (!IsBase64Char(text[i]))
            return Fail("Base64 text has an invalid character at " + std::to_string(i));
    }
    if (text.size() > static_cast<size_t>(INT32_MAX)) return Fail("Base64 text too large");
    Bytes out(text.size() / 4 * 3 + 1);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    // For "QQ==" n is 3 and pad is 2, which leaves one byte.
    if (n < 0 || static_cast<size_t>(n) < pad) return Fail("Base64 text is malformed");
    // DecodeBlock counts the padding as output bytes.
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

std::string Crypto::Hex(ByteView data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (std::uint8_t b : data) {
        // High half first: 0x2f becomes 2f.
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0xf]);
    }
    return out;
}

}  // namespace platform
