/*
 * Chooses the passphrase for the payload cipher, runs the cipher and makes decrypted text valid
 * UTF-8. The overloads without a passphrase ask password() on each call, so a change applies from
 * the next call on. One mutex guards both the override and the passphrases cached from files.
 */
#include "core/CryptManager.h"

#include <map>
#include <mutex>

#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Settings.h"

namespace {

std::mutex& OverrideMutex() {
    static std::mutex m;
    return m;
}

std::string& Override() {
    static std::string value;
    return value;
}

// Passphrases read from files, by path: the file is read once.
std::map<std::string, std::string>& FilePassphrases() {
    static std::map<std::string, std::string> files;
    return files;
}

const bool kReset = engine::OnProcessReset([] {
    // SetPassword locks the mutex itself, so it must run before the lock below; std::mutex is not
    // recursive.
    CryptManager::SetPassword("");
    std::lock_guard lock(OverrideMutex());
    FilePassphrases().clear();
});

}  // namespace

std::string CryptManager::password() {
    const engine::Settings& settings = engine::Settings::Global();
    {
        // Held across the file read as well, so threads asking together do not read it twice. The
        // results are copied out before the lock is released.
        std::lock_guard lock(OverrideMutex());
        if (!Override().empty()) return Override();
        const std::string file = settings.GetString(kPasswordFileSetting, "");
        if (!file.empty()) {
            auto known = FilePassphrases().find(file);
            if (known != FilePassphrases().end()) return known->second;
            auto read = protocol::ReadPassphraseFile(file);
            // Only a successful read is cached, so a failed one is tried again on the next call. A
            // cached passphrase stays until the process reset, even if the file changes.
            if (read) return FilePassphrases()[file] = read.Value();
            engine::Log::ErrorOnce("CryptManager.passwordFile", "CryptManager.password: " + read.Error());
        }
    }
    return settings.GetString(kPasswordSetting, kDefaultPassword);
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
    return protocol::PayloadCipher(passphrase).Encrypt(plainText);
}

platform::Result<std::string> CryptManager::DecryptString(std::string_view cipherText,
                                                          std::string_view passphrase) {
    auto plain = protocol::PayloadCipher(passphrase).Decrypt(cipherText);
    if (!plain) return plain;
    // Sanitizing happens only on this side, so bytes that are not UTF-8 do not survive a round
    // trip unchanged.
    return SanitizeUtf8(plain.Value());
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
        // A length of 0 marks a byte that cannot start a sequence. The bounds test keeps the loop
        // from reading past the end.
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
            // Moves on one byte only, so each bad byte gets its own replacement: E2 82 41 gives
            // two, then 'A'.
            ++i;
        }
    }
    return out;
}
