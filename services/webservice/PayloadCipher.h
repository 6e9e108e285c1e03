// The service's side of the payload cipher: AES-256-CBC, key = SHA-256 of the shared passphrase, zero IV,
// PKCS#7 padding, Base64 text. The key is derived once.
#pragma once

#include <string>
#include <string_view>

#include "platform/Crypto.h"
#include "platform/Result.h"

namespace webservice {

class PayloadCipher {
  public:
    explicit PayloadCipher(std::string_view passphrase);

    [[nodiscard]] std::string Encrypt(std::string_view plain) const;
    [[nodiscard]] platform::Result<std::string> Decrypt(std::string_view cipher) const;

  private:
    platform::Bytes key_;
};

}  // namespace webservice
