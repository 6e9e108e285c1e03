/*
 * Turns typed text into an edited string while the input is selected. Update builds a candidate
 * from the stored value, passes typed characters through the limit and Validate, applies Backspace
 * and hands the result to value(), which refreshes the label and raises onChange only when the
 * text differs. Return raises onSubmit last, after the new text is stored.
 */
#include "engine/ui/UIInput.h"

#include <cctype>

#include "engine/ui/UICurrent.h"
#include "engine/ui/UISystem.h"

namespace engine {

UIInput* UIInput::current() {
    return detail::CurrentOf<UIInput>();
}

namespace {
// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so é, stored as C3 A9, counts
// as one character.
size_t CountChars(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
// Removes trailing continuation bytes and then the lead byte before them, so no half character
// stays behind; an empty string is left alone.
void PopChar(std::string& s) {
    while (!s.empty()) {
        unsigned char c = s.back();
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}
}  // namespace

void UIInput::value(const std::string& text) {
    // Equal text stops here, so Update can call this on every tick without raising onChange.
    if (text == mValue) return;
    mValue = text;
    UpdateLabel();
    detail::RaiseAsCurrent(this, [this] { onChange.Raise(); });
}

void UIInput::isSelected(bool selected) {
    mSelected = selected;
    UpdateLabel();
}

char32_t UIInput::Validate(const std::string& text, char32_t ch) const {
    bool digit = ch >= U'0' && ch <= U'9';
    bool letter = (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z');
    switch (validation) {
        case Validation::None:
            return ch;
        case Validation::Integer:
            return digit || (ch == U'-' && text.empty()) ? ch : 0;
        case Validation::Float:
            if (digit || (ch == U'-' && text.empty())) return ch;
            return ch == U'.' && text.find('.') == std::string::npos ? ch : 0;
        case Validation::Alphanumeric:
            return digit || letter ? ch : 0;
        case Validation::Username:
            if (ch >= U'A' && ch <= U'Z') return ch - U'A' + U'a';
            return digit || letter || ch == U'_' ? ch : 0;
        case Validation::Name:
            if (letter) {
                // Only a letter that starts a word is raised: typing "ann lee" stores "Ann Lee".
                bool start = text.empty() || text.back() == ' ';
                return start && ch >= U'a' && ch <= U'z' ? ch - U'a' + U'A' : ch;
            }
            return ch == U' ' && !text.empty() && text.back() != ' ' ? ch : 0;
    }
    return ch;
}

void UIInput::Update() {
    if (!mSelected) return;
    UISystem* ui = UISystem::Get();
    if (!ui) return;
    std::string next = mValue;
    const std::string& typed = ui->typedText();
    for (size_t i = 0; i < typed.size();) {
        size_t len = 1;
        unsigned char c = typed[i];
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        std::string piece = typed.substr(i, len);
        i += len;
        // Characters are counted, not bytes, and the rest of the typed text is dropped; a limit of
        // zero or less means none.
        if (characterLimit > 0 && CountChars(next) >= size_t(characterLimit)) break;
        if (piece.size() == 1) {
            char32_t v = Validate(next, static_cast<unsigned char>(piece[0]));
            if (v == 0 || v < 32) continue;
            next += static_cast<char>(v);
        } else if (validation == Validation::None) {
            next += piece;
        }
    }
    if (ui->KeyDown(UIKey::Backspace)) PopChar(next);
    value(next);
    if (ui->KeyDown(UIKey::Return)) {
        detail::RaiseAsCurrent(this, [this] { onSubmit.Raise(); });
    }
}

void UIInput::UpdateLabel() {
    if (!label) return;
    label->text(mValue.empty() && !mSelected ? defaultText : mValue);
}

}  // namespace engine
