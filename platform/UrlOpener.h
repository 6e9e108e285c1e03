// Hands web addresses and mail links to the device, which opens them in its browser or mail program.
// This stand-in has no browser to hand them to: it logs each address and keeps the last one, which tests
// read; a handler set by the program or a test takes its place. Both live with the running engine.
#pragma once

#include <functional>
#include <string>

namespace platform {

class UrlOpener {
  public:
    UrlOpener() = delete;

    static void Open(const std::string& url);
    // Replaces the default (empty: the default again).
    static void SetHandler(std::function<void(const std::string&)> handler);
    // The address opened last; empty when none was.
    [[nodiscard]] static std::string LastOpened();
};

}  // namespace platform
