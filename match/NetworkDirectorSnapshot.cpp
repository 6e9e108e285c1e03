// The state snapshot of NetworkDirector: the initial state, the snapshot of the local pitch, and the
// application of a received snapshot with its corrections of the pitch.
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/AlteredState.h"
#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterBase.h"
#include "cards/SpellBase.h"
#include "core/CardsManager.h"
#include "core/GameInfoManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Physics2D.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/MatchContext.h"
#include "match/NetworkDirector.h"
#include "match/PanelGame.h"
#include "match/PlayerController.h"
#include "match/SnapshotAbilities.h"
#include "match/UIPlayer.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapReposition.h"
#include "pitch/CapStamina.h"
#include "pitch/ElementsCap.h"
#include "protocol/NumberText.h"
#include "protocol/SnapshotCheck.h"

namespace {

using protocol::DataGameFromNet;
using protocol::ElementData;
using protocol::FloatText;
using protocol::SpellData;

// A cap further than this from its place in the snapshot runs there; a nearer one is placed at once.
constexpr float kRunDistance = 1.0f;
// Passed to Reposition as the time of the run, whatever the distance, so a far cap runs faster
// than a near one.
constexpr float kRunTime = 0.5f;
// The upper bound Check uses for altered states, which count from 1. A state added to the enum
// after Sacred would be refused until this constant follows it.
constexpr int32_t kLastAlteredState = static_cast<int32_t>(Structs::AlteredStates::Sacred);

// Null when any link from the cap to its character is absent, so callers need one test instead of
// three.
CharacterBase* CharacterOf(const CapController* cap) {
    return cap && cap->elements ? cap->elements->character.get() : nullptr;
}

// Sets the physics back to the stepping it had, on every way out.
class HandStepping {
  public:
    // Remembers the mode found and switches to Script, so the engine does not step the physics by
    // itself while caps and ball are being placed.
    HandStepping() : previous_(engine::Physics2D::simulationMode()) {
        engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::Script);
    }
    ~HandStepping() { Restore(); }
    // SyncGame calls this early and the destructor calls it again. The mark makes the second call
    // do nothing, so it cannot undo a mode set in between.
    void Restore() {
        if (restored_) return;
        restored_ = true;
        engine::Physics2D::SetSimulationMode(previous_);
    }

  private:
    engine::SimulationMode2D previous_;
    bool restored_ = false;
};

// Holds a flag true for the length of a scope, including returns and exceptions. The end sets
// false and not the earlier value, so nesting two on one flag would clear it when the inner one
// ends.
struct Flag {
    explicit Flag(bool& flag) : flag_(flag) { flag_ = true; }
    ~Flag() { flag_ = false; }
    bool& flag_;
};

// A checked element: the cap it names and its parsed values.
struct CapCorrection {
    CapController* cap = nullptr;
    // Points into the checked snapshot and owns nothing, so that snapshot must outlive the
    // correction.
    const ElementData* data = nullptr;
    engine::Vector2 position;
    float staminaTurn = 0.0f;
};

struct SpellCorrection {
    // The side is resolved during the check, so applying the spell needs no further lookup that
    // could fail.
    PlayerController* side = nullptr;
    const SpellData* data = nullptr;
    engine::Vector2 position;
};

// Everything the pitch part of a snapshot changes, checked before any of it is applied.
struct PitchCorrection {
    // Filled in the order of the snapshot, and applied in that order.
    std::vector<CapCorrection> caps;
    engine::Vector2 ball;
    std::vector<SpellCorrection> spells;
};

// Turns an unreadable number into an exception that names the field and quotes the text, so a
// single bad number refuses the snapshot and the log shows which one.
float Parse(const std::string& text, const char* what) {
    const std::optional<float> value = protocol::ParseFloatText(text);
    if (!value) throw std::invalid_argument(std::string(what) + " \"" + text + "\" is no number");
    return *value;
}

// Throws where the protocol handlers would get null, because here a wrong side must stop the whole
// check.
PlayerController* SideAt(GameScene& scene, int32_t player) {
    if (player < 1 || static_cast<size_t>(player) > scene.listPlayers.size() ||
        !scene.listPlayers[static_cast<size_t>(player - 1)]) {
        throw std::out_of_range("there is no side " + std::to_string(player));
    }
    return scene.listPlayers[static_cast<size_t>(player - 1)].get();
}

