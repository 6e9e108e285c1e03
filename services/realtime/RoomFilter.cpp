/*
 * Turns the text of a room filter into a flat list of comparisons plus an optional sort key, and
 * tests room properties against that list. Parse checks the length, then has Parser split the
 * whole text into tokens and walk them by recursive descent, stopping at the first refusal. AND is
 * the only connective, so parentheses never change the meaning and nested conditions append to the
 * same list. Matches then needs every entry to hold. The sort key is only stored here; ordering
 * the rooms is left to the caller.
 */
#include "services/realtime/RoomFilter.h"

#include <cctype>

#include "platform/Numbers.h"

namespace realtime {

namespace {

enum class TokenKind { Word, Number, Op, Open, Close, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
};

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The keyword must be given in upper case, since only the word is folded. The final length test
// rejects longer words: "ORDERS" matches all five letters of "ORDER" but has a sixth.
bool SameWord(const std::string& word, const char* keyword) {
    size_t i = 0;
    for (; keyword[i]; ++i) {
        if (i >= word.size() || std::toupper(static_cast<unsigned char>(word[i])) != keyword[i]) return false;
    }
    return i == word.size();
}

// Exactly one digit and a capital C: "C1" passes, "c1" and "C10" do not.
bool IsFilterKey(const std::string& word) {
    return word.size() == 2 && word[0] == 'C' && word[1] >= '0' && word[1] <= '9';
}

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Must succeed before Filter runs, because the End token appended last is what stops the
    // parser. "C1>=-5" becomes Word "C1", Op ">=", Number "-5"; spaces are optional between tokens
    // of different kinds.
    platform::Status Tokenize() {
        size_t i = 0;
        while (i < text_.size()) {
            const char c = text_[i];
            if (c == ' ' || c == '\t') {
                ++i;
            } else if (std::isalpha(static_cast<unsigned char>(c))) {
                size_t start = i;
                while (i < text_.size() && IsWordChar(text_[i])) ++i;
                tokens_.push_back({TokenKind::Word, std::string(text_.substr(start, i - start))});
            } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                       (c == '-' && i + 1 < text_.size() &&
                        std::isdigit(static_cast<unsigned char>(text_[i + 1])))) {
                size_t start = i++;
                while (i < text_.size() && std::isdigit(static_cast<unsigned char>(text_[i]))) ++i;
                // Without this check "12AND" would be read as the number 12 followed by the
                // keyword AND.
                if (i < text_.size() && IsWordChar(text_[i])) return Refuse("a number runs into a word");
                tokens_.push_back({TokenKind::Number, std::string(text_.substr(start, i - start))});
            } else if (c == '(' || c == ')') {
                tokens_.push_back({c == '(' ? TokenKind::Open : TokenKind::Close, std::string(1, c)});
                ++i;
            } else if (c == '=' || c == '<' || c == '>' || c == '!') {
                std::string op(1, c);
                // Takes a second character only for "<>" or a trailing '='. "=>" therefore becomes
                // two operators, and Term refuses it for lack of an integer; "==" stays one token,
                // which Term refuses as an unknown operator.
                if (i + 1 < text_.size() && (text_[i + 1] == '=' || (c == '<' && text_[i + 1] == '>'))) {
                    op.push_back(text_[i + 1]);
                }
                if (op == "!") return Refuse("'!' is only allowed in '!='");
                tokens_.push_back({TokenKind::Op, op});
                i += op.size();
            } else {
                return Refuse(std::string("character '") + c + "' is not allowed");
            }
        }
        tokens_.push_back({TokenKind::End, ""});
        return {};
    }

    // Both parts are optional, so a text of blanks alone gives a filter that matches every room.
    // The closing End check catches leftovers: in "C0 = 1 OR C1 = 2" the condition ends after 1
    // and "OR" is refused as unexpected.
    platform::Status Filter(std::vector<RoomFilter::Comparison>& comparisons,
                            std::optional<std::string>& orderBy) {
        if (!AtKeyword("ORDER") && Peek().kind != TokenKind::End) {
            if (auto s = Condition(comparisons, 0); !s) return s;
        }
        if (AtKeyword("ORDER")) {
            ++pos_;
            if (!AtKeyword("BY")) return Refuse("ORDER must be followed by BY");
            ++pos_;
            const Token key = Peek();
            if (key.kind != TokenKind::Word || !IsFilterKey(key.text))
                return Refuse("ORDER BY takes one of the keys C0 to C9");
            ++pos_;
            if (!AtKeyword("ASC")) return Refuse("only ORDER BY key ASC is allowed");
            ++pos_;
            orderBy = key.text;
        }
        if (Peek().kind != TokenKind::End) return Refuse("unexpected '" + Peek().text + "'");
        return {};
    }

