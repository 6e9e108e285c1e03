/*
 * Sends each log line either to a replaceable sink or to stderr. The level helpers and ErrorOnce
 * end in Write, which picks the destination from process-wide state. That state sits in
 * function-local statics and goes back to its first values through a registered reset.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

#include "engine/ProcessReset.h"

namespace engine {
namespace {

// Built on first use, so static initialisers in other files can log before this file's own have
// run.
std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

bool& Verbose() {
    static bool verbose = false;
    return verbose;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

std::set<std::string>& OnceKeys() {
    static std::set<std::string> keys;
    return keys;
}

// Back to stderr, not verbose, every once-only key unseen.
const bool kReset = OnProcessReset([] {
    std::lock_guard lock(LogMutex());
    CurrentSink() = nullptr;
    Verbose() = false;
    OnceKeys().clear();
});

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    Sink sink;
    {
        std::lock_guard lock(LogMutex());
        // Copied under the lock but called after it is released: the mutex is not recursive, so a
        // sink that logs or changes the sink would otherwise deadlock.
        sink = CurrentSink();
    }
    if (sink) {
        sink(level, message);
        return;
    }
    // The verbose flag matters only on the stderr path; a sink receives info lines regardless.
    if (level == LogLevel::Info && !Verbose()) return;
    std::lock_guard lock(LogMutex());
    // The precision argument bounds the read, because a string_view need not end in a null
    // character.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    CurrentSink() = std::move(sink);
}

void Log::ResetSink() { SetSink(nullptr); }

void Log::SetVerbose(bool verbose) {
    std::lock_guard lock(LogMutex());
    Verbose() = verbose;
}

void Log::ErrorOnce(const std::string& key, std::string_view message) {
    {
        std::lock_guard lock(LogMutex());
        // Keys alone decide: a second call with the same key is dropped even if its message
        // differs.
        if (!OnceKeys().insert(key).second) return;
    }
    // Called outside the block above, since Write takes the same mutex.
    Error(message);
}

LogCapture::LogCapture() {
    // The sink holds a pointer to this capture, so it must be removed before the capture dies.
    Log::SetSink([this](LogLevel level, std::string_view message) { lines_.emplace_back(level, std::string(message)); });
}

// Returns to the default output, not to a sink set before the capture.
LogCapture::~LogCapture() { Log::ResetSink(); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& [level, line] : lines_) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::ContainsError(std::string_view fragment) const {
    for (const auto& [level, line] : lines_) {
        if (level == LogLevel::Error && line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
