/*
 * Enciphers payload texts and carries them as Base64: Encrypt enciphers and then encodes, Decrypt
 * decodes, checks the length and deciphers. Both use the key_ that the constructor hashes from the
 * passphrase.
 */
#include "protocol/PayloadCipher.h"

#include <array>
#include <fstream>

namespace protocol {

namespace {
const std::array<std::uint8_t, platform::Crypto::kAesIvSize> kZeroIv{};
}

platform::Result<std::string> ReadPassphraseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return platform::Fail("cannot read the passphrase file '" + path + "'");
    std::string line;
    std::getline(in, line);
    // The file is opened in binary, so a line ended by CRLF still carries its '\r' here; left in,
    // it would change the key.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) return platform::Fail("the passphrase file '" + path + "' holds no passphrase");
    return line;
}

// The hash is 32 bytes whatever the passphrase's length, the key size AES-256 needs.
PayloadCipher::PayloadCipher(std::string_view passphrase) : key_(platform::Crypto::Sha256(passphrase)) {}

std::string PayloadCipher::Encrypt(std::string_view plain) const {
    auto cipher = platform::Crypto::AesEncrypt(platform::Crypto::AsBytes(plain), key_, kZeroIv);
    // Encryption only fails on a key or IV of the wrong size, which cannot happen here.
    if (!cipher) return {};
    return platform::Crypto::Base64Encode(cipher.Value());
}

platform::Result<std::string> PayloadCipher::Decrypt(std::string_view cipher) const {
    auto raw = platform::Crypto::Base64Decode(cipher);
    if (!raw) return platform::Fail(raw.Error());
    // Empty input is refused too: padding makes even an empty plain text one full block of 16
    // bytes.
    if (raw.Value().empty() || raw.Value().size() % platform::Crypto::kAesIvSize != 0)
        return platform::Fail("cipher text is not a whole number of blocks");
    auto plain = platform::Crypto::AesDecrypt(raw.Value(), key_, kZeroIv);
    if (!plain) return platform::Fail(plain.Error());
    return platform::Crypto::ToText(plain.Value());
}

}  // namespace protocol
