// Length-prefixed frames on a byte stream: each frame is a 4-byte little-endian length and then that
// many bytes (at least one). The assembler cuts received bytes into frame bodies and refuses, for good,
// a stream whose next header announces an empty frame or one above its limit, as soon as the header
// arrives, so an oversized frame is never buffered.
//
//   platform::FrameAssembler in(64 * 1024);
//   if (!in.Append(bytes, n)) closeConnection();
//   while (auto body = in.Next()) handle(*body);
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class FrameAssembler {
  public:
    static constexpr uint32_t kHeaderBytes = 4;
    static constexpr uint32_t kDefaultMaxFrameBytes = 256 * 1024;

    explicit FrameAssembler(uint32_t maxFrameBytes = kDefaultMaxFrameBytes) : maxFrameBytes_(maxFrameBytes) {}

    // False (and failed for good) once a header announces an empty frame or one above the limit.
    bool Append(const char* data, size_t size);
    // The next complete body, oldest first.
    [[nodiscard]] std::optional<std::string> Next();
    [[nodiscard]] bool failed() const { return failed_; }
    // Bytes of a frame that has not come whole yet are held.
    [[nodiscard]] bool partial() const { return buffer_.size() > consumed_; }
    [[nodiscard]] uint32_t maxFrameBytes() const { return maxFrameBytes_; }

    // The frame of a body: its length prefix, then the body.
    [[nodiscard]] static std::string Frame(std::string_view body);

  private:
    [[nodiscard]] uint32_t LengthAt(size_t at) const;

    uint32_t maxFrameBytes_;
    std::string buffer_;
    size_t consumed_ = 0;
    bool failed_ = false;
};

}  // namespace platform