// Throws, naming what is wrong, when the snapshot names a cap, character, state or spell the pitch does
// not have or holds a text that is no number.
PitchCorrection Check(const DataGameFromNet& state, GameScene& scene, const GameInfoManager& data) {
    PitchCorrection out;
    for (const ElementData& e : state.lElem) {
        PlayerController* side = SideAt(scene, e.idP);
        // Both the index and the reference behind it are checked, as the pointer is used without a
        // test when the correction is applied.
        if (e.idE < 0 || static_cast<size_t>(e.idE) >= side->listCaps.size() ||
            !side->listCaps[static_cast<size_t>(e.idE)]) {
            throw std::out_of_range("side " + std::to_string(e.idP) + " has no cap " + std::to_string(e.idE));
        }
        CapCorrection c;
        c.cap = side->listCaps[static_cast<size_t>(e.idE)].get();
        // Keeps the address of the element in the caller's snapshot, which is why the snapshot is
        // taken by reference and must not be a temporary.
        c.data = &e;
        c.position = {Parse(e.pX, "a cap's x"), Parse(e.pY, "a cap's y")};
        c.staminaTurn = Parse(e.stmTrn, "a cap's stamina");
        // The hologram texts are parsed just to refuse bad ones; the values are not kept in the
        // correction.
        if (e.pHolX) Parse(*e.pHolX, "a hologram's x");
        if (e.pHolY) Parse(*e.pHolY, "a hologram's y");
        if (e.idCh < 0 || static_cast<size_t>(e.idCh) >= data.listCardCharacters.size()) {
            throw std::out_of_range("there is no character " + std::to_string(e.idCh));
        }
        const CharacterBase* character = CharacterOf(c.cap);
        // The same condition under which SyncGame summons. The level matters just then: a cap that
        // already has character 7 passes with any level here, while a change from 7 to 8 needs one
        // from 1 to kMaxOwnLevel.
        const bool summons = !character || character->idCharacter != e.idCh;
        if (summons && (e.lvlCh < 1 || e.lvlCh > GameInfoManager::kMaxOwnLevel)) {
            throw std::out_of_range("level " + std::to_string(e.lvlCh) + " is out of range");
        }
        // An infinite or NaN force would be written straight to the body of the cap, so it is
        // stopped here.
        if (!std::isfinite(e.force) || e.cTrn < 0) throw std::out_of_range("a cap's force or stamina turns");
        if (!match::AbilityStateInRange(e)) {
            throw std::out_of_range("a cap's ability replays " + std::to_string(e.amAct) + " actions");
        }
        for (const protocol::AlteredData& a : e.lAlt) {
            // At least one turn is required, since a state that has run out is expressed by
            // leaving it off the list. CorrectAlteredStates relies on this.
            if (a.stt < 1 || a.stt > kLastAlteredState || a.trns < 1) {
                throw std::out_of_range("altered state " + std::to_string(a.stt) + " for " +
                                        std::to_string(a.trns) + " turns");
            }
        }
        // A pitch that lacks these parts is refused before any change, so the code that applies
        // the plan can use both without a test.
        if (!c.cap->capPhysics || !c.cap->capStamina) throw std::logic_error("a cap without body or stamina");
        out.caps.push_back(c);
    }
    out.ball = {Parse(state.bDt.pX, "the ball's x"), Parse(state.bDt.pY, "the ball's y")};
    for (const SpellData& s : state.lSp) {
        // Spells get the same treatment as caps: side, number and position are settled before the
        // first change.
        SpellCorrection c;
        c.side = SideAt(scene, s.idP);
        c.data = &s;
        if (s.id < 0 || static_cast<size_t>(s.id) >= data.listCardSpells.size()) {
            throw std::out_of_range("there is no spell " + std::to_string(s.id));
        }
        c.position = {Parse(s.pX, "a spell's x"), Parse(s.pY, "a spell's y")};
        out.spells.push_back(c);
    }
    return out;
}

