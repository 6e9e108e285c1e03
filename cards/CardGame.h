// A card of the local player's match hand (and the next-card preview): whether it can be played now, its
// tap, drag and release, the drop marker it turns into over the pitch, the mirror card (card 29, which
// plays the last character card played), the slot lock and the wiggle of a full elixir bar. Input counts
// only in the local player's turn, in the strategy phase.
#pragma once

#include <cstdint>

#include "cards/CardBase.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/UIEventListener.h"

class UICardGameManager;

class CardGame : public CardBase, public engine::UIEventHandler {
  public:
    // Card heights (local y in the hand) where the card starts to turn into its drop marker, and above
    // which it is over the pitch.
    static constexpr float kMorphStart = 100.0f;
    static constexpr float kMorphEnd = 220.0f;
    static constexpr float kMorphRange = 120.0f;
    // Where the short notices of a card that cannot be played appear.
    static constexpr engine::Vector3 kNoticePosition{0.0f, -540.0f, 0.0f};
    // Seconds of the moves back to rest and of the arrival after a cycle.
    static constexpr float kCancelTime = 0.2f;
    static constexpr float kArrivalTime = 0.3f;
    // Picture scale of the mirror card.
    static constexpr float kMirrorScale = 0.8f;

    // The widget's slot in the hand (0 to 3; the preview has its own number).
    int32_t orderCard = 0;
    engine::Ref<UICardGameManager> uicardGameManager;
    engine::Ref<UISpriteMOD> cardDisabled;
    engine::Ref<UISpriteMOD> cardMirrorOver;
    bool isDragging = false;
    // The resting place, and the resting place plus the lift of a selected card.
    engine::Vector3 posInit;
    engine::Vector3 posInitOffset;
    engine::Ref<engine::UIWidget> containerCard;
    engine::Ref<engine::UIWidget> containerDrag;
    engine::Ref<UILabelMOD> labCard;
    engine::Ref<UILabelMOD> labLevel;
    engine::Ref<UISpriteMOD> circleEffect;
    // The running wiggle; invalid when none runs.
    engine::RoutineHandle wiggleCorutine;

    void OnEnable() override;
    void OnDisable() override;

    // Shows card idCard of the player's collection in this slot; an id of 0 or less leaves the slot
    // empty (nothing drawn, never playable).
    void Setup(int32_t idCard, Structs::CardUIType type);
    using CardBase::Setup;
    // Playability and the picture, in the local player's turn.
    void ChangeElixir();
    // The grey picture of the opponent's turn.
    void DoBlackWhite();

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDrag(engine::Vector2 delta) override;

    void DoSelect();
    void Deselect();
    void UpdateSelect();
    // Back to posInit + offset in 0.2 s, as the card picture again.
    void CancelCard(engine::Vector3 offset);
    // The card at the touch position p (UI units), with the marker's circle on the target cap.
    void UpdatePosition(engine::Vector3 position);
    // The mirror card takes the stats of the character card just played.
    void OnUseCard(int32_t idCardM);
    void SetDragIcon();
    void UpdateLabInfoCardMirror();
    // Grows in from the next-card preview after a cycle.
    void DoNextCard();
    void BlockCard(bool blocked);
    void EndTurn();
    // Starts the wiggle on the game manager (or on the card when there is none).
    void StartWiggle();
    void StopWiggle();

    // Plays the card onto cap as a finger would drop it there: selected, the drop zone set up with the cap as
    // the target, released. False (and nothing done) when the card is not a playable character card here.
    bool PlayOnCap(CapController* cap);
    // Plays a spell card at a world point as a finger would drop it there. False (and nothing done) when
    // the card is not a playable spell card here or its spell finds nothing to act on at that point.
    bool PlaySpellAt(engine::Vector2 worldPoint);

    [[nodiscard]] bool isActive() const { return isActive_; }
    [[nodiscard]] bool isLocked() const { return isLocked_; }
    [[nodiscard]] bool isEmpty() const { return idCard <= 0; }
    [[nodiscard]] bool isMirror() const { return idCard == kMirrorCard; }
    [[nodiscard]] int32_t mirroredCard() const { return idCardMirror; }
    [[nodiscard]] int32_t mirroredLevel() const { return levelCardMirror; }
    // The cost shown and paid: the card's cost plus the slot's raise.
    [[nodiscard]] int32_t Cost() const { return cardStat.costElixir + extraElixir; }
    // The level the card is played at (the mirror card's carried-over level for a mirrored character).
    [[nodiscard]] int32_t PlayLevel() const;
    // The card's height in the hand.
    [[nodiscard]] float Height() const;
    static constexpr engine::Vector3 kOffsetSelected{0.0f, 40.0f, 0.0f};

  private:
    engine::Routine Wiggle(engine::Ref<CardGame> self, uint64_t id);
    [[nodiscard]] bool InputAllowed() const;
    void ShowPicture(const std::string& sprite, float scale);
    void ShowMirrorOver(const std::string& sprite);
    void ResetCircle();
    void Morph(float b);

    bool isActive_ = false;
    bool isLocked_ = false;
    engine::Vector3 areaRadius{1.0f, 1.0f, 1.0f};
    uint64_t wiggleId_ = 0;
};
