// The bot's mirror of a spell on one hidden pitch: it reproduces what the real spell does to how bodies
// move, so the bot's predicted shots see it. The drop zone makes the mirror on the match's hidden pitch
// when the spell is set up; before each search every hidden pitch gets a mirror of each live spell, and
// the mirror of a spell that ended goes. A mirror reads the real spell and caps only on the main thread
// (Prepare); on the search threads it touches only its own hidden pitch.
#pragma once

#include <cstdint>
#include <vector>

#include "core/CardPlayer.h"
#include "core/GameInfoManager.h"
#include "engine/Component.h"

class CapController;
class CapSimulationCollider;
class SimulationPitch;
class SpellBase;
namespace engine {
class CircleCollider2D;
}

class SpellBaseIA : public engine::Component {
  public:
    // Set on the template; may be absent.
    engine::CircleCollider2D* colliderCircle = nullptr;

    GameInfoManager::CardSpellStats stats;
    CardPlayer cardPlayer;
    int32_t durationTurns = 0;
    std::vector<engine::Ref<CapController>> listCapsAffected;
    // The real spell this mirrors.
    engine::Ref<SpellBase> spell;
    // The hidden pitch holding the mirror.
    SimulationPitch* pitch = nullptr;

    // Takes the real spell's levelled stats (with the side it acts on already seen from the local
    // player), card, turns left, place and zone radius and the target caps; false when the mirror is not
    // needed (it is then finished).
    virtual bool Setup(SpellBase* real, const std::vector<CapController*>& listCaps, SimulationPitch* world);
    // Ends the mirror and removes it.
    virtual void FinishSpell();
    // Takes what the search needs of the real pitch now (main thread, before the pitch is stepped).
    virtual void Prepare() {}
    // False for a harmful spell on a cap whose character is Sacred.
    [[nodiscard]] virtual bool CheckPlayer(const CapController* cap) const;
    [[nodiscard]] bool IsFinished() const { return finished_; }

    // The drop zone's hook when a spell is set up: in a bot match outside the scripted tutorial, the
    // mirror of the spell on the match's hidden pitch, when the spell bank has one for idSpell.
    static SpellBaseIA* MirrorSpell(SpellBase* real, int32_t idSpell,
                                    const std::vector<CapController*>& caps);
    // Gives a hidden pitch a mirror of each live spell the match's hidden pitch mirrors, removes those of
    // spells that ended, and prepares each. Main thread, before the pitch is stepped.
    static void MirrorSpells(SimulationPitch& world);

  protected:
    virtual bool Init();

  private:
    static SpellBaseIA* Make(SpellBase* real, int32_t idSpell, const std::vector<CapController*>& caps,
                             SimulationPitch& world);
    int32_t idSpell_ = -1;
    bool finished_ = false;
};
