// JSON helpers over nlohmann-json for the game's records: parsing that reports errors instead of throwing,
// a tolerant field reader (an absent, null or mistyped key keeps the member's value; unknown keys are
// ignored), writers that put floats on the wire as their shortest decimal form, and KV_JSON_FIELDS to
// declare a record's fields once.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Result.h"

namespace platform {

// The game's JSON value: objects keep their keys in insertion order, so records are written in the order
// their fields are declared and parsed text keeps its order.
using Json = nlohmann::ordered_json;

// Parses JSON text; never throws.
[[nodiscard]] Result<Json> ParseJson(std::string_view text);
// Dumps without throwing: invalid UTF-8 in strings is replaced by U+FFFD.
[[nodiscard]] std::string DumpJson(const Json& j, int indent = -1);
[[nodiscard]] std::string DumpJson(const nlohmann::json& j, int indent = -1);
// The double whose shortest text equals the float's shortest text (0.1f is written as 0.1).
[[nodiscard]] double FloatForJson(float value);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
concept BasicJson = nlohmann::detail::is_basic_json<T>::value;

template <class T, class J>
concept JsonRecord = requires(const J& j, T& v, const T& cv, Json& out) {
    ReadJson(j, v);
    WriteJson(out, cv);
};

template <class To, class From>
bool InRange(From value) {
    if constexpr (std::is_signed_v<From>) {
        if (value < 0) {
            return std::is_signed_v<To> &&
                   static_cast<int64_t>(value) >= static_cast<int64_t>(std::numeric_limits<To>::min());
        }
    }
    return static_cast<uint64_t>(value) <= static_cast<uint64_t>(std::numeric_limits<To>::max());
}

template <class I, class J>
bool ReadInteger(const J& j, I& out) {
    if (j.is_number_unsigned()) {
        auto v = j.template get<uint64_t>();
        if (!InRange<I>(v)) return false;
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_integer()) {
        auto v = j.template get<int64_t>();
        if (!InRange<I>(v)) return false;
        out = static_cast<I>(v);
        return true;
    }
    return false;
}

}  // namespace detail

