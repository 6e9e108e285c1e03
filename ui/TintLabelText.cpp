/*
 * Splits the label's text into UTF-8 characters, wraps the visible ones in colour markup and
 * writes the result back at the end of the frame. Enabling and a language change start the same
 * routine; the changed flag keeps a later enable from tinting text that already holds markup.
 */
#include "ui/TintLabelText.h"

#include <cstdio>
#include <vector>

#include "core/EventsManager.h"
#include "ui/UILabelMOD.h"

namespace {

// The characters of a UTF-8 text, each with its code point; a byte that starts no valid sequence is a
// character of its own.
struct Character {
    std::string bytes;
    char32_t code;
};

std::vector<Character> Split(const std::string& text) {
    std::vector<Character> out;
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, and 0x7F >> n strips its length bits: 0xC3 means 2 bytes
        // and leaves 0x03, which a following 0xA9 turns into code point 0xE9.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        char32_t code = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) {
            // A sequence cut off by the end of the text reads 0 here, fails the continuation test
            // and falls back to a single byte.
            auto cc = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
            if ((cc & 0xC0) != 0x80) {
                n = 1;
                code = c;
                break;
            }
            code = (code << 6) | (cc & 0x3F);
        }
        out.push_back({text.substr(i, n), code});
        i += n;
    }
    return out;
}

bool IsWhiteSpace(char32_t c) {
    return c == U' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

}  // namespace

std::string TintLabelText::Tint(const std::string& text) {
    std::vector<Character> chars = Split(text);
    float length = float(chars.size());
    std::string out;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (IsWhiteSpace(chars[i].code)) {
            out += chars[i].bytes;
            continue;
        }
        // In a text of 4 characters the first gets 63 (3f) and the last 255 (ff). White space gets
        // no markup but still uses up a step.
        int red = static_cast<int>(float(i + 1) / length * 255.0f);
        char code[16];
        std::snprintf(code, sizeof code, "[%02xffff]", red);
        out += code + chars[i].bytes + "[-]";
    }
    return out;
}

void TintLabelText::OnEnable() {
    EventsManager::OnChangeLanguage.Add(this, &TintLabelText::OnChangeLanguage);
    if (!changed) StartRoutine(TintRoutine());
}

void TintLabelText::OnDisable() {
    EventsManager::OnChangeLanguage.Remove(this, &TintLabelText::OnChangeLanguage);
}

void TintLabelText::OnChangeLanguage() {
    changed = false;
    StartRoutine(TintRoutine());
}

engine::Routine TintLabelText::TintRoutine() {
    // Set before the wait, so that an enable during the wait does not start a second routine.
    changed = true;
    // The new text is set during the frame; it is tinted once it is in the label.
    co_await engine::WaitForEndOfFrame();
    if (UILabelMOD* l = label.get()) l->text(Tint(l->text()));
}