// The altered states of the cap's character made those of the snapshot; true when anything changed.
bool CorrectAlteredStates(CharacterAlteredStates& states, const std::vector<protocol::AlteredData>& listed) {
    bool changed = false;
    // States to remove are collected first, because removing one while listAlteredStates is being
    // walked could break the loop.
    std::vector<Structs::AlteredStates> unlisted;
    for (const auto& held : states.listAlteredStates) {
        bool found = false;
        for (const auto& a : listed) found = found || a.stt == static_cast<int32_t>(held->alteredState);
        if (!found) unlisted.push_back(held->alteredState);
    }
    for (Structs::AlteredStates state : unlisted) {
        states.RemoveAlteredSate(state);
        changed = true;
    }
    for (const auto& a : listed) {
        const auto state = static_cast<Structs::AlteredStates>(a.stt);
        const AlteredState* held = states.Find(state);
        // A state the character lacks is added with the listed turns. One it has is moved by the
        // difference: held 3 and listed 5 adds 2, held 4 and listed 1 removes 3, and equal turns
        // change nothing.
        if (!held) {
            states.AddAlteredState(state, a.trns);
        } else if (held->turnsLeft < a.trns) {
            states.AddTurns(state, a.trns - held->turnsLeft);
        } else if (held->turnsLeft > a.trns) {
            // The listed turns are at least 1, so the state stays.
            states.RemoveAlteredSateTurns(state, held->turnsLeft - a.trns);
        } else {
            continue;
        }
        changed = true;
    }
    return changed;
}

}  // namespace

std::string NetworkDirector::CreateInitJson(int32_t p1Align, int32_t p1Level, int32_t p2Align,
                                            int32_t p2Level) {
    // Five caps for each of two sides, all with character 0 and the stamina and force of their
    // player's level. Without game data the result is still a valid text, but with no caps.
    DataGameFromNet state;
    const GameInfoManager* data = match::GameData();
    if (!data || data->listCardCharacters.empty() || data->listAlignments.empty()) {
        engine::Log::Error("NetworkDirector.CreateInitJson: no game data; the initial state has no caps");
    } else {
        const int32_t aligns[2] = {p1Align, p2Align};
        const int32_t levels[2] = {p1Level, p2Level};
        for (int32_t side = 1; side <= 2; ++side) {
            // A formation number outside the list falls back to 0, so a bad number costs the
            // player the formation and not the match.
            int32_t align = aligns[side - 1];
            if (align < 0 || static_cast<size_t>(align) >= data->listAlignments.size()) {
                engine::Log::Warning("NetworkDirector.CreateInitJson: formation " + std::to_string(align) +
                                     " is not in the list; formation 0");
                align = 0;
            }
            // Worked on as a copy, because CalculateCharacterProgress changes the stats and the
            // shared game data must keep its base values.
            GameInfoManager::CardCharacterStats stats = data->listCardCharacters[0].Clone();
            CardsManager().CalculateCharacterProgress(0, levels[side - 1], stats);
            const GameInfoManager::AlignmentStat& a = data->listAlignments[static_cast<size_t>(align)];
            const float points[5][2] = {{a.cap1x, a.cap1y},
                                        {a.cap2x, a.cap2y},
                                        {a.cap3x, a.cap3y},
                                        {a.cap4x, a.cap4y},
                                        {a.cap5x, a.cap5y}};
            for (int32_t i = 0; i < 5; ++i) {
                ElementData e;
                e.idP = side;
                e.idE = i;
                // Both sides use the same formation points, seen from their own half. The point
                // (-3, 2) stays as it is for player 1 and becomes "3" and "-2" for player 2.
                // Writing integers also avoids a "-0" for a zero.
                if (side == 1) {
                    e.pX = FloatText(points[i][0]);
                    e.pY = FloatText(points[i][1]);
                } else {
                    // The formations hold whole numbers; player 2's are written mirrored, as integers.
                    e.pX = std::to_string(static_cast<int32_t>(-points[i][0]));
                    e.pY = std::to_string(static_cast<int32_t>(-points[i][1]));
                }
                e.idCh = 0;
                e.lvlCh = levels[side - 1];
                e.force = stats.force;
                e.cTrn = stats.turns;
                // The stamina is spread evenly over the turns: 90 over 3 turns gives 30 a turn.
                // With no turns the value is 0, which avoids a division by zero.
                e.stmTrn =
                    FloatText(stats.turns > 0 ? stats.stamina / static_cast<float>(stats.turns) : 0.0f);
                state.lElem.push_back(std::move(e));
            }
        }
    }
    // Computed last, once the other fields have their values; a field changed after this would no
    // longer agree with the checksum. If none can be computed, 0 is written.
    state.chk = state.CalculateChecksum().value_or(0.0f);
    // Held as the current snapshot too, as CreateStreamState does, so both builders change the
    // object's state.
    dataGameFromNet = state;
    return state.ToJson();
}

