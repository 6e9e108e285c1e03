/*
 * Lets the bot send emotes at moments of the match. Setup seeds the generator and draws a
 * character from it: which moments the bot reacts to, how likely, and how fast. Each moment tests
 * its trait and its chance, then goes through Emote, which may add follow-ups, and StartShow,
 * which fixes the final emote and wait before a routine shows it. The static entry points act on
 * the current instance, set by Setup and cleared by OnEndMatch, and outside that span they send
 * nothing.
 */
#include "bot/IAExpressions.h"

#include <algorithm>
#include <chrono>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "match/GameDirector.h"
#include "match/PanelGame.h"
#include "match/PlayerController.h"
#include "pitch/TeamColorsSetter.h"

// An id listed twice is twice as likely, because PickFrom draws a position in the list: 0 comes up
// twice as often as 2.
const std::vector<int32_t> IAExpressions::GoodEmotes = {0, 0, 2, 4, 5, 8, 8, 3, 10, 11, 12, 14, 14, 15, 15};
const std::vector<int32_t> IAExpressions::BadEmotes = {1, 2, 3, 6, 7, 9, 2, 3, 3, 9, 13, 13, 12, 14, 14};
// Zero stands for not worked out yet; SetIAExpressionsType fills it on first use, and a process
// reset makes it do so again.
int32_t IAExpressions::hashCodeEntrenador = 0;
int32_t IAExpressions::beginTurnAttacks = 0;
int32_t IAExpressions::beginTurnDefenses = 0;

namespace {

const bool kReset = engine::OnProcessReset([] {
    IAExpressions::beginTurnAttacks = 0;
    IAExpressions::beginTurnDefenses = 0;
    IAExpressions::hashCodeEntrenador = 0;
});

}  // namespace

// The position in the table is the emote being answered, so emote 2 is answered with 2, 6, 10 or
// 14. A new list needs at least one id of 8 or less, or PickFrom may never end.
IAExpressions::IAExpressions()
    : EmoteReplys{
          {4, 3, 6, 12, 13, 2},       {1, 6, 7, 9, 14, 15},      {2, 6, 10, 14},
          {3, 4, 5, 13, 15},          {4, 14, 12, 8, 4},         {5, 0, 8, 14, 12},
          {6, 5, 3, 13, 15},          {7, 1, 9, 14, 6, 15},      {8, 4, 2, 6, 12},
          {7, 1, 9, 14, 6, 15},       {10, 3, 8, 10, 15, 14, 5}, {11, 15, 14, 13, 12, 8, 4},
          {11, 15, 14, 13, 12, 8, 4}, {3, 15, 14, 13, 12, 8, 4}, {14, 4, 14, 4, 12, 8, 15},
          {5, 15, 14, 13, 12, 8, 4},
      } {}

IAExpressions::~IAExpressions() {
    Subscribe(false);
    if (instance_ == this) instance_ = nullptr;
}

