/*
 * Collects stream bytes in buffer_ and hands them out as frame bodies. Append checks the headers
 * it can reach and Next cuts out the oldest body; consumed_ marks where the unread part begins.
 * Once failed_ is set, Next gives nothing, not even bodies that came whole before the bad header.
 */
#include "platform/FrameAssembler.h"

namespace platform {

uint32_t FrameAssembler::LengthAt(size_t at) const {
    uint32_t length = 0;
    // The cast to unsigned char keeps bytes above 0x7f from being sign-extended over the higher
    // bits.
    for (uint32_t i = 0; i < kHeaderBytes; ++i)
        length |= static_cast<uint32_t>(static_cast<unsigned char>(buffer_[at + i])) << (8 * i);
    return length;
}

bool FrameAssembler::Append(const char* data, size_t size) {
    if (failed_) return false;
    buffer_.append(data, size);
    size_t at = consumed_;
    // A frame that is not whole stops the walk, so at never passes the end of the buffer and the
    // subtraction cannot wrap.
    while (buffer_.size() - at >= kHeaderBytes) {
        const uint32_t length = LengthAt(at);
        if (length == 0 || length > maxFrameBytes_) {
            failed_ = true;
            return false;
        }
        if (buffer_.size() - at - kHeaderBytes < length) break;
        at += kHeaderBytes + length;
    }
    return true;
}

std::optional<std::string> FrameAssembler::Next() {
    if (failed_ || buffer_.size() - consumed_ < kHeaderBytes) return std::nullopt;
    const uint32_t length = LengthAt(consumed_);
    if (buffer_.size() - consumed_ - kHeaderBytes < length) return std::nullopt;
    std::string body = buffer_.substr(consumed_ + kHeaderBytes, length);
    consumed_ += kHeaderBytes + length;
    // Drop what was read once it is most of the buffer, so the buffer does not grow without bound.
    if (consumed_ == buffer_.size()) {
        buffer_.clear();
        consumed_ = 0;
    } else if (consumed_ > 4096 && consumed_ * 2 > buffer_.size()) {
        // Fewer bytes move down here than are dropped.
        buffer_.erase(0, consumed_);
        consumed_ = 0;
    }
    return body;
}

std::string FrameAssembler::Frame(std::string_view body) {
    std::string out;
    out.reserve(kHeaderBytes + body.size());
    // A body of 300 bytes gets the header 2c 01 00 00.
    const auto length = static_cast<uint32_t>(body.size());
    for (uint32_t i = 0; i < kHeaderBytes; ++i) out.push_back(static_cast<char>((length >> (8 * i)) & 0xff));
    out.append(body);
    return out;
}

}  // namespace platform