// Reads the local pitch into a snapshot. Without a scene the text still has a checksum but carries
// default values and no caps or spells.
std::string NetworkDirector::CreateStreamState() {
    DataGameFromNet state;
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    if (scene) {
        const size_t sides = scene->listPlayers.size();
        // Goals and life are written by position in the list, where the first entry is player 1,
        // while caps and spells carry the IDPlayer of their side.
        if (sides > 0 && scene->listPlayers[0]) {
            state.p1G = scene->listPlayers[0]->goals;
            state.p1Al = scene->listPlayers[0]->IsAlive();
        }
        if (sides > 1 && scene->listPlayers[1]) {
            state.p2G = scene->listPlayers[1]->goals;
            state.p2Al = scene->listPlayers[1]->IsAlive();
        }
        if (scene->ball) {
            const engine::Vector2 p = scene->ball->Position();
            state.bDt = {FloatText(p.x), FloatText(p.y)};
        }
        for (const auto& side : scene->listPlayers) {
            if (!side) continue;
            for (const auto& ref : side->listCaps) {
                const CapController* cap = ref.get();
                // A cap without body or stamina has no values to report and is skipped, so the
                // list can be shorter than the number of caps.
                if (!cap || !cap->capPhysics || !cap->capStamina) continue;
                ElementData e;
                e.idP = side->IDPlayer;
                e.idE = cap->idElement;
                const engine::Vector2 p = cap->capPhysics->Position();
                e.pX = FloatText(p.x);
                e.pY = FloatText(p.y);
                const CharacterBase* character = CharacterOf(cap);
                // A cap without a character is reported as character 0, because the field has no
                // value for none.
                e.idCh = character ? character->idCharacter : 0;
                e.lvlCh = cap->cardPlayer.level;
                e.force = cap->capPhysics->Force;
                e.cTrn = cap->capStamina->currentTurns;
                e.stmTrn = FloatText(cap->capStamina->staminaTurn);
                // The states are listed with their remaining turns, the same pair that
                // CorrectAlteredStates compares on the receiving side.
                if (character && character->characterAlteredState) {
                    for (const auto& held : character->characterAlteredState->listAlteredStates) {
                        e.lAlt.push_back({static_cast<int32_t>(held->alteredState), held->turnsLeft});
                    }
                }
                match::WriteAbilityState(*cap, e);
                state.lElem.push_back(std::move(e));
            }
        }
        // Spells come after all the caps, each with its side, so one flat list serves both
        // players.
        for (const auto& side : scene->listPlayers) {
            if (!side) continue;
            for (const auto& ref : side->listSpells) {
                const SpellBase* spell = ref.get();
                if (!spell) continue;
                const engine::Vector3 p = spell->gameObject()->position();
                state.lSp.push_back({spell->stats.idCard, side->IDPlayer, spell->TurnsLeft(), FloatText(p.x),
                                     FloatText(p.y), spell->Level()});
            }
        }
    }
    state.chk = state.CalculateChecksum().value_or(0.0f);
    // Replaces the held snapshot. SyncGame works on a copy for this reason.
    dataGameFromNet = state;
    return state.ToJson();
}

