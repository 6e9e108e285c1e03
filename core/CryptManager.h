// The game's side of the payload cipher shared with its web service (protocol/PayloadCipher.h): request
// payloads, answers and the device's cached copies, with the passphrase taken from the settings.
#pragma once

#include <string>
#include <string_view>

#include "platform/Result.h"
#include "protocol/PayloadCipher.h"

class CryptManager {
  public:
    CryptManager() = delete;

    // The passphrase is the setting "cryptPassword" (11 letters and digits), or the first line of the file
    // the setting "cryptPasswordFile" names; the service is configured with the same value. It is never
    // logged.
    static constexpr const char* kPasswordSetting = protocol::kPassphraseSetting;
    static constexpr const char* kPasswordFileSetting = protocol::kPassphraseFileSetting;
    static constexpr const char* kDefaultPassword = protocol::kDefaultPassphrase;

    // The passphrase in use: an override set by SetPassword, else the file setting, else the setting, else
    // the default. A file that cannot be read is logged as an error and the setting is used instead.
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
