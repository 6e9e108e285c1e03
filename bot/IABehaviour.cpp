/*
 * Runs the bot's side of a match. Setup takes the odds, the room's level and deck, and prepares
 * the working parts; a turn is then a routine that waits, plays cards for as long as the summoner
 * finds one, and starts the attacker's shot search. doingTurn and iaRoutine together keep a second
 * turn routine from starting, and FinishIA, bound to the end-of-turn event while the component is
 * enabled, resets them. Awake has to run before Setup, because the defender finds the players and
 * the ball through the pointer set there.
 */
#include "bot/IABehaviour.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/MatchContext.h"
#include "match/NetworkDirector.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "platform/Numbers.h"

namespace {

// to_chars writes no terminating zero, so the string is cut at the end pointer it returns. The
// text does not depend on the locale.
std::string FloatText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// A whole number of the room within [low, high]; empty when absent, not a whole number or out of range.
std::optional<int32_t> RoomNumber(const std::string& key, int64_t low, int64_t high) {
    NetworkDirector* network = NetworkDirector::Current();
    const std::optional<std::string> text = network ? network->RoomProperty(key) : std::nullopt;
    const std::optional<int64_t> value = text ? platform::ParseInteger(*text) : std::nullopt;
    // The check is made on the 64-bit value, so a number too large for 32 bits is refused here and
    // cannot wrap in the cast below.
    if (!value || *value < low || *value > high) return std::nullopt;
    return static_cast<int32_t>(*value);
}

// _BeginTurn asks this again before each pause; at any other time scale the pause is skipped
// altogether, not shortened.
bool OnNormalTimeScale() {
    return engine::Time::timeScale() == 1.0f;
}

}  // namespace

void IABehaviour::Awake() {
    iaOfensive.iaBehaviour = this;
    iaDefender.iaBehaviour = this;
    iaSummoner.iaBehaviour = this;
    if (GameManager* gm = GameManager::Instance()) gm->iaController = this;
}

void IABehaviour::OnEnable() {
    EventsManager::OnEndTurn.Add(this, &IABehaviour::FinishIA);
}

// Enabling again restores only the end-of-turn listener. The defender listens to the human's caps
// again after its next Setup.
void IABehaviour::OnDisable() {
    EventsManager::OnEndTurn.Remove(this, &IABehaviour::FinishIA);
    iaDefender.Unsubscribe();
    iaOfensive.UnsusbscribeDefenses();
    iaOfensive.StopRoutines();
}

void IABehaviour::OnDestroy() {
    EventsManager::OnEndTurn.Remove(this, &IABehaviour::FinishIA);
}

float IABehaviour::PaceFactor(int32_t cups) {
    // Cups are held within 0 and 4000 first. 2000 cups give (22 - 5) / 22, about 0.77, and 4000
    // give about 0.55.
    return (22.0f - 10.0f * static_cast<float>(std::min(4000, std::max(0, cups))) / 4000.0f) / 22.0f;
}

// Without noise, a bot of level 10 gets Common 10, Rare 8, Epic 6 and Legendary 2; at level 13
// these are 13, 11, 9 and 5. A forced bot with a goal probability under 0.1 takes the first noise
// range whatever the difficulty. Otherwise a difficulty that is negative or above 50 adds no
// noise.
int32_t IABehaviour::CardLevel(Structs::CardRarity rarity, int32_t L, float difficulty, bool forceIA,
                               float goalProb) {
    using R = Structs::CardRarity;
    int32_t base = L;
    int32_t top = 13;
    switch (rarity) {
        case R::Common:
            break;
        case R::Rare:
            base = L - 2;
            top = 11;
            break;
        case R::Epic:
            base = L - 4;
            top = 9;
            break;
        case R::Legendary:
            base = std::clamp(L - 8, 1, 10);
            top = 5;
            break;
    }
    int32_t noise = 0;
    if ((difficulty >= 0.0f && difficulty < 30.0f) || (forceIA && goalProb < 0.1f)) {
        noise = CorvathUtils::RandomRange(-1, 1);
    } else if (difficulty >= 30.0f && difficulty < 40.0f) {
        noise = CorvathUtils::RandomRange(-1, 2);
    } else if (difficulty >= 40.0f && difficulty <= 50.0f) {
        noise = CorvathUtils::RandomRange(0, 2);
    }
    // A low level can put the base below 1: level 3 gives an Epic card 3 - 4 = -1, which is raised
    // to 1 here.
    return std::clamp(base + noise, 1, top);
}