// Applies a received state in two stages: everything that can be refused is read and checked
// first, then the score, the turn, the caps, the ball and the spells are corrected in that order.
// Results are shown on the HUD and in the log, not returned to the caller.
void NetworkDirector::SyncGame(const std::string& json, bool checkIdTurn) {
    // Declared outside the try block, so isSyncing stays true until the error handling at the end
    // is done as well.
    Flag syncing(isSyncing);
    // Tells the log how far the work had come if an exception ends it.
    int32_t step = 1;
    try {
        step = 2;
        // The size is checked before any parsing, so an oversized text costs no more than this
        // comparison.
        if (json.size() > protocol::kMaxSnapshotBytes) {
            engine::Log::Warning("NetworkDirector.SyncGame: a state of " + std::to_string(json.size()) +
                                 " bytes; not applied");
            return;
        }
        dataGameFromNet.lElem.clear();
        // The text is read into dataGameFromNet itself, so a text that fails here has already
        // touched the held snapshot, though not the pitch.
        if (const platform::Status read = dataGameFromNet.Read(json); !read) {
            engine::Log::Warning("NetworkDirector.SyncGame: not applied: " + read.Error());
            return;
        }
        // A copy: what the corrections set off may build a new held snapshot.
        const DataGameFromNet state = dataGameFromNet;
        step = 3;
        // Comes before the values are used, since a state that does not match its own checksum
        // says nothing reliable about the match.
        if (!state.CheckSumCompare()) {
            engine::Log::Warning("NetworkDirector.SyncGame: the checksum does not match; not applied");
            return;
        }
        GameDirector* director = GameDirector::Current();
        GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
        const GameInfoManager* data = match::GameData();
        // A missing match is raised as an exception, not a plain refusal, so it is logged as an
        // error along with its step.
        if (!director || !scene || !scene->playerMe || scene->listPlayers.size() < 2 || !data) {
            throw std::logic_error("no match to apply it to");
        }
        step = 4;
        // For a returning player: with IDPlayer 2 and a state in which player 1 is on turn,
        // nothing is applied and nothing is logged.
        if (checkIdTurn && scene->playerMe->IDPlayer != state.idTrn) return;
        // idTrn and extSt are checked here because they are written to the director below, where
        // extSt is cast to an enum without a further test.
        if (state.idTrn < 1 || state.idTrn > 2 || state.extSt < 0 ||
            state.extSt > static_cast<int32_t>(Structs::ExtendedState::Extended2) || state.maxTime < 0 ||
            state.trnTm < 0 || state.rmTrns < 0 || state.p1G < 0 || state.p2G < 0) {
            engine::Log::Warning("NetworkDirector.SyncGame: the turn values are out of range; not applied");
            return;
        }
        // A state that cannot be is refused whole, before the score, the clock or any cap changes.
        protocol::SnapshotRules rules;
        // The limits come from the loaded game data, so the number of characters and spells
        // allowed follows the lists and is not fixed here.
        rules.characters = static_cast<int32_t>(data->listCardCharacters.size());
        rules.spells = static_cast<int32_t>(data->listCardSpells.size());
        rules.maxLevel = GameInfoManager::kMaxOwnLevel;
        rules.maxActions = match::kMaxReplayedActions;
        if (const std::optional<std::string> why = protocol::Implausible(state, rules)) {
            engine::Log::Warning("NetworkDirector.SyncGame: the state cannot be (" + *why + "); not applied");
            return;
        }
        // The last point at which the state can be refused without a trace on the match. The plan
        // points into the copy above, which lives until the end of the try block.
        PitchCorrection plan;
        try {
            plan = Check(state, *scene, *data);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("NetworkDirector.SyncGame: not applied: ") + e.what());
            return;
        }
        step = 5;
        const int32_t goals[2] = {state.p1G, state.p2G};
        for (size_t i = 0; i < 2; ++i) {
            PlayerController* side = scene->listPlayers[i].get();
            if (!side || side->goals == goals[i]) continue;
            side->goals = goals[i];
            // The display is updated together with the score, and just for a side whose score
            // differs.
            if (side->uiPlayer) side->uiPlayer->ForceScore(goals[i]);
        }
        // Read before the next lines overwrite it, because the way caps are moved depends on
        // whether the local side was alive until now.
        const bool localWasAlive = scene->playerMe->IsAlive();
        if (scene->listPlayers[0]) scene->listPlayers[0]->IsAlive(state.p1Al);
        if (scene->listPlayers[1]) scene->listPlayers[1]->IsAlive(state.p2Al);
        // From here the director follows the snapshot's turn and clock. OnTurnState compares
        // numberGlobalTurn afterwards to decide whether a turn begins.
        director->numberGlobalTurn = state.gbTrn;
        director->numberCurrentTurn = state.cTrn;
        director->idTurn = state.idTrn;
        director->currentTurnTime = state.trnTm;
        director->maxTurnTime = state.maxTime;
        director->remainTurns = state.rmTrns;
        director->extendedState = static_cast<Structs::ExtendedState>(state.extSt);
        // For a turn already dealt with, the score and clock are enough: caps that may have moved
        // since are left alone. If the previous turn is 6, another state for turn 6 ends here.
        if (state.gbTrn == director->numberGlobalTurnPrev) return;

        step = 6;
        // Becomes true with a correction that shows the local match had drifted from the snapshot;
        // the HUD is told at the end.
        bool outOfStep = false;
        HandStepping stepping;
        for (const CapCorrection& c : plan.caps) {
            CapController* cap = c.cap;
            const ElementData& e = *c.data;
            const engine::Vector2 present = cap->capPhysics->Position();
            if (present != c.position) {
                // The run is for a local side that was alive and a cap with the means to run. A
                // cap 3 units off then runs to its place, one 0.4 off is placed directly, and
                // after a phase of not being alive all are placed at once.
                if (localWasAlive && (present - c.position).magnitude() > kRunDistance &&
                    cap->capPhysics->capReposition) {
                    cap->capPhysics->capReposition->Reposition(cap, std::vector<engine::Vector2>{c.position},
                                                               0.0f, kRunTime, 0.0f, true, true);
                } else {
                    cap->capPhysics->Position(c.position);
                }
                outOfStep = true;
            }
            CharacterBase* character = CharacterOf(cap);
            if (!character || character->idCharacter != e.idCh) {
                // The summon may replace the character, so the pointer is fetched again; the old
                // one must not be used for the altered states below.
                cap->SummonCharacter(e.idCh, e.lvlCh);
                character = CharacterOf(cap);
                outOfStep = true;
            }
            // Compared after the summon, so whatever a new character does to the stamina is
            // corrected in the same pass.
            if (cap->capStamina->staminaTurn != c.staminaTurn || cap->capStamina->currentTurns != e.cTrn) {
                cap->capStamina->ForceUpdateStamina(e.cTrn, c.staminaTurn);
                outOfStep = true;
            }
            // Works on the character fetched after the summon, so a newly summoned one gets the
            // listed states as well.
            if (character && character->characterAlteredState &&
                CorrectAlteredStates(*character->characterAlteredState, e.lAlt)) {
                outOfStep = true;
            }
            if (match::ApplyAbilityState(*cap, e)) outOfStep = true;
        }
        step = 7;
        // Placed after the caps and while the physics still waits for script steps, so ball and
        // caps are all in their new places before stepping goes on.
        if (scene->ball && scene->ball->Position() != plan.ball) scene->ball->Position(plan.ball);
        // Given back before spells are cast, so they run under the normal stepping. If an
        // exception comes earlier, the destructor does this instead.
        stepping.Restore();

        step = 8;
        for (const SpellCorrection& c : plan.spells) {
            const SpellData& s = *c.data;
            SpellBase* found = nullptr;
            // A spell is recognised by its side and card id, and the first match is taken. Two
            // listed entries with the same side and id would therefore both adjust the same spell.
            for (const auto& ref : c.side->listSpells) {
                if (ref && ref->stats.idCard == s.id) {
                    found = ref.get();
                    break;
                }
            }
            if (found) {
                // ForceUpdateDuration reports whether the remaining turns differed; a spell
                // already in step is not counted as drift.
                if (found->ForceUpdateDuration(s.tsnLft)) outOfStep = true;
                continue;
            }
            // The size is noted because CastSpellOnPitch returns nothing: a longer list shows that
            // the spell was added, and its last entry is then taken as the new one.
            const size_t before = c.side->listSpells.size();
            CastSpellOnPitch(s.id, c.position, s.idP == scene->playerMe->IDPlayer, std::string(), s.lvl);
            if (c.side->listSpells.size() > before && c.side->listSpells.back()) {
                // A fresh spell starts with its full duration, so one cast some turns ago has to
                // be brought to the turns it has left.
                c.side->listSpells.back()->ForceUpdateDuration(s.tsnLft);
            }
            outOfStep = true;
        }
        step = 9;
        for (const auto& side : scene->listPlayers) {
            if (!side) continue;
            // Collected before any is ended, so the list is not being walked while ForceFinish
            // works on its spells.
            std::vector<SpellBase*> unlisted;
            for (const auto& ref : side->listSpells) {
                if (!ref) continue;
                bool listed = false;
                for (const SpellData& s : state.lSp)
                    listed = listed || (s.idP == side->IDPlayer && s.id == ref->stats.idCard);
                if (!listed) unlisted.push_back(ref.get());
            }
            // A spell that is on the local pitch but not in the snapshot has ended for the
            // authority, so it is ended here too.
            for (SpellBase* spell : unlisted) {
                spell->ForceFinish();
                outOfStep = true;
            }
        }
        step = 10;
        for (const CapCorrection& c : plan.caps) {
            // Forces are set last. Summons, altered states and spells in the earlier steps may
            // have changed them, and the snapshot's value must be the one that remains.
            if (c.cap->capPhysics->Force != c.data->force) {
                c.cap->capPhysics->Force = c.data->force;
                outOfStep = true;
            }
        }
        if (PanelGame* hud = PanelGame::isValid() ? PanelGame::Instance() : nullptr)
            hud->UpdateChecksum(!outOfStep);
    } catch (const std::exception& e) {
        // What was corrected before the exception stays as it is, since nothing is rolled back.
        // The step number shows which part was reached, for instance 8 for casting missing spells.
        engine::Log::Error("NetworkDirector.SyncGame: " + std::string(e.what()) + " (step " +
                           std::to_string(step) + ")");
    }
}
