// The club chat record: what every club and internal channel carries, as JSON with the keys "id", "type",
// "nickname", "role", "message" and "dateString" in that order. Published with id "0" and no date; the
// service hands it on numbered and dated.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Structs.h"

class ChatMessage {
  public:
    struct ChatMessageText {
        using DateTime = std::chrono::system_clock::time_point;

        std::string id = "0";
        Structs::ChatMessageType type = Structs::ChatMessageType::Message;
        std::string nickname;
        Structs::ClubRoles role = Structs::ClubRoles::None;
        std::string message;
        std::string dateString;
        // Not written: the device's time when made, else dateString read by GetDate.
        DateTime date{};

        ChatMessageText() = default;
        ChatMessageText(Structs::ChatMessageType type, std::string nickname, Structs::ClubRoles role,
                        std::string message);

        // date = now when dateString is empty, else dateString read (unchanged when it does not read).
        void GetDate();
        [[nodiscard]] std::string ToJson() const;
        // A received record; nothing when the text is not a record (a missing or mistyped key, a kind or
        // role out of range).
        [[nodiscard]] static std::optional<ChatMessageText> FromJson(std::string_view text);
    };
};
