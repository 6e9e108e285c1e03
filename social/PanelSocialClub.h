// The club tab of the social page: the club's header (crest, name, total cups, members online) above the
// chat, a list of bubbles kept in date order, with the buttons to write a message, to ask the club for
// cards and to spring back to the newest entry. Every club record the chat client delivers goes through
// the record handler here, also while the screen is hidden.
//
// Records come from other devices: one acts only when its sender is in the club's member list, and the
// names and roles shown are the member list's for that sender; a record that does not read is dropped.
//
//   panelSocialClub->Setup();                        // the social page's club view
//   EventsManager::CastMessageClub("Club7", "12", record.ToJson(), true);
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ClubManager.h"
#include "core/PanelTransitions.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

class ClubChatBubble;
class ClubChatDonation;
class CrestCustomizer;
class PanelRequestCard;
class PlayerManager;

class PanelSocialClub : public PanelTransitions {
  public:
    using DateTime = std::chrono::system_clock::time_point;

    // The device's one-line text keyboard: done or cancelled, with the text typed.
    struct Keyboard {
        bool done = false;
        bool cancelled = false;
        std::string text;
    };
    // What the screen and its bubbles ask of the chat, the web service and the menu; tests replace them.
    struct Hooks {
        // A club record on the club channel or the internal one.
        std::function<void(int32_t club, const std::string& record, bool internal)> sendClubRecord;
        std::function<void(int32_t player, const std::string& text)> sendPrivate;
        // Posts the enciphered record to the service; answer(text) with the deciphered answer, or nullopt
        // when it could not be deciphered.
        std::function<void(const std::string& service, const std::string& json,
                           std::function<void(std::optional<std::string> answer)> answer)>
            post;
        std::function<void(const std::string& key)> notice;
        std::function<std::shared_ptr<Keyboard>()> openKeyboard;
        // Subscribers of a chat channel.
        std::function<int32_t(const std::string& channel)> onlineUsers;
        // The menu's fly-in of coins from a world position, with the amount written.
        std::function<void(int32_t coins, engine::Vector3 from)> showCoins;
        // Gained a level: the level-up popup.
        std::function<void()> levelUp;
    };
    static Hooks hooks;
    static Hooks DefaultHooks();

    static constexpr const char* kChatTween = "ChatBubble";
    static constexpr float kMoveSeconds = 0.2f;

    engine::Ref<PanelRequestCard> panelRequestCard;
    engine::Ref<CrestCustomizer> crestCustom;
    engine::Ref<engine::UILabel> labClubName;
    engine::Ref<engine::UILabel> labClubOnlineUsers;
    engine::Ref<engine::UILabel> labTotalCups;
    engine::Ref<engine::UIScrollView> scrollChat;
    float offsetBubbles = 12.0f;
    engine::Ref<engine::UIWidget> buttonScrollBottom;
    float offsetScrollShowButton = -40.0f;
    float scrollResetPosition = 0.0f;

    Club club;
    // Oldest first; null until the first Setup.
    std::unique_ptr<std::vector<engine::Ref<ClubChatBubble>>> listBubbles;
    bool isDraggingScroll = false;
    bool isButtonScrollShow = false;

    // The club view with its header, chat and buttons under parent (the social page), hidden.
    static PanelSocialClub* Build(engine::GameObject* parent, int depth);

    // The one on the menu; null without a menu.
    [[nodiscard]] static PanelSocialClub* Instance();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Setup();
    void Show(float delay) override;
    void Hide(bool instant, float delay) override;
    using PanelTransitions::Hide;
    void Close();
    // The header's tap: the club info panel on the player's club.
    void OpenInfoClub();
    void UpdateOnlineUsers();
    void ClearChat();
    void AddMsg();
    void RepositionScroll();
    void ShowPetitions();

    void RemoveChatBubble(ClubChatBubble* bubble);
    [[nodiscard]] int FindBubblePositionToInsert(DateTime date) const;
    void ReorderBubbles(int fromId);
    // The height of a bubble's top edge in the chat.
    [[nodiscard]] static float TopOf(const ClubChatBubble* bubble);
    // A new bubble into the list at the place of its date, the list laid out from there.
    void InsertBubble(ClubChatBubble* bubble);

    void AddRequestMessages();
    void AddPetitionCard(int32_t idCard);
    void AddDonationMessages();
    // The player's own request heard of a gift: a moment after the last one, the club's requests are
    // fetched again and reconciled (the cards credited from the service's count).
    void ScheduleReconcile();
    static constexpr float kReconcileSeconds = 1.5f;

    // The record handler (EventsManager::OnMessageClub).
    void OnMessageClub(const std::string& channel, const std::string& sender, const std::string& text,
                       bool resetGrid);
    void AddMessage(const std::string& channel, int32_t sender, const std::string& text);

    // A member of the club's list by id; null for anyone else.
    [[nodiscard]] static const PlayerBasicInfo* Member(int32_t idPlayer);
    [[nodiscard]] std::vector<ClubChatBubble*> Bubbles() const;
    [[nodiscard]] size_t BubbleCount() const { return listBubbles ? listBubbles->size() : 0; }
    // The text typed, ready to send: nothing for one character or for what is empty once cleaned.
    [[nodiscard]] static std::optional<std::string> CleanMessage(const std::string& typed);
    // The window's stand-in for the device keyboard: the message input takes the keys, Return is done.
    void OpenInput(std::shared_ptr<Keyboard> keyboard);
    engine::Ref<engine::UIInput> inputMessage;

  private:
    engine::Routine KeyboardRoutine(std::shared_ptr<Keyboard> keyboard);
    engine::Routine Reconcile(uint64_t generation);
    void FrameStep();
    void OnSubscribeUser(const std::string& channel, const std::string& user);
    void OnUnsubscribeUser(const std::string& channel);
    void ResetScrollWhenOne();
    void ReorderNewest();
    ClubChatBubble* AddPetitionBubble(RequestChatRequest& request);
    ClubChatDonation* MakeDonationBubble();
    [[nodiscard]] engine::GameObject* ChatRoot() const;

    bool started_ = false;
    uint64_t reconciles_ = 0;
    engine::RoutineHandle keyboardRoutine_;
};
