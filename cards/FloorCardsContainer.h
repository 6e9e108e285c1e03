// The drop zone over the pitch while a hand card is selected. What exists so far is the character card's
// play: it finds the local side's cap under the finger, says whether the card may be dropped, and summons
// the character onto that cap (paid, cycled, sent to the opponent). Spell cards cannot be dropped yet: a
// release of one is refused with a log line.
#pragma once

#include <cstdint>

#include "core/GameInfoManager.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class CapController;
class UICardGameManager;

class FloorCardsContainer : public engine::Component {
  public:
    // The radius of the search for a cap under the finger, in world units.
    static constexpr float kSummonRadius = 1.25f;

    GameInfoManager::CardStats cardStat;
    GameInfoManager::CardSpellStats cardSpell;
    GameInfoManager::CardCharacterStats cardCharacter;
    // The zone accepts a drop.
    bool isActive = false;
    // The cap a character card would be summoned onto.
    engine::Ref<CapController> capAffected;
    engine::Ref<UICardGameManager> uicardGameManager;

    // Shows the zone and takes the card at a level: its character or spell stats at that level.
    void Setup(const GameInfoManager::CardStats& card, int32_t level);
    // Clears the active flag and hides the zone.
    void Deactive();
    // The target under the current touch.
    void CheckOverCap();
    // The target of a character card under a world point: a cap of the local side becomes the target, an
    // empty spot clears it, a cap of the opponent leaves it as it was.
    void CheckOverCapAt(engine::Vector2 worldPoint);
    // Makes cap the summon target (the previous one goes back to the selectable look).
    void SetTarget(CapController* cap);
    [[nodiscard]] bool CanUseCard();
    // Pays, summons the character onto the target, cycles the card and sends the summon to the opponent.
    void DoSummon();
    // Not built yet: logged.
    void DoSpell();
    [[nodiscard]] int32_t levelCard() const { return levelCard_; }

  private:
    int32_t levelCard_ = 0;
};
