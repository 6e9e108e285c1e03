// Expected-style results for platform calls that can fail on outside input: a value or an error text,
// never an exception escaping to the caller.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

// The failure side of a result; converts to any Result<T>.
struct Failure {
    std::string error;
};

[[nodiscard]] inline Failure Fail(std::string error) {
    return Failure{std::move(error)};
}

template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.error)) {
        if (error_.empty()) error_ = "unknown error";
    }

    [[nodiscard]] bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Only valid when Ok().
    [[nodiscard]] const T& Value() const& { return *value_; }
    [[nodiscard]] T& Value() & { return *value_; }
    [[nodiscard]] T&& Value() && { return std::move(*value_); }
    [[nodiscard]] T ValueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }
    // Empty when Ok().
    [[nodiscard]] const std::string& Error() const { return error_; }

  private:
    std::optional<T> value_;
    std::string error_;
};

// Success or an error text, for calls with nothing to return.
template <>
class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Failure failure) : failed_(true), error_(std::move(failure.error)) {
        if (error_.empty()) error_ = "unknown error";
    }

    [[nodiscard]] bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    [[nodiscard]] const std::string& Error() const { return error_; }

  private:
    bool failed_ = false;
    std::string error_;
};

using Status = Result<void>;

}  // namespace platform
