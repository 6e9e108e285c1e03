// The card-request bubble of the club chat: a member's open request for copies of one card, counting down
// to its expiry. Other members give by tapping its donate button (one card on release) or by holding it
// (one card at 0.8 s, then one every 0.3 s, all posted together on release) and are paid in coins and
// experience; the asker's copies grow by what the request received. It goes when the request is full,
// expired or withdrawn.
#pragma once

#include <cstdint>
#include <string>

#include "core/ClubManager.h"
#include "core/GameInfoManager.h"
#include "core/Structs.h"
#include "engine/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "social/ClubChatBubble.h"

class CardPlayer;

class ClubChatDonation : public ClubChatBubble {
  public:
    enum class StateTouch { Release = 0, FirstPress = 1, LongPress = 2 };
    static constexpr float kLongPressSeconds = 0.8f;
    static constexpr float kRepeatSeconds = 0.3f;

    engine::Ref<engine::UISprite> card;
    engine::Ref<engine::UISprite> cardBack;
    engine::Ref<engine::UILabel> playerName;
    engine::Ref<engine::UILabel> labCardsReceived;
    engine::Ref<engine::UILabel> labAmountCards;
    engine::Ref<engine::UILabel> labTimeRemain;
    engine::Ref<engine::UISprite> progress;
    engine::Ref<engine::UISprite> buttonDonate;
    engine::Ref<engine::UILabel> labDonated;
    engine::Ref<engine::UISprite> backBubble;
    engine::Ref<engine::UISprite> back2Bubble;

    int64_t requestId = 0;
    int64_t orderChat = 0;
    int32_t idPlayer = 0;
    int32_t idCard = 0;
    Structs::CardRarity rarity = Structs::CardRarity::Common;
    int32_t cardsReceived = 0;
    int32_t cardMax = 0;
    int32_t amountDonated = 0;
    int32_t amountMaxCanDonate = 0;
    int32_t waitTime = 0;
    DateTime finishTime{};
    bool canDonate = false;
    bool noEnoughCards = false;
    bool donateMaxCards = false;
    int32_t acumulativeAmount = 0;
    StateTouch stateTouch = StateTouch::Release;
    float timePressed = 0.0f;

    static ClubChatDonation* Make(engine::GameObject* parent);

    // request: the request's id in ClubManager.donations (its number idChat).
    void Setup(int64_t request, int64_t idChat, int32_t idPlayer, int32_t idCard, const std::string& nick,
               int32_t cardsReceived, int32_t cardMax, int32_t amountDonated, int32_t amountCards,
               DateTime timeCreated, int64_t orderChat);
    void SetInfo(int64_t request, int64_t idChat, int32_t idPlayer, int32_t idCard, const std::string& nick,
                 int32_t cardsReceived, int32_t cardMax, int32_t amountDonated, int32_t amountCards,
                 DateTime timeCreated, int64_t orderChat);

    void PressDonate();
    void ReleaseDonate();
    void OnDragStart();

    void CancelDonation(int32_t idplayer, int32_t rarity, bool sendDelete);
    void UpdateAmountReceived(int64_t idChat, int32_t idPlayer, int32_t amount);
    void ChangeCardPlayer(CardPlayer* card);
    void CheckCanDonate();
    void CheckFinishDonation();
    void RemoveDonation();
    void IncreaseAcumulativeAmount();
    void DoDonate(int32_t amount);
    void FrameStep();

    void OnDestroy() override;

    // The asker's device puts `amount` more received cards into the collection and tells the service.
    static void CreditAsker(int64_t idChat, int32_t idCard, int32_t amount);
    static void PostCancel(int64_t idChat);
    // The rarity's rules from the game data and the player's stadium.
    struct Rules {
        int32_t waitHours = 0;
        int32_t request = 0;
        int32_t give = 0;
        int32_t coins = 0;
        int32_t experience = 0;
    };
    [[nodiscard]] static Rules RulesOf(Structs::CardRarity rarity, int32_t stadium);

  private:
    [[nodiscard]] bool IsOwn() const;
    [[nodiscard]] RequestChatDonation* Request() const;
    void RemoveHandlers();
    bool handlers_ = false;
};
