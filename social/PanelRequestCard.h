// The card-request side of the club chat: the panel listing the player's cards by rarity to ask the club
// for one (a rarity may be asked for again only after its waiting time), and the popup that ends a
// waiting time for gems. The waiting dates live in the profile (donation_common, donation_rare,
// donation_epic).
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "core/PanelTransitions.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class PanelCancelWaitDonation;
class PlayerManager;

class PanelRequestCard : public PanelTransitions {
  public:
    using TimeSpan = std::chrono::milliseconds;

    engine::Ref<engine::UISprite> tabCommons;
    engine::Ref<engine::UISprite> tabRares;
    engine::Ref<engine::UISprite> tabEpics;
    engine::Ref<PanelCancelWaitDonation> panelCancelWaitDonation;
    engine::Ref<engine::UILabel> labTimeNextDonation;
    engine::Ref<engine::GameObject> scrollCommons;
    engine::Ref<engine::GameObject> scrollRares;
    engine::Ref<engine::GameObject> scrollEpics;
    // The card list of the three scroll views (the request look's container of the menu cards).
    engine::Ref<engine::Component> cardList;
    Structs::CardRarity cardRarityTap = Structs::CardRarity::Common;

    // The panel with its widgets under parent, hidden.
    static PanelRequestCard* Build(engine::GameObject* parent, int depth);

    void Show(float delay) override;
    void OnEnable() override;
    void OnDisable() override;
    void SetDesign();
    void OnTabCommons() { ChangeTab(Structs::CardRarity::Common); }
    void OnTabRares() { ChangeTab(Structs::CardRarity::Rare); }
    void OnTabEpics() { ChangeTab(Structs::CardRarity::Epic); }
    void ChangeTab(Structs::CardRarity rarity);
    void OnClose() { Hide(false, 0.0f); }
    void ActivePetitions();
    void UpdateTimeLine();

    // The rarity's next-request date: the server clock plus its waiting time, stored and saved; the
    // answer is the most cards one request of it may receive (0 for a legendary card, which waits not).
    static int32_t StartWait(PlayerManager& profile, int32_t idCard);
    // The rarity's next-request date, or nothing for a legendary card.
    static std::chrono::system_clock::time_point* WaitDate(PlayerManager& profile,
                                                           Structs::CardRarity rarity);
    // The server clock.
    static std::chrono::system_clock::time_point Now();

  private:
    void SetCards(Structs::CardRarity rarity, engine::GameObject* scroll);
};

class PanelCancelWaitDonation : public PanelTransitions {
  public:
    engine::Ref<engine::UILabel> labGems;
    engine::Ref<engine::UILabel> labInfo;
    engine::Ref<PanelRequestCard> panelRequestCard;
    int32_t gems = 0;
    Structs::CardRarity rarity = Structs::CardRarity::Common;

    void ShowCancel(int32_t gems, std::chrono::milliseconds remaining, Structs::CardRarity rarity);
    void OnClose() { Hide(false, 0.0f); }
    void ButtonCancelWait();
};
