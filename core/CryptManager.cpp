#include "core/CryptManager.h"

#include <array>
#include <mutex>

#include "engine/ProcessReset.h"
#include "engine/Settings.h"
#include "platform/Crypto.h"

namespace {

std::mutex& OverrideMutex() {
    static std::mutex m;
    return m;
}

std::string& Override() {
    static std::string value;
    return value;
}

const bool kReset = engine::OnProcessReset([] { CryptManager::SetPassword(""); });

const std::array<std::uint8_t, platform::Crypto::kAesIvSize> kZeroIv{};

}  // namespace

std::string CryptManager::password() {
    {
        std::lock_guard lock(OverrideMutex());
        if (!Override().empty()) return Override();
    }
    return engine::Settings::Global().GetString(kPasswordSetting, kDefaultPassword);
}

void CryptManager::SetPassword(std::string passphrase) {
    std::lock_guard lock(OverrideMutex());
    Override() = std::move(passphrase);
}

std::string CryptManager::EncryptString(std::string_view plainText) {
    return EncryptString(plainText, password());
}

platform::Result<std::string> CryptManager::DecryptString(std::string_view cipherText) {
    return DecryptString(cipherText, password());
}

std::string CryptManager::EncryptString(std::string_view plainText, std::string_view passphrase) {
    platform::Bytes key = platform::Crypto::Sha256(passphrase);
    auto cipher = platform::Crypto::AesEncrypt(platform::Crypto::AsBytes(plainText), key, kZeroIv);
    // Encryption only fails on a key or IV of the wrong size, which cannot happen here.
    if (!cipher) return {};
    return platform::Crypto::Base64Encode(cipher.Value());
}

platform::Result<std::string> CryptManager::DecryptString(std::string_view cipherText,
                                                          std::string_view passphrase) {
    auto raw = platform::Crypto::Base64Decode(cipherText);
    if (!raw) return platform::Fail(raw.Error());
    if (raw.Value().empty() || raw.Value().size() % platform::Crypto::kAesIvSize != 0)
        return platform::Fail("cipher text is not a whole number of blocks");
    platform::Bytes key = platform::Crypto::Sha256(passphrase);
    auto plain = platform::Crypto::AesDecrypt(raw.Value(), key, kZeroIv);
    if (!plain) return platform::Fail(plain.Error());
    return SanitizeUtf8(platform::Crypto::ToText(plain.Value()));
}

std::string CryptManager::SanitizeUtf8(std::string_view bytes) {
    static constexpr const char* kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    const size_t n = bytes.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(bytes[i]);
        size_t len = 0;
        unsigned minCode = 0;
        unsigned code = 0;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2, minCode = 0x80, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3, minCode = 0x800, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4, minCode = 0x10000, code = c & 0x07;
        }
        bool valid = len > 0 && i + len <= n;
        for (size_t k = 1; valid && k < len; ++k) {
            auto cc = static_cast<unsigned char>(bytes[i + k]);
            if ((cc & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (cc & 0x3F);
        }
        if (valid && (code < minCode || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) valid = false;
        if (valid) {
            out.append(bytes.substr(i, len));
            i += len;
        } else {
            out += kReplacement;
            ++i;
        }
    }
    return out;
}
