// Byte-level encoding shared by the room service and its clients: little-endian integers and floats,
// one-byte booleans, and strings or byte blocks preceded by their length as a 7-bit varint (low groups
// first, the top bit set on every byte but the last).
//
//   protocol::ByteWriter w;  w.Int32(7); w.String("Ann");
//   protocol::ByteReader r(w.data());  int32_t v; std::string s;  bool ok = r.Int32(v) && r.String(s);
//
// A reader never reads past its end: a short or malformed input makes the read return false and leaves
// the reader failed, so a caller parses everything before it uses anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace protocol {

class ByteWriter {
  public:
    void UInt8(uint8_t value) { out_.push_back(static_cast<char>(value)); }
    void Bool(bool value) { UInt8(value ? 1 : 0); }
    void Int16(int16_t value);
    void Int32(int32_t value);
    void UInt32(uint32_t value);
    void Int64(int64_t value);
    void Float(float value);
    void VarUInt(uint64_t value);
    // Length (varint) then the bytes; used for UTF-8 texts and opaque payloads alike.
    void String(std::string_view text);
    void Raw(std::string_view bytes) { out_.append(bytes); }

    [[nodiscard]] const std::string& data() const { return out_; }
    [[nodiscard]] std::string Take() { return std::move(out_); }

  private:
    std::string out_;
};

class ByteReader {
  public:
    explicit ByteReader(std::string_view data) : data_(data) {}

    bool UInt8(uint8_t& out);
    // Only 0 and 1 are booleans; any other byte fails the read.
    bool Bool(bool& out);
    bool Int16(int16_t& out);
    bool Int32(int32_t& out);
    bool UInt32(uint32_t& out);
    bool Int64(int64_t& out);
    bool Float(float& out);
    // At most 10 bytes; a value that does not fit in 64 bits fails.
    bool VarUInt(uint64_t& out);
    // Fails when the length runs past the end.
    bool String(std::string& out);

    [[nodiscard]] size_t remaining() const { return failed_ ? 0 : data_.size() - pos_; }
    [[nodiscard]] bool AtEnd() const { return !failed_ && pos_ == data_.size(); }
    [[nodiscard]] bool failed() const { return failed_; }

  private:
    bool Take(size_t count, const char*& out);

    std::string_view data_;
    size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace protocol
