#include "bot/SpellBaseIA.h"

#include <algorithm>
#include <string>

#include "cards/SpellBase.h"
#include "cards/SpellsBank.h"
#include "core/GameManager.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "match/GameDirector.h"
#include "pitch/CapController.h"
#include "pitch/SimulationPitch.h"

namespace {

// A missing GameManager counts as no tutorial, but a missing director means no mirrors.
bool MirrorsWanted() {
    const GameManager* gm = GameManager::Instance();
    const GameDirector* director = GameDirector::Current();
    return !(gm && gm->tutorialGameActive) && director && director->vsIA;
}

// The live mirrors on one hidden pitch (the copies of the match's pitch lie under it, so each mirror
// says which pitch it belongs to).
std::vector<SpellBaseIA*> MirrorsOn(const SimulationPitch& world) {
    std::vector<SpellBaseIA*> out;
    const SimulationPitch* main = SimulationPitch::Instance();
    // The search starts at the match's hidden pitch so that it covers the copies beneath it; the
    // pitch comparison below then picks out the requested one. The result is a separate list, so
    // callers may finish mirrors while walking it.
    engine::GameObject* root = main ? main->gameObject() : world.gameObject();
    for (SpellBaseIA* mirror : root->GetComponentsInChildren<SpellBaseIA>(true)) {
        if (mirror->pitch == &world && !mirror->IsFinished() && !mirror->gameObject()->IsDestroyed())
            out.push_back(mirror);
    }
    return out;
}

// A real spell that no longer exists counts as ended, just like one that reports itself finished.
bool Ended(const SpellBaseIA* mirror) {
    const SpellBase* real = mirror->spell.get();
    return !real || real->IsFinished();
}

}  // namespace

// Copies everything from the real spell before calling Init, because Init decides from the copied
// stats and caps whether the mirror stays.
bool SpellBaseIA::Setup(SpellBase* real, const std::vector<CapController*>& listCaps,
                        SimulationPitch* world) {
    spell = real;
    pitch = world;
    if (!real) {
        FinishSpell();
        return false;
    }
    // The real spell already swapped the side it acts on for the opponent's casts.
    stats = real->stats;
    cardPlayer = real->cardPlayer;
    durationTurns = real->TurnsLeft();
    gameObject()->SetPosition(real->gameObject()->position());
    gameObject()->SetLayer(real->gameObject()->layer());
    listCapsAffected.clear();
    for (CapController* cap : listCaps) listCapsAffected.emplace_back(cap);
    // The zone of the real spell as it stands, so a twin enters it where its real cap does.
    if (colliderCircle)
        colliderCircle->SetRadius(real->colliderCircle ? real->colliderCircle->radius() : stats.radiusEffect);
    return Init();
}

// A spell with no target caps is still worth mirroring when it is a zone, which caps can enter
// later, or when it covers the full court. Anything else without targets is finished at once.
bool SpellBaseIA::Init() {
    const bool keep = stats.type == Structs::SpellType::ForTurnsZone || !listCapsAffected.empty() ||
                      stats.target == Structs::SpellAmountTarget::FullCourt;
    if (!keep) FinishSpell();
    return keep;
}

void SpellBaseIA::FinishSpell() {
    // Guards against a second call, since a finished object may still exist until its destruction
    // takes effect.
    if (finished_) return;
    finished_ = true;
    // Out of the hidden world now: a search may run before the end of the frame.
    gameObject()->SetActive(false);
    engine::GameObject::Destroy(gameObject());
}

bool SpellBaseIA::CheckPlayer(const CapController* cap) const {
    if (!cap) return false;
    return !(stats.effectType == Structs::EffectType::Harmful &&
             cap->HasAlteredState(Structs::AlteredStates::Sacred));
}

SpellBaseIA* SpellBaseIA::Make(SpellBase* real, int32_t idSpell, const std::vector<CapController*>& caps,
                               SimulationPitch& world) {
    const SpellsBank* bank = SpellsBank::Instance();
    const engine::TemplateBuilder* builder = bank ? bank->GetSpellIA(idSpell) : nullptr;
    // Not an error: a spell without a mirror template simply goes unmirrored.
    if (!builder) return nullptr;
    engine::GameObject* object =
        engine::Resources::Build("SpellIA" + std::to_string(idSpell), *builder, world.gameObject());
    SpellBaseIA* mirror = object ? object->GetComponent<SpellBaseIA>() : nullptr;
    if (!mirror) {
        engine::Log::Error("SpellBaseIA: the mirror template of spell " + std::to_string(idSpell) +
                           " holds no mirror");
        if (object) engine::GameObject::Destroy(object);
        return nullptr;
    }
    // Kept so that MirrorSpells can build the same template again for another pitch.
    mirror->idSpell_ = idSpell;
    return mirror->Setup(real, caps, &world) ? mirror : nullptr;
}

SpellBaseIA* SpellBaseIA::MirrorSpell(SpellBase* real, int32_t idSpell,
                                      const std::vector<CapController*>& caps) {
    SimulationPitch* world = SimulationPitch::Instance();
    if (!real || real->IsFinished() || !world || !MirrorsWanted()) return nullptr;
    return Make(real, idSpell, caps, *world);
}

// Runs in a fixed order: retire ended mirrors, add the absent ones, prepare all. When world is the
// match's own hidden pitch there is nothing to copy, and only the first and last steps apply.
void SpellBaseIA::MirrorSpells(SimulationPitch& world) {
    if (!MirrorsWanted()) return;
    SimulationPitch* main = SimulationPitch::Instance();
    for (SpellBaseIA* mirror : MirrorsOn(world)) {
        if (Ended(mirror)) mirror->FinishSpell();
    }
    if (main && main != &world) {
        // Listed after the clean-up above, so mirrors just finished are not counted as present.
        const std::vector<SpellBaseIA*> have = MirrorsOn(world);
        for (SpellBaseIA* source : MirrorsOn(*main)) {
            if (Ended(source)) continue;
            // Two mirrors match when they stand for the same real spell object; comparing spell
            // ids would merge two casts of the same spell.
            const bool present = std::any_of(have.begin(), have.end(), [source](const SpellBaseIA* m) {
                return m->spell.get() == source->spell.get();
            });
            if (present) continue;
            std::vector<CapController*> caps;
            // Caps that have gone since the source was set up are left out.
            for (const auto& cap : source->listCapsAffected) {
                if (cap) caps.push_back(cap.get());
            }
            Make(source->spell.get(), source->idSpell_, caps, world);
        }
    }
    // The list is fetched again so that mirrors created just above are prepared too.
    for (SpellBaseIA* mirror : MirrorsOn(world)) mirror->Prepare();
}
