// Engine log: what the game writes "straight to the engine log", and the layer's own errors.
// Tests can capture the lines to check that a failure was reported.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces where lines go (default: stderr for warnings and errors, nothing for info unless verbose).
    static void SetSink(Sink sink);
    static void ResetSink();
    static void SetVerbose(bool verbose);
    // Logs a message only the first time this key is seen (placeholders, missing names).
    static void ErrorOnce(const std::string& key, std::string_view message);
};

// Collects log lines while alive; used by tests to check that an error was reported.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] bool Contains(std::string_view fragment) const;
    [[nodiscard]] bool ContainsError(std::string_view fragment) const;
    [[nodiscard]] const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return lines_; }

private:
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace engine
