/*
 * Turns values into bytes and back by shifting them one byte at a time, so the layout does not
 * depend on the machine's own byte order. The writer appends to one string. Reads get their bytes
 * through Take, which checks the length, moves the position and sets the failed flag that makes
 * later reads fail too. No type marks are stored, so reads must follow the order and types of the
 * writes.
 */
#include "protocol/WireFormat.h"

#include <cstring>

namespace protocol {

namespace {

template <class U>
void PutLittleEndian(std::string& out, U value) {
    for (size_t i = 0; i < sizeof(U); ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

template <class U>
U GetLittleEndian(const char* bytes) {
    U value = 0;
    // The step through unsigned char keeps a byte of 0x80 or more from being sign-extended over
    // the higher bytes.
    for (size_t i = 0; i < sizeof(U); ++i)
        value |= static_cast<U>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return value;
}

}  // namespace

void ByteWriter::Int16(int16_t value) {
    PutLittleEndian(out_, static_cast<uint16_t>(value));
}
void ByteWriter::Int32(int32_t value) {
    PutLittleEndian(out_, static_cast<uint32_t>(value));
}
void ByteWriter::UInt32(uint32_t value) {
    PutLittleEndian(out_, value);
}
void ByteWriter::Int64(int64_t value) {
    PutLittleEndian(out_, static_cast<uint64_t>(value));
}

void ByteWriter::Float(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    PutLittleEndian(out_, bits);
}

void ByteWriter::VarUInt(uint64_t value) {
    // For 300 the low group 0x2c goes out as 0xac, then 300 >> 7 = 2 goes out as 0x02. Zero skips
    // the loop and still takes one byte.
    while (value >= 0x80) {
        out_.push_back(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    out_.push_back(static_cast<char>(value));
}

void ByteWriter::String(std::string_view text) {
    VarUInt(text.size());
    out_.append(text);
}

bool ByteReader::Take(size_t count, const char*& out) {
    // The subtraction cannot wrap because pos_ never passes the size, whereas pos_ + count could
    // overflow for a huge count.
    if (failed_ || data_.size() - pos_ < count) {
        failed_ = true;
        return false;
    }
    out = data_.data() + pos_;
    pos_ += count;
    return true;
}

bool ByteReader::UInt8(uint8_t& out) {
    const char* p = nullptr;
    if (!Take(1, p)) return false;
    out = static_cast<uint8_t>(*p);
    return true;
}

bool ByteReader::Bool(bool& out) {
    uint8_t b = 0;
    if (!UInt8(b)) return false;
    if (b > 1) {
        failed_ = true;
        return false;
    }
    out = b == 1;
    return true;
}

bool ByteReader::Int16(int16_t& out) {
    const char* p = nullptr;
    if (!Take(2, p)) return false;
    out = static_cast<int16_t>(GetLittleEndian<uint16_t>(p));
    return true;
}

bool ByteReader::Int32(int32_t& out) {
    const char* p = nullptr;
    if (!Take(4, p)) return false;
    out = static_cast<int32_t>(GetLittleEndian<uint32_t>(p));
    return true;
}

bool ByteReader::UInt32(uint32_t& out) {
    const char* p = nullptr;
    if (!Take(4, p)) return false;
    out = GetLittleEndian<uint32_t>(p);
    return true;
}

bool ByteReader::Int64(int64_t& out) {
    const char* p = nullptr;
    if (!Take(8, p)) return false;
    out = static_cast<int64_t>(GetLittleEndian<uint64_t>(p));
    return true;
}

bool ByteReader::Float(float& out) {
    const char* p = nullptr;
    if (!Take(4, p)) return false;
    const uint32_t bits = GetLittleEndian<uint32_t>(p);
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

bool ByteReader::VarUInt(uint64_t& out) {
    out = 0;
    // Shifts 0 to 63 give ten rounds; a tenth byte with its top bit still set ends the loop and
    // fails.
    for (int shift = 0; shift < 70; shift += 7) {
        uint8_t b = 0;
        if (!UInt8(b)) return false;
        const uint64_t group = b & 0x7f;
        // The tenth byte may only carry the top bit of a 64-bit value.
        if (shift == 63 && group > 1) break;
        out |= group << shift;
        if ((b & 0x80) == 0) return true;
    }
    failed_ = true;
    return false;
}

bool ByteReader::String(std::string& out) {
    uint64_t length = 0;
    if (!VarUInt(length)) return false;
    // Compared in 64 bits before the cast, so a huge length cannot shrink to a small one where
    // size_t has 32 bits.
    if (length > remaining()) {
        failed_ = true;
        return false;
    }
    const char* p = nullptr;
    if (!Take(static_cast<size_t>(length), p)) return false;
    out.assign(p, static_cast<size_t>(length));
    return true;
}

}  // namespace protocol
