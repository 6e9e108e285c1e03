// The entries of the club chat screen: a bubble per entry, ordered by its date. ClubChatBubble is the base;
// the kinds that show only a text are here (a member's message and the notices of joining, acceptance,
// leaving, promotion, demotion and removal). Names, messages and club names come from other players, so
// every label of a bubble draws its text as typed (colour markup off).
//
//   auto* bubble = ClubChatBubble::Make(Structs::ChatMessageType::PlayerJoined, list);
//   static_cast<ClubChatJoined*>(bubble)->Setup("Ann", record.date);
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

class ClubChatBubble : public engine::Component {
  public:
    using DateTime = std::chrono::system_clock::time_point;

    engine::Ref<engine::UIWidget> widget;
    DateTime dateBubble{};
    Structs::ChatMessageType chatType = Structs::ChatMessageType::Message;
    // The card request's number (card-request bubbles only).
    int64_t idChat = 0;

    [[nodiscard]] float GetHeight() const;
    // Alpha 0, then 1 over 0.2 s after 0.1 s.
    virtual void ShowWidget();

    // A bubble of that kind (one of the seven text kinds) with its widgets, under parent; null for
    // another kind.
    static ClubChatBubble* Make(Structs::ChatMessageType kind, engine::GameObject* parent);

  protected:
    // dateBubble and the object's name "Chat_yyyyMMddHHmmss".
    void Stamp(DateTime timeCreated);
};

// A notice of one label.
class ClubChatNotice : public ClubChatBubble {
  public:
    engine::Ref<engine::UILabel> labInfo;

  protected:
    // The key's text with "#" replaced by first, then "*" by second.
    void Write(const char* key, const std::string& first, const std::string& second, DateTime timeCreated,
               bool fade);
};

class ClubChatJoined : public ClubChatNotice {
  public:
    void Setup(const std::string& nick, DateTime timeCreated);
};
class ClubChatAccepted : public ClubChatNotice {
  public:
    // nick1 the accepted player, nick2 the officer.
    void Setup(const std::string& nick1, const std::string& nick2, DateTime timeCreated);
};
class ClubChatLeave : public ClubChatNotice {
  public:
    void Setup(const std::string& nick, DateTime timeCreated);
};
// nick1 the officer, nick2 the member, for the three below.
class ClubChatPromoted : public ClubChatNotice {
  public:
    void Setup(const std::string& nick1, const std::string& nick2, DateTime timeCreated);
};
class ClubChatDemoted : public ClubChatNotice {
  public:
    void Setup(const std::string& nick1, const std::string& nick2, DateTime timeCreated);
};
class ClubChatKicked : public ClubChatNotice {
  public:
    void Setup(const std::string& nick1, const std::string& nick2, DateTime timeCreated);
};

// A member's message: nickname, rank, text and the time since it was written by the server's clock.
class ClubChatMessage : public ClubChatBubble {
  public:
    engine::Ref<engine::UILabel> labPlayer;
    engine::Ref<engine::UILabel> labMessage;
    engine::Ref<engine::UILabel> labTimeAgo;
    engine::Ref<engine::UILabel> labRole;
    DateTime timeCreated{};

    void Setup(int64_t id, const std::string& nick, const std::string& msg, DateTime timeCreated,
               Structs::ClubRoles role);

    void OnEnable() override;
    void OnDisable() override;
    // The "time ago" label from the server clock (GameVersionManager.currentTime).
    void UpdateTimeAgo();
};
