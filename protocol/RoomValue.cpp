/*
 * Holds one typed value, or an ordered list of keyed values, and moves both to and from the wire.
 * The type byte that leads an encoded value is the index of the variant's active alternative, so
 * Write and Read must agree on it case by case. RoomProperties searches its vector linearly, which
 * keeps the insertion order that Write sends. Both Read methods assign their result only after the
 * whole input was good, so a failed read leaves out as it was.
 */
#include "protocol/RoomValue.h"

#include "protocol/NumberText.h"
#include "protocol/WireFormat.h"

namespace protocol {

// The getters compare the stored alternative exactly and convert nothing: a value holding the
// integer 1 gives nullopt here and from AsFloat.
std::optional<bool> RoomValue::AsBool() const {
    if (auto* v = std::get_if<bool>(&value_)) return *v;
    return std::nullopt;
}

std::optional<int32_t> RoomValue::AsInt() const {
    if (auto* v = std::get_if<int32_t>(&value_)) return *v;
    return std::nullopt;
}

std::optional<float> RoomValue::AsFloat() const {
    if (auto* v = std::get_if<float>(&value_)) return *v;
    return std::nullopt;
}

std::optional<std::string> RoomValue::AsString() const {
    if (auto* v = std::get_if<std::string>(&value_)) return *v;
    return std::nullopt;
}

std::optional<Vec2> RoomValue::AsVector2() const {
    if (auto* v = std::get_if<Vec2>(&value_)) return *v;
    return std::nullopt;
}

// Text is returned without quotes, so null and an empty string both give "" and cannot be told
// apart afterwards.
std::string RoomValue::ToText() const {
    switch (type()) {
        case Type::Null:
            return "";
        case Type::Bool:
            return std::get<bool>(value_) ? "True" : "False";
        case Type::Int:
            return std::to_string(std::get<int32_t>(value_));
        case Type::Float:
            return FloatText(std::get<float>(value_));
        case Type::String:
            return std::get<std::string>(value_);
        case Type::Vector2: {
            const Vec2 v = std::get<Vec2>(value_);
            return "(" + FloatText(v.x) + ", " + FloatText(v.y) + ")";
        }
    }
    return "";
}

void RoomValue::Write(ByteWriter& out) const {
    // The byte comes from the variant index, so the order of the variant's alternatives must stay
    // equal to the numbers in Type. The integer 7 goes out as byte 2 followed by its Int32.
    out.UInt8(static_cast<uint8_t>(type()));
    switch (type()) {
        case Type::Null:
            break;
        case Type::Bool:
            out.Bool(std::get<bool>(value_));
            break;
        case Type::Int:
            out.Int32(std::get<int32_t>(value_));
            break;
        case Type::Float:
            out.Float(std::get<float>(value_));
            break;
        case Type::String:
            out.String(std::get<std::string>(value_));
            break;
        case Type::Vector2:
            out.Float(std::get<Vec2>(value_).x);
            out.Float(std::get<Vec2>(value_).y);
            break;
    }
}

bool RoomValue::Read(ByteReader& in, RoomValue& out) {
    uint8_t type = 0;
    if (!in.UInt8(type)) return false;
    switch (static_cast<Type>(type)) {
        case Type::Null:
            out = RoomValue();
            return true;
        case Type::Bool: {
            bool v = false;
            if (!in.Bool(v)) return false;
            out = RoomValue(v);
            return true;
        }
        case Type::Int: {
            int32_t v = 0;
            if (!in.Int32(v)) return false;
            out = RoomValue(v);
            return true;
        }
        case Type::Float: {
            float v = 0.0f;
            if (!in.Float(v)) return false;
            out = RoomValue(v);
            return true;
        }
        case Type::String: {
            std::string v;
            if (!in.String(v)) return false;
            out = RoomValue(std::move(v));
            return true;
        }
        case Type::Vector2: {
            Vec2 v;
            if (!in.Float(v.x) || !in.Float(v.y)) return false;
            out = RoomValue(v);
            return true;
        }
    }
    // A byte above 5 matches no case and ends here.
    return false;
}

// Going through Set gives a repeated key its last value in its first place and drops nulls: a=1,
// b=2, a=3 ends as a=3, b=2.
RoomProperties::RoomProperties(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

void RoomProperties::Set(const std::string& key, RoomValue value) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first != key) continue;
        // Erasing invalidates the iterator, so the loop must not go on afterwards; the return
        // below ends it for both branches.
        if (value.IsNull()) {
            entries_.erase(it);
        } else {
            it->second = std::move(value);
        }
        return;
    }
    // Removing a key that isn't there changes nothing, so Set never stores a null.
    if (!value.IsNull()) entries_.emplace_back(key, std::move(value));
}

// Merging a=null, c=3 into a=1, b=2 leaves b=2, c=3.
void RoomProperties::Merge(const RoomProperties& changes) {
    for (const auto& [key, value] : changes.entries_) Set(key, value);
}

// The pointer leads into the vector, so a later Set or Merge may invalidate it. In a list that
// came from Read, the result can point to a null value, and Has is then true for a key marked for
// removal.
const RoomValue* RoomProperties::Find(std::string_view key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

void RoomProperties::Write(ByteWriter& out) const {
    out.VarUInt(entries_.size());
    for (const auto& [key, value] : entries_) {
        out.String(key);
        value.Write(out);
    }
}

bool RoomProperties::Read(ByteReader& in, RoomProperties& out) {
    uint64_t count = 0;
    if (!in.VarUInt(count)) return false;
    // Each entry takes at least two bytes, so a count beyond the input is a bad frame, not an allocation.
    if (count > in.remaining() / 2) return false;
    RoomProperties props;
    // Entries are appended without Set, so a repeated key stays twice in wire order: Find sees the
    // first one, while Merge applies both and the last wins.
    for (uint64_t i = 0; i < count; ++i) {
        std::string key;
        RoomValue value;
        if (!in.String(key) || !RoomValue::Read(in, value)) return false;
        // A change list may carry nulls (removals); keep them as entries for the receiver to apply.
        props.entries_.emplace_back(std::move(key), std::move(value));
    }
    out = std::move(props);
    return true;
}

}  // namespace protocol
