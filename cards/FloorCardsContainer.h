// The drop zone over the pitch while a hand card is selected: it finds the caps under the finger that the
// card would act on, says whether the card may be dropped, and plays it: a character onto one of the local
// side's caps (paid, cycled, sent to the opponent as a summon), a spell at a point with its target caps
// (sent to the opponent as the call "CastSpell"). It is also where the opponent's spells, the spells of a
// state snapshot and the bot's spells come onto the pitch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameInfoManager.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class CapController;
class SpellBase;
class UICardGameManager;
namespace engine {
class GameObject;
}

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
    // The whole-pitch marker, shown for spells that act on the full pitch.
    engine::Ref<engine::GameObject> spellFullCourtFX;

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
    // The spell's targets under a world point (the point becomes the spell's position).
    void CheckSpellAt(engine::Vector2 worldPoint);
    // Sends the cast to the opponent and casts the spell of the selected card at its point.
    void DoSpell();
    // Brings a spell onto the pitch under parentSpell: the local player's cast from the hand (itsMine, paid
    // and cycled), the opponent's, or one a snapshot re-creates (free, even while a hand card is lifted). A
    // target string that cannot be read casts nothing; false then, and when the bank has no such spell.
    bool CastSpell(int32_t idSpell, engine::Vector2 position, engine::GameObject* parentSpell, bool itsMine,
                   const std::string& targetCap, int32_t level);
    // The bot's cast: no message, no payment, no spell list.
    SpellBase* CastSpellIA(int32_t idSpell, engine::Vector2 position, engine::GameObject* parentSpell,
                           bool itsMine, const std::vector<CapController*>& listCaps, int32_t level);
    // The target string of the current targets: "side#cap" entries joined by "$".
    [[nodiscard]] std::string GetElements() const;
    // The caps a target string names. Null when the text is not a list of "side#cap" entries; entries
    // naming no side or cap of the pitch are left out (logged).
    [[nodiscard]] static std::optional<std::vector<CapController*>> GetListCaps(const std::string& targetCap);
    [[nodiscard]] int32_t levelCard() const { return levelCard_; }
    [[nodiscard]] engine::Vector2 posSpell() const { return posSpell_; }
    [[nodiscard]] const std::vector<engine::Ref<CapController>>& listCapsAffected() const {
        return listCapsAffected_;
    }

  private:
    [[nodiscard]] bool TargetsAnywhere() const;
    // A spell of the bank set up at a point; ok tells whether it goes on. Null when the bank has none.
    SpellBase* NewSpell(int32_t idSpell, engine::Vector2 position, engine::GameObject* parentSpell,
                        bool itsMine, const std::vector<CapController*>& caps, int32_t level, bool& ok);
    // DoSpell's cast is under way: only that one is paid for.
    bool castingFromHand_ = false;
    int32_t levelCard_ = 0;
    engine::Vector2 posSpell_;
    std::vector<engine::Ref<CapController>> listCapsAffected_;
};