// Reads a value of any supported type from a JSON value. Returns false and leaves `out` unchanged when
// the value is null or of another type. Records read field by field, so absent fields keep their values.
template <detail::BasicJson J, class T>
bool ReadValue(const J& j, T& out) {
    if (j.is_null()) return false;
    if constexpr (std::is_same_v<T, J>) {
        out = j;
        return true;
    } else if constexpr (detail::BasicJson<T>) {
        out = T::parse(j.dump());
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.template get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!detail::ReadInteger(j, raw)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ReadInteger(j, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return false;
        out = static_cast<T>(j.template get<double>());
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        out = j.template get_ref<const std::string&>();
        return true;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) return false;
        T items;
        items.reserve(j.size());
        for (const auto& element : j) {
            typename T::value_type item{};
            ReadValue(element, item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (detail::IsStringMap<T>::value) {
        if (!j.is_object()) return false;
        T items;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type item{};
            ReadValue(it.value(), item);
            items.emplace(it.key(), std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (detail::JsonRecord<T, J>) {
        if (!j.is_object()) return false;
        ReadJson(j, out);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "no JSON reader for this type");
    }
}

// Reads j[key] into member; an absent key, null or a mistyped value keeps the member's value.
template <detail::BasicJson J, class T>
bool Read(const J& j, const char* key, T& member) {
    if (!j.is_object()) return false;
    auto it = j.find(key);
    if (it == j.end()) return false;
    return ReadValue(*it, member);
}

// Converts a value to JSON: enums as their integers, floats through FloatForJson, records by WriteJson.
template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (detail::BasicJson<T>) {
        return Json::parse(value.dump());
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatForJson(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (detail::IsVector<T>::value) {
        Json items = Json::array();
        for (const auto& item : value) items.push_back(ToJson(item));
        return items;
    } else if constexpr (detail::IsStringMap<T>::value) {
        Json items = Json::object();
        for (const auto& [key, item] : value) items[key] = ToJson(item);
        return items;
    } else if constexpr (detail::JsonRecord<T, Json>) {
        Json out = Json::object();
        WriteJson(out, value);
        return out;
    } else {
        static_assert(sizeof(T) == 0, "no JSON writer for this type");
    }
}

template <class T>
void Write(Json& j, const char* key, const T& member) {
    j[key] = ToJson(member);
}

// Parses text into a record (fields absent from the text keep the record's values).
template <class T>
[[nodiscard]] Status ReadJsonText(std::string_view text, T& record) {
    auto parsed = ParseJson(text);
    if (!parsed) return Fail(parsed.Error());
    if (!ReadValue(parsed.Value(), record)) return Fail("JSON value has the wrong type");
    return {};
}

template <class T>
[[nodiscard]] std::string WriteJsonText(const T& record, int indent = -1) {
    return DumpJson(ToJson(record), indent);
}

}  // namespace platform

// KV_JSON_FOR_EACH_(m, a, b, c) expands to m(a) m(b) m(c); up to 256 items (records of the game have well
// over a hundred fields, more than nlohmann's own helpers take).
#define KV_JSON_PARENS_ ()
#define KV_JSON_EXPAND_(...) \
    KV_JSON_EXPAND4_(KV_JSON_EXPAND4_(KV_JSON_EXPAND4_(KV_JSON_EXPAND4_(__VA_ARGS__))))
#define KV_JSON_EXPAND4_(...) \
    KV_JSON_EXPAND3_(KV_JSON_EXPAND3_(KV_JSON_EXPAND3_(KV_JSON_EXPAND3_(__VA_ARGS__))))
#define KV_JSON_EXPAND3_(...) \
    KV_JSON_EXPAND2_(KV_JSON_EXPAND2_(KV_JSON_EXPAND2_(KV_JSON_EXPAND2_(__VA_ARGS__))))
#define KV_JSON_EXPAND2_(...) \
    KV_JSON_EXPAND1_(KV_JSON_EXPAND1_(KV_JSON_EXPAND1_(KV_JSON_EXPAND1_(__VA_ARGS__))))
#define KV_JSON_EXPAND1_(...) __VA_ARGS__
#define KV_JSON_FOR_EACH_(macro, ...) __VA_OPT__(KV_JSON_EXPAND_(KV_JSON_FOR_EACH_STEP_(macro, __VA_ARGS__)))
#define KV_JSON_FOR_EACH_STEP_(macro, first, ...) \
    macro(first) __VA_OPT__(KV_JSON_FOR_EACH_AGAIN_ KV_JSON_PARENS_(macro, __VA_ARGS__))
#define KV_JSON_FOR_EACH_AGAIN_() KV_JSON_FOR_EACH_STEP_

#define KV_JSON_READ_FIELD_(field) ::platform::Read(kvJson, #field, kvValue.field);
#define KV_JSON_WRITE_FIELD_(field) ::platform::Write(kvJson, #field, kvValue.field);

// Declares ReadJson/WriteJson for a record with public fields, listing each field once, in the order they
// are written. Place it after the record, in the record's namespace:
//   KV_JSON_FIELDS(ChestInfo, id, hours, price_shop)
#define KV_JSON_FIELDS(Type, ...)                                                           \
    template <class KvJson>                                                                 \
    void ReadJson(const KvJson& kvJson, Type& kvValue) {                                    \
        KV_JSON_FOR_EACH_(KV_JSON_READ_FIELD_, __VA_ARGS__)                                 \
    }                                                                                       \
    [[maybe_unused]] inline void WriteJson(::platform::Json& kvJson, const Type& kvValue) { \
        if (!kvJson.is_object()) kvJson = ::platform::Json::object();                       \
        KV_JSON_FOR_EACH_(KV_JSON_WRITE_FIELD_, __VA_ARGS__)                                \
    }
