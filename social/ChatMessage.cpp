/*
 * Builds club chat records and turns them into JSON text and back. The enums travel as plain
 * integers, so their numeric values are part of the wire format and must stay stable. Parsing is
 * all or nothing: a record comes back only once its six fields have passed their checks, and its
 * time is then worked out from the date text.
 */
#include "social/ChatMessage.h"

#include "core/CorvathUtils.h"
#include "platform/Json.h"

ChatMessage::ChatMessageText::ChatMessageText(Structs::ChatMessageType type_, std::string nickname_,
                                              Structs::ClubRoles role_, std::string message_)
    : type(type_),
      nickname(std::move(nickname_)),
      role(role_),
      message(std::move(message_)),
      date(std::chrono::system_clock::now()) {}

void ChatMessage::ChatMessageText::GetDate() {
    if (dateString.empty()) {
        date = std::chrono::system_clock::now();
        return;
    }
    // Text that does not parse leaves the old value, which for a record fresh from FromJson is the
    // clock's epoch, not the current time.
    if (auto parsed = CorvathUtils::ParseDateTime(dateString)) date = *parsed;
}

std::string ChatMessage::ChatMessageText::ToJson() const {
    platform::Json j;
    j["id"] = id;
    j["type"] = static_cast<int32_t>(type);
    j["nickname"] = nickname;
    j["role"] = static_cast<int32_t>(role);
    j["message"] = message;
    j["dateString"] = dateString;
    return platform::DumpJson(j);
}

std::optional<ChatMessage::ChatMessageText> ChatMessage::ChatMessageText::FromJson(std::string_view text) {
    auto parsed = platform::ParseJson(text);
    if (!parsed || !parsed.Value().is_object()) return std::nullopt;
    const platform::Json& j = parsed.Value();
    auto text_ = [&](const char* key, std::string& out) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    // The range is tested before the casts to the enums below, so type 12 passes while 13 or a
    // quoted "3" rejects the whole record. A new kind or role above these bounds is refused until
    // they are raised.
    auto int_ = [&](const char* key, int64_t low, int64_t high, int64_t& out) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number_integer()) return false;
        out = it->get<int64_t>();
        return out >= low && out <= high;
    };
    ChatMessageText record;
    int64_t type = 0;
    int64_t role = 0;
    if (!text_("id", record.id) || !int_("type", 0, 12, type) || !text_("nickname", record.nickname) ||
        !int_("role", 0, 4, role) || !text_("message", record.message) ||
        !text_("dateString", record.dateString))
        return std::nullopt;
    record.type = static_cast<Structs::ChatMessageType>(type);
    record.role = static_cast<Structs::ClubRoles>(role);
    // Needs dateString filled in first; an empty one yields the time of receipt.
    record.GetDate();
    return record;
}
