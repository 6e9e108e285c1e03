// The typed values a room carries: room properties and the arguments of remote calls. A value is empty
// (null), a boolean, a 32-bit integer, a 32-bit float, a text or a 2D vector; on the wire a type byte
// precedes it. RoomProperties keeps keys in the order they were first set, which is the order a room
// creator publishes them in; setting a key to null removes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace protocol {

class ByteReader;
class ByteWriter;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

class RoomValue {
  public:
    enum class Type : uint8_t { Null = 0, Bool = 1, Int = 2, Float = 3, String = 4, Vector2 = 5 };

    RoomValue() = default;
    RoomValue(bool value) : value_(value) {}
    RoomValue(int32_t value) : value_(value) {}
    RoomValue(float value) : value_(value) {}
    RoomValue(std::string value) : value_(std::move(value)) {}
    RoomValue(const char* value) : value_(std::string(value)) {}
    RoomValue(Vec2 value) : value_(value) {}

    [[nodiscard]] Type type() const { return static_cast<Type>(value_.index()); }
    [[nodiscard]] bool IsNull() const { return type() == Type::Null; }
    [[nodiscard]] std::optional<bool> AsBool() const;
    [[nodiscard]] std::optional<int32_t> AsInt() const;
    [[nodiscard]] std::optional<float> AsFloat() const;
    [[nodiscard]] std::optional<std::string> AsString() const;
    [[nodiscard]] std::optional<Vec2> AsVector2() const;
    // The value as text: "True"/"False", decimal integers, floats with up to 7 significant digits,
    // the text itself, "(x, y)" for a vector, "" for null.
    [[nodiscard]] std::string ToText() const;

    void Write(ByteWriter& out) const;
    // Fails on an unknown type byte or a short input.
    static bool Read(ByteReader& in, RoomValue& out);

    friend bool operator==(const RoomValue&, const RoomValue&) = default;

  private:
    std::variant<std::monostate, bool, int32_t, float, std::string, Vec2> value_;
};

class RoomProperties {
  public:
    using Entry = std::pair<std::string, RoomValue>;

    RoomProperties() = default;
    RoomProperties(std::initializer_list<Entry> entries);

    // Adds the key at the end, or replaces its value in place; a null value removes the key.
    void Set(const std::string& key, RoomValue value);
    // Applies every entry of changes in their order, with Set's rules.
    void Merge(const RoomProperties& changes);
    [[nodiscard]] const RoomValue* Find(std::string_view key) const;
    [[nodiscard]] bool Has(std::string_view key) const { return Find(key) != nullptr; }
    [[nodiscard]] size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
    [[nodiscard]] std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    [[nodiscard]] std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    // Entry count, then each key and value. Null values are kept on the wire (they mean "remove").
    void Write(ByteWriter& out) const;
    static bool Read(ByteReader& in, RoomProperties& out);

    friend bool operator==(const RoomProperties&, const RoomProperties&) = default;

  private:
    std::vector<Entry> entries_;
};

}  // namespace protocol
