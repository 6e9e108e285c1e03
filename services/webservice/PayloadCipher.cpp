#include "services/webservice/PayloadCipher.h"

#include <array>

namespace webservice {

namespace {
const std::array<std::uint8_t, platform::Crypto::kAesIvSize> kZeroIv{};
}

PayloadCipher::PayloadCipher(std::string_view passphrase) : key_(platform::Crypto::Sha256(passphrase)) {}

std::string PayloadCipher::Encrypt(std::string_view plain) const {
    auto cipher = platform::Crypto::AesEncrypt(platform::Crypto::AsBytes(plain), key_, kZeroIv);
    if (!cipher) return {};
    return platform::Crypto::Base64Encode(cipher.Value());
}

platform::Result<std::string> PayloadCipher::Decrypt(std::string_view cipher) const {
    auto raw = platform::Crypto::Base64Decode(cipher);
    if (!raw) return platform::Fail(raw.Error());
    if (raw.Value().empty() || raw.Value().size() % platform::Crypto::kAesIvSize != 0)
        return platform::Fail("cipher text is not a whole number of blocks");
    auto plain = platform::Crypto::AesDecrypt(raw.Value(), key_, kZeroIv);
    if (!plain) return platform::Fail(plain.Error());
    return platform::Crypto::ToText(plain.Value());
}

}  // namespace webservice
