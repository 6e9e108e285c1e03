// The payload cipher shared with the game's web service: request payloads, answers and the device's
// cached copies are UTF-8 JSON texts enciphered with AES-256-CBC (key = SHA-256 of the passphrase, zero
// IV, PKCS#7 padding) and carried as Base64 text. The format gives no integrity: callers treat the JSON
// parse of the plain text as the real check.
#pragma once

#include <string>
#include <string_view>

#include "platform/Result.h"

class CryptManager {
  public:
    CryptManager() = delete;

    // The passphrase is the setting "cryptPassword" (11 letters and digits); the service is configured
    // with the same value. It is never logged.
    static constexpr const char* kPasswordSetting = "cryptPassword";
    static constexpr const char* kDefaultPassword = "Kv3nPitch7Q";

    // The passphrase in use: an override set by SetPassword, else the setting, else the default.
    [[nodiscard]] static std::string password();
    // An empty text goes back to the setting.
    static void SetPassword(std::string passphrase);

    [[nodiscard]] static std::string EncryptString(std::string_view plainText);
    // Fails on text that is not Base64, a length that is not a whole number of blocks or bad padding.
    // The plain bytes are read as UTF-8; invalid sequences become U+FFFD.
    [[nodiscard]] static platform::Result<std::string> DecryptString(std::string_view cipherText);

    [[nodiscard]] static std::string EncryptString(std::string_view plainText, std::string_view passphrase);
    [[nodiscard]] static platform::Result<std::string> DecryptString(std::string_view cipherText,
                                                                     std::string_view passphrase);

    // Replaces every invalid UTF-8 sequence with U+FFFD; valid text is returned unchanged.
    [[nodiscard]] static std::string SanitizeUtf8(std::string_view bytes);
};
