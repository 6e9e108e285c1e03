// What the room messages and the chat messages share in their encoding: lists of texts, a variant of
// messages written as one type byte followed by the fields of its alternative, and the frame around it.
// fields is called as fields(writer, message) to write and fields(reader, message) to read.
//
//   std::string body = codec::EncodeVariant(message, kTypes, Fields{});
//   bool ok = codec::DecodeVariant(body, out, kTypes, Fields{});
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/FrameAssembler.h"
#include "protocol/WireFormat.h"

namespace protocol::codec {

// The whole frame: length prefix and body.
inline std::string Framed(const std::string& body) {
    return platform::FrameAssembler::Frame(body);
}

inline void WriteStrings(ByteWriter& w, const std::vector<std::string>& list) {
    w.VarUInt(list.size());
    for (const auto& s : list) w.String(s);
}

// A count above the bytes left fails before anything is read.
inline bool ReadStrings(ByteReader& r, std::vector<std::string>& out) {
    uint64_t count = 0;
    if (!r.VarUInt(count) || count > r.remaining()) return false;
    out.clear();
    for (uint64_t i = 0; i < count; ++i) {
        std::string s;
        if (!r.String(s)) return false;
        out.push_back(std::move(s));
    }
    return true;
}

// types[i] is the type byte of the variant's alternative i.
template <class Variant, class Type, size_t N, class WriteFn>
std::string EncodeVariant(const Variant& message, const Type (&types)[N], WriteFn write) {
    static_assert(N == std::variant_size_v<Variant>);
    ByteWriter w;
    w.UInt8(static_cast<uint8_t>(types[message.index()]));
    std::visit([&](const auto& m) { write(w, m); }, message);
    return w.Take();
}

template <class Variant, size_t I = 0, class ReadFn>
bool DecodeAlternative(size_t index, ByteReader& r, Variant& out, ReadFn& read) {
    if constexpr (I < std::variant_size_v<Variant>) {
        if (index == I) {
            std::variant_alternative_t<I, Variant> m;
            if (!read(r, m) || !r.AtEnd()) return false;
            out = std::move(m);
            return true;
        }
        return DecodeAlternative<Variant, I + 1>(index, r, out, read);
    } else {
        return false;
    }
}

// False on an unknown type byte, a short body or bytes left over; out is then unchanged.
template <class Variant, class Type, size_t N, class ReadFn>
bool DecodeVariant(std::string_view body, Variant& out, const Type (&types)[N], ReadFn read) {
    static_assert(N == std::variant_size_v<Variant>);
    ByteReader r(body);
    uint8_t raw = 0;
    if (!r.UInt8(raw)) return false;
    for (size_t i = 0; i < N; ++i) {
        if (static_cast<uint8_t>(types[i]) == raw) return DecodeAlternative<Variant>(i, r, out, read);
    }
    return false;
}

}  // namespace protocol::codec