// The level is settled before the deck, since each card's level is derived from it. The deck ends
// with exactly kDeckSlots entries, because a bad slot is filled and never dropped.
void IABehaviour::ReadRoom() {
    PlayerController* bot = playerIA.get();
    const std::optional<int32_t> level = RoomNumber("p2lvl", kMinLevel, kMaxLevel);
    if (!level)
        engine::Log::Warning("IABehaviour.Setup: the room's \"p2lvl\" is missing or out of range; level 1");
    if (bot) bot->level = level.value_or(kMinLevel);

    const GameInfoManager* data = match::GameData();
    GameDirector* director = GameDirector::Current();
    const bool forceIA = director && director->matchOpponentType == Structs::MatchOpponentType::ForceIA;
    listDeck.clear();
    for (int32_t slot = 0; slot < kDeckSlots; ++slot) {
        const std::string key = "p2c" + std::to_string(slot);
        // The range only keeps negative ids out; whether the card exists is decided by the lookup.
        // Without game data each slot takes the default card.
        std::optional<int32_t> id = RoomNumber(key, 0, INT32_MAX);
        const GameInfoManager::CardStats* card = data && id ? data->GetCardByID(*id) : nullptr;
        if (!card) {
            engine::Log::Warning("IABehaviour.Setup: the room's \"" + key +
                                 "\" names no card; the default card");
            listDeck.emplace_back(kDefaultCard, kMinLevel);
            continue;
        }
        const int32_t L = bot ? bot->level : kMinLevel;
        listDeck.emplace_back(*id, CardLevel(card->cardRarity, L, difficulty, forceIA, goalProb));
    }
}

void IABehaviour::Setup(float probGoal, float diff) {
    // Names the stage in the log when something throws. The exception stops here, so the match
    // goes on with the later stages not done.
    int step = 1;
    try {
        goalProb = probGoal;
        difficulty = diff;
        const GameInfoManager* data = match::GameData();
        const float weightGoal = data ? data->gameplayStat.iaWeightGoal : 0.0f;
        // Difficulty 50 with a weight of 100 gives 0.5. A goal probability of 0 also switches this
        // one off, and the weight is tested because it is the divisor.
        defenseProb = probGoal > 0.0f && weightGoal != 0.0f ? diff / weightGoal : 0.0f;
        repositionProb = 1.0f;
        step = 2;
        debugLabel = "IA -- GoalProb: " + FloatText(goalProb) + " -- DefenseProb: " + FloatText(defenseProb) +
                     " -- Difficulty: " + FloatText(difficulty);
        step = 3;
        listDeck.clear();
        if (GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr) {
            playerMe = scene->playerMe;
            ball = scene->ball;
            playerIA = scene->playerOpp;
        }
        step = 4;
        if (PlayerController* bot = playerIA.get()) bot->currentElixir(PlayerController::kMaxElixir);
        step = 5;
        if (data) {
            timeLeftIA = data->gameplayStat.timeLeftIA;
            maxDefenseDistance = data->gameplayStat.maxDefenseDistance;
        }
        // The level (step 5) and the deck (step 7); the copied values of step 6 need neither.
        ReadRoom();
        step = 8;
        // Each entry already holds its card and level together, so the shuffle changes the order
        // only.
        CorvathUtils::Shuffle(listDeck);
        step = 9;
        iaSummoner.Setup();
        iaOfensive.Setup();
        iaDefender.Setup();
        iaExpressions.Setup(playerIA.get());
    } catch (const std::exception& e) {
        engine::Log::Error("IABehaviour.Setup: " + std::string(e.what()) + " (step " + std::to_string(step) +
                           ")");
    }
}

bool IABehaviour::CanShoot(const CapController* cap) {
    if (!cap) return false;
    return !cap->HasAlteredState(Structs::AlteredStates::Stunned) &&
           !cap->HasAlteredState(Structs::AlteredStates::Confused);
}

// doingTurn is not cleared when the routine ends by itself, only by FinishIA, so a repeated call
// within the same turn does nothing.
void IABehaviour::BeginTurn() {
    if (doingTurn) return;
    doingTurn = true;
    if (!iaRoutine.valid()) iaRoutine = StartRoutine(_BeginTurn());
}

engine::Routine IABehaviour::_BeginTurn() {
    PlayerManager* profile = match::Profile();
    const float s = PaceFactor(profile ? profile->pCups() : 0);
    const float opening = CorvathUtils::RandomRangeFloat(1.0f, 1.5f) * s;
    if (OnNormalTimeScale()) co_await engine::WaitForSeconds(opening);
    // The budget limits the waiting between cards, not the number of cards. With s = 1 and two
    // pauses of 2.8 s, 0.4 s is left for the third; later cards follow with a pause of 0 until
    // SummonCard returns false.
    const float budget = 6.0f * s;
    float total = 0.0f;
    while (iaSummoner.SummonCard()) {
        float pause = CorvathUtils::RandomRangeFloat(1.8f, 2.8f) * s;
        // A pause past the budget is cut to what is left of it.
        pause = std::min(pause, std::max(0.0f, budget - total));
        total += pause;
        if (OnNormalTimeScale()) co_await engine::WaitForSeconds(pause);
    }
    if (OnNormalTimeScale()) co_await engine::WaitForSeconds(2.0f * s);
    iaOfensive.SubscribeDefenses();
    iaOfensive.StartSimulationShots();
}

void IABehaviour::FinishIA() {
    doingTurn = false;
    StopRoutines();
}

void IABehaviour::StopRoutines() {
    if (iaRoutine.valid()) {
        StopRoutine(iaRoutine);
        // BeginTurn starts a routine only while this handle is invalid, so a stopped one must be
        // forgotten here.
        iaRoutine = engine::RoutineHandle();
        iaOfensive.UnsusbscribeDefenses();
    }
    // Done even without a turn routine, because the shot search runs apart from it.
    iaOfensive.StopRoutines();
}
