// The payload cipher the game and its web service share: request payloads, answers and the device's cached
// copies are UTF-8 JSON texts enciphered with AES-256-CBC (key = SHA-256 of the passphrase, zero IV,
// PKCS#7 padding) and carried as standard Base64 text without line breaks. The format gives no integrity
// and anyone holding the passphrase reads and forges every payload: callers treat the JSON parse of the
// plain text as the real check, and nothing relies on the cipher for protection.
#pragma once

#include <string>
#include <string_view>

#include "platform/Crypto.h"
#include "platform/Result.h"

namespace protocol {

// The setting holding the passphrase (11 letters and digits), read by the game and by the service alike;
// never logged.
inline constexpr const char* kPassphraseSetting = "cryptPassword";
// The setting naming a file that holds the passphrase, so it needs no command line (which the process
// list shows); when set it wins over kPassphraseSetting.
inline constexpr const char* kPassphraseFileSetting = "cryptPasswordFile";
inline constexpr const char* kDefaultPassphrase = "Kv3nPitch7Q";

// The passphrase in a file: its first line, without the line break. An unreadable file or an empty first
// line is an error.
[[nodiscard]] platform::Result<std::string> ReadPassphraseFile(const std::string& path);

class PayloadCipher {
  public:
    // The key is derived once.
    explicit PayloadCipher(std::string_view passphrase);

    [[nodiscard]] std::string Encrypt(std::string_view plain) const;
    // The plain bytes as they are. Fails on text that is not Base64, a length that is not a whole number of
    // blocks, or bad padding (a wrong key still passes the padding check about once in 256 tries).
    [[nodiscard]] platform::Result<std::string> Decrypt(std::string_view cipher) const;

  private:
    platform::Bytes key_;
};

}  // namespace protocol