  private:
    platform::Status Refuse(std::string why) { return platform::Fail(std::move(why)); }

    // The index stays in range because pos_ moves only past a token whose kind has been checked
    // and is not End.
    const Token& Peek() const { return tokens_[pos_]; }
    bool AtKeyword(const char* keyword) const {
        return Peek().kind == TokenKind::Word && SameWord(Peek().text, keyword);
    }

    platform::Status Condition(std::vector<RoomFilter::Comparison>& out, int depth) {
        if (auto s = Term(out, depth); !s) return s;
        while (AtKeyword("AND")) {
            ++pos_;
            if (auto s = Term(out, depth); !s) return s;
        }
        return {};
    }

    platform::Status Term(std::vector<RoomFilter::Comparison>& out, int depth) {
        if (Peek().kind == TokenKind::Open) {
            // Bounds the recursion between Term and Condition: eight nested parentheses are
            // accepted, the ninth arrives with depth 8 and is refused.
            if (depth >= 8) return Refuse("parentheses nest too deep");
            ++pos_;
            if (auto s = Condition(out, depth + 1); !s) return s;
            if (Peek().kind != TokenKind::Close) return Refuse("a '(' is not closed");
            ++pos_;
            return {};
        }
        const Token key = Peek();
        if (key.kind != TokenKind::Word || !IsFilterKey(key.text))
            return Refuse("'" + key.text + "' is not one of the keys C0 to C9");
        ++pos_;
        const Token op = Peek();
        if (op.kind != TokenKind::Op) return Refuse("a comparison operator must follow " + key.text);
        ++pos_;
        const Token number = Peek();
        if (number.kind != TokenKind::Number)
            return Refuse("an integer must follow " + key.text + " " + op.text);
        ++pos_;
        auto value = platform::ParseInteger(number.text);
        // The value is narrowed to int32_t below, so the range is checked first: 2147483647 fits,
        // 2147483648 is refused.
        if (!value || *value < INT32_MIN || *value > INT32_MAX)
            return Refuse("'" + number.text + "' is not a 32-bit integer");
        RoomFilter::Comparison c;
        c.key = key.text;
        c.value = static_cast<int32_t>(*value);
        if (op.text == "=")
            c.op = RoomFilter::Op::Equal;
        else if (op.text == "<>" || op.text == "!=")
            c.op = RoomFilter::Op::NotEqual;
        else if (op.text == "<")
            c.op = RoomFilter::Op::Less;
        else if (op.text == "<=")
            c.op = RoomFilter::Op::LessEqual;
        else if (op.text == ">")
            c.op = RoomFilter::Op::Greater;
        else if (op.text == ">=")
            c.op = RoomFilter::Op::GreaterEqual;
        else
            return Refuse("operator '" + op.text + "' is not allowed");
        out.push_back(std::move(c));
        return {};
    }

    std::string_view text_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
};

bool Holds(RoomFilter::Op op, int32_t left, int32_t right) {
    switch (op) {
        case RoomFilter::Op::Equal:
            return left == right;
        case RoomFilter::Op::NotEqual:
            return left != right;
        case RoomFilter::Op::Less:
            return left < right;
        case RoomFilter::Op::LessEqual:
            return left <= right;
        case RoomFilter::Op::Greater:
            return left > right;
        case RoomFilter::Op::GreaterEqual:
            return left >= right;
    }
    return false;
}

}  // namespace

platform::Result<RoomFilter> RoomFilter::Parse(std::string_view text) {
    if (text.size() > kMaxLength) return platform::Fail("the filter is longer than 1024 characters");
    Parser parser(text);
    if (auto s = parser.Tokenize(); !s) return platform::Fail(s.Error());
    RoomFilter filter;
    if (auto s = parser.Filter(filter.comparisons_, filter.orderBy_); !s) return platform::Fail(s.Error());
    return filter;
}

// A missing key fails NotEqual too: "C0 <> 1" does not match a room without C0. Repeating a key
// narrows the range, so "C1 >= 300 AND C1 <= 400" accepts 350 and rejects 450.
bool RoomFilter::Matches(const protocol::RoomProperties& properties) const {
    for (const Comparison& c : comparisons_) {
        const protocol::RoomValue* value = properties.Find(c.key);
        auto number = value ? value->AsInt() : std::nullopt;
        if (!number || !Holds(c.op, *number, c.value)) return false;
    }
    return true;
}

}  // namespace realtime
