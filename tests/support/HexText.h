// Bytes as spaced upper-case hexadecimal pairs ("02 00 00 00"), for tests of byte layouts. Header-only.
#pragma once

#include <string>

namespace testing_support {

inline std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace testing_support