int32_t IAExpressions::NameHash(const std::string& name) {
    // FNV-1a over the name's bytes.
    uint32_t h = 2166136261u;
    // Bytes are taken as unsigned, so accented letters hash alike whether or not char is signed.
    // The 32-bit product wraps by definition.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

// The traits compare a draw from 0 to this bound less one with fixed limits, so a lower bound
// makes them likelier. 10 emotes over 4 matches give 100 - 7 = 93; the bound never falls below 85
// for counts of 0 or more, and there a limit of 85 is certain.
int32_t IAExpressions::DrawBound(int32_t emotes, int32_t matches) {
    if (matches <= 0) return 100;
    return 100 - std::min(15, (3 * emotes) / matches);
}

void IAExpressions::Subscribe(bool on) {
    // Setup may run again and OnEndMatch is followed by the destructor, so asking for the present
    // state changes nothing.
    if (on == subscribed_) return;
    subscribed_ = on;
    if (on)
        EventsManager::OnDoGoal.Add(this, &IAExpressions::OnGoal);
    else
        EventsManager::OnDoGoal.Remove(this, &IAExpressions::OnGoal);
}

void IAExpressions::Setup(PlayerController* playerIA) {
    instance_ = this;
    // The match is counted before the traits are drawn, because their bound depends on the emotes
    // per match, this match included.
    ++playerMatchCount;
    SetIAExpressionsType(playerIA ? playerIA->level : 1, playerIA ? playerIA->playerName : std::string());
    Subscribe(true);
    // The start of the match.
    if (emotesOnStartMatch && Chance(chanceOnStartMatch)) {
        const int32_t id = Chance(0.75f) ? GoodEmote() : RandomEmote();
        Emote(id, Range(2.0f, 6.0f));
    }
}

// All traits come from one generator in a fixed order. Adding, removing or moving a draw changes
// every later trait of a bot with the same name.
void IAExpressions::SetIAExpressionsType(int32_t playerLevel, const std::string& playerName) {
    if (hashCodeEntrenador == 0)
        hashCodeEntrenador = NameHash(CorvathUtils::GetTextFromSmartLoc("TutorialEntrenador"));
    const int32_t hash = NameHash(playerName);
    if (hash == hashCodeEntrenador) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // The trainer's name would give the same character each time, so this seed is the time of
        // day in milliseconds. Other bots are seeded by name.
        random_.seed(static_cast<uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 86400000));
        if (TeamColorsSetter* colours = TeamColorsSetter::Instance()) colours->SetRival(0, 1);
    } else {
        random_.seed(static_cast<uint32_t>(hash));
    }
    // Whole-number division opens two more emotes every three levels: 8 for levels 1 to 3, 10 from
    // level 4, and 16 at level 13, within the total.
    maxIdEmote = std::min(TotalNumEmotes, ((playerLevel - 1) / 3) * 2 + 8);
    baseReactionTime = Range(0.0f, 1.0f) * 0.66f;
    const int32_t m = DrawBound(playerEmoteCount, playerMatchCount);
    auto draw = [this, m] { return std::uniform_int_distribution<int32_t>(0, m - 1)(random_); };
    auto real = [this] { return Range(0.0f, 1.0f); };
    emotesOnPlayerEmote = draw() < 85;
    chanceOnPlayerEmote = real() * 0.8f;
    emotesMoreThanOnce = draw() < 40;
    chanceMoreThanOnce = real() * 0.33f;
    emotesRandomized = draw() < 30;
    chanceRandomized = real() * 0.33f;
    // With the full bound of 100 this is true for 60 draws in 100.
    const bool quiet = draw() >= 40;
    // A quiet bot skips the whole-number draws of the moments below but still draws every chance.
    auto trait = [&](int32_t below) { return !quiet && draw() < below; };
    emotesOnStartMatch = trait(50);
    chanceOnStartMatch = real();
    emotesOnBeginAttack = trait(25);
    chanceOnBeginAttack = real() * 0.33f;
    emotesOnBeginDefense = trait(25);
    chanceOnBeginDefense = real() * 0.33f;
    emotesOnEndMatch = trait(70);
    chanceOnEndMatch = real();
    emotesOnGoal = trait(66);
    chanceOnGoal = real();
    emotesOnOponentGoal = trait(33);
    chanceOnOponentGoal = real();
    emotesOnStickHitted = trait(25);
    chanceOnStickHitted = real();
}

bool IAExpressions::Chance(float chance) {
    return Range(0.0f, 1.0f) < chance;
}

float IAExpressions::Range(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
}

// Emotes above the bot's limit are drawn again, so the others keep their relative weight. The list
// must not be empty, since its size less one would wrap around.
int32_t IAExpressions::PickFrom(const std::vector<int32_t>& list) {
    // Every list holds an id of 8 or less, and maxIdEmote is at least 8, so this ends.
    std::uniform_int_distribution<size_t> index(0, list.size() - 1);
    while (true) {
        const int32_t id = list[index(random_)];
        if (id <= maxIdEmote) return id;
    }
}

int32_t IAExpressions::ReplyTo(int32_t idEmote) {
    if (idEmote < 0 || static_cast<size_t>(idEmote) >= EmoteReplys.size()) return RandomEmote();
    return PickFrom(EmoteReplys[static_cast<size_t>(idEmote)]);
}

int32_t IAExpressions::GoodEmote() {
    return PickFrom(GoodEmotes);
}

int32_t IAExpressions::BadEmote() {
    return PickFrom(BadEmotes);
}

int32_t IAExpressions::RandomEmote() {
    return std::uniform_int_distribution<int32_t>(0, std::max(0, maxIdEmote - 1))(random_);
}

// Each follow-up is timed from the same first delay, not from the one before it, so several can
// come close together or change places. Six in ten answer the previous emote and the rest repeat
// it. The chance is drawn as a third at most, so the loop soon ends.
void IAExpressions::Emote(int32_t idEmote, float delay) {
    StartShow(idEmote, delay);
    if (!emotesMoreThanOnce) return;
    while (Chance(chanceMoreThanOnce)) {
        if (Chance(0.6f)) idEmote = ReplyTo(idEmote);
        StartShow(idEmote, delay + 0.75f + Range(0.0f, 0.75f));
    }
}

