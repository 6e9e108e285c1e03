// A program started by a test, with its standard output and error read line by line through a pipe.
// Every wait has a bound; the destructor ends the program (SIGTERM, then SIGKILL) and reaps it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/HangGuard.h"

namespace testing_support {

class ChildProcess {
  public:
    // Starts program with the arguments; extra environment entries ("KEY=VALUE") are added to this
    // process's own.
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment = {}) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::dup2(fds[1], STDERR_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            for (const auto& e : environment) ::putenv(const_cast<char*>(e.c_str()));
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(program.c_str()));
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        fd_ = fds[0];
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    }
    ~ChildProcess() {
        Stop();
        if (fd_ >= 0) ::close(fd_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] bool started() const { return pid_ > 0; }
    [[nodiscard]] pid_t pid() const { return pid_; }

    // The first line (from now on) for which match holds; nothing when none comes within the wait or the
    // program ends first.
    std::optional<std::string> WaitForLine(const std::function<bool(const std::string&)>& match,
                                           std::chrono::milliseconds wait = kHangGuard) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        for (;;) {
            while (next_ < lines_.size()) {
                const std::string& line = lines_[next_++];
                if (match(line)) return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadSome(left)) return std::nullopt;
        }
    }
    std::optional<std::string> WaitForText(const std::string& text,
                                           std::chrono::milliseconds wait = kHangGuard) {
        return WaitForLine([&](const std::string& line) { return line.find(text) != std::string::npos; },
                           wait);
    }

    // Everything the program wrote so far, for failure messages.
    [[nodiscard]] std::string Output() const {
        std::string out;
        for (const auto& l : lines_) out += l + "\n";
        return out + partial_;
    }

    // Waits for the program to end by itself; its exit status, or nothing when it still runs.
    std::optional<int> WaitExit(std::chrono::milliseconds wait = kHangGuard) {
        if (pid_ <= 0) return status_;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid_ = -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status_;
    }

    // Kills the program at once (SIGKILL), as a crash or a dead battery would end it.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        status_ = -1;
    }

    // Ends the program: SIGTERM, up to the hang guard, then SIGKILL. Returns its exit status (-1: killed).
    int Stop() {
        if (pid_ <= 0) return status_;
        ::kill(pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                status = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid_ = -1;
        status_ = status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status_;
    }

  private:
    bool ReadSome(std::chrono::milliseconds wait) {
        if (fd_ < 0) return false;
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) return false;
        partial_.append(buffer, static_cast<size_t>(n));
        size_t end;
        while ((end = partial_.find('\n')) != std::string::npos) {
            lines_.push_back(partial_.substr(0, end));
            partial_.erase(0, end + 1);
        }
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    int status_ = -1;
    std::vector<std::string> lines_;
    size_t next_ = 0;
    std::string partial_;
};

}  // namespace testing_support