void IAExpressions::StartShow(int32_t idEmote, float delay) {
    // The waits and the swap are drawn now, so a show needs nothing of this part when it fires.
    const float wait = delay + baseReactionTime + Range(0.0f, 1.0f);
    if (emotesRandomized && Chance(chanceRandomized))
        idEmote = Chance(0.5f) ? ReplyTo(idEmote) : RandomEmote();
    GameManager* host = GameManager::Instance();
    if (!host) {
        engine::Log::Warning("IAExpressions: no game manager to run the emote's show on");
        return;
    }
    // Runs on the game manager and carries only values and the shared log, so a show already
    // started still plays after this part is gone.
    host->StartRoutine(ShowEmote(idEmote, wait, shown_));
}

// The parameters are taken by value because the routine resumes long after its caller has
// returned. The panel is looked up after the wait, as the match screen may have closed meanwhile.
engine::Routine IAExpressions::ShowEmote(int32_t idEmote, float wait,
                                         std::shared_ptr<std::vector<int32_t>> log) {
    co_await engine::WaitForSeconds(wait);
    log->push_back(idEmote);
    if (PanelGame::isValid()) PanelGame::Instance()->ShowExpression(false, idEmote);
}

void IAExpressions::OnPlayerExpression(int32_t idEmote) {
    IAExpressions* self = instance_;
    if (!self) return;
    // Counted even when no reply follows, since the count feeds the bound for later traits.
    ++self->playerEmoteCount;
    if (!self->emotesOnPlayerEmote || !self->Chance(self->chanceOnPlayerEmote)) return;
    int32_t reply = self->ReplyTo(idEmote);
    // Rather than echo the human's emote at once, two times in three the bot draws again, which
    // may still give the same one.
    if (reply == idEmote) reply = self->Chance(0.66f) ? self->ReplyTo(idEmote) : idEmote;
    self->Emote(reply, self->Range(0.5f, 1.5f));
}

void IAExpressions::OnBeginTurnAttack() {
    ++beginTurnAttacks;
    IAExpressions* self = instance_;
    if (!self || !self->emotesOnBeginAttack || !self->Chance(self->chanceOnBeginAttack)) return;
    self->Emote(self->RandomEmote(), self->Range(0.0f, 3.0f));
}

void IAExpressions::OnBeginTurnDefense() {
    ++beginTurnDefenses;
    IAExpressions* self = instance_;
    if (!self || !self->emotesOnBeginDefense || !self->Chance(self->chanceOnBeginDefense)) return;
    self->Emote(self->RandomEmote(), self->Range(0.0f, 5.0f));
}

void IAExpressions::OnStickHitted() {
    ++stickHits;
    if (instance_ != this || !emotesOnStickHitted || !Chance(chanceOnStickHitted)) return;
    // Answers a good emote of its own choosing, as if the human had just sent it.
    Emote(ReplyTo(GoodEmote()), Range(1.0f, 3.0f));
}

void IAExpressions::OnGoal(bool isMeGoal) {
    if (instance_ != this) return;
    GameDirector* director = GameDirector::Current();
    // Goals are met with silence outside bot matches and before turn 2.
    if (!director || !director->vsIA || director->numberCurrentTurn < 2) return;
    // A false flag means the bot scored, so it picks from the good emotes; a goal by the human
    // draws a bad one.
    if (!isMeGoal) {
        if (emotesOnGoal && Chance(chanceOnGoal)) Emote(GoodEmote(), Range(1.0f, 4.0f));
    } else if (emotesOnOponentGoal && Chance(chanceOnOponentGoal)) {
        Emote(BadEmote(), Range(1.0f, 4.0f));
    }
}

// The closing emote mirrors the result: a bad one when the human wins, otherwise a reply to a good
// one. Afterwards no goal or turn reaches this instance until Setup runs again.
void IAExpressions::OnEndMatch(bool winMe) {
    if (emotesOnEndMatch && Chance(chanceOnEndMatch)) {
        const int32_t id = winMe ? BadEmote() : ReplyTo(GoodEmote());
        Emote(id, Range(2.0f, 5.0f));
    }
    Subscribe(false);
    if (instance_ == this) instance_ = nullptr;
}
