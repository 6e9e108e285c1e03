// The own profile's resources, statistics and progression, and its deck, card, chest-slot and purchase
// operations (the load and save machinery is in PlayerManager.cpp).
#include <algorithm>
#include <limits>
#include <type_traits>

#include "core/AnalyticsManager.h"
#include "core/CryptManager.h"
#include "core/FirebaseManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/LeagueHooks.h"
#include "core/MatchHooks.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "platform/Numbers.h"
#include "platform/Preferences.h"

namespace {

// Fetches the current store on each call instead of keeping a reference to it.
platform::Preferences& Prefs() {
    return platform::Preferences::Current();
}

// A whole number, surrounding blanks allowed.
std::optional<int64_t> ParseWholeAnswer(std::string_view text) {
    // Blanks, line feeds and carriage returns are cut from both ends, so " 42\r\n" is parsed as
    // "42". Other characters stay and are left to the parser to judge.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return platform::ParseInteger(text);
}

}  // namespace

// ---------------------------------------------------------------- properties
// Each property mirrors its value into the analytics parameter store.

using INT_PARAMS = PersistentDataObject::INT_PARAMS;
using STRING_PARAMS = PersistentDataObject::STRING_PARAMS;

void PlayerManager::pGuid(const std::string& value) {
    guid = value;
    PersistentDataObject::Stage(STRING_PARAMS::kickvale_userID, value);
}

// The stored preference is the source and the member a copy refreshed on each read, so writing the
// level member directly is lost at the next call. A missing key reads as level 1.
int32_t PlayerManager::pLevel() {
    level = Prefs().GetInt(kKeyLevel, 1);
    return level;
}

// Changes the member, the preference and the staged parameters, but queues no profile save;
// callers such as AddExperience do that themselves.
void PlayerManager::pLevel(int32_t value) {
    level = value;
    Prefs().SetInt(kKeyLevel, value);
    PersistentDataObject::Stage(INT_PARAMS::user_level, value);
    PersistentDataObject::Stage(INT_PARAMS::userScore, value);
}

// Reads the preference again and overwrites the member, as pLevel does; a missing key gives 0.
int32_t PlayerManager::pCoins() {
    coins = Prefs().GetInt(kKeyCoins, 0);
    return coins;
}

// The balance never goes below zero: with 30 coins, a cost of 50 passes -20 and 0 is stored. The
// clamped member, not the argument, goes to the preference and the parameter, so the three agree.
void PlayerManager::pCoins(int32_t value) {
    coins = std::max(value, 0);
    Prefs().SetInt(kKeyCoins, coins);
    PersistentDataObject::Stage(INT_PARAMS::balance_gold, coins);
}

int32_t PlayerManager::pGems() {
    gems = Prefs().GetInt(kKeyGems, 0);
    return gems;
}

// Same floor at zero as for coins, applied before the value is stored and staged.
void PlayerManager::pGems(int32_t value) {
    gems = std::max(value, 0);
    Prefs().SetInt(kKeyGems, gems);
    PersistentDataObject::Stage(INT_PARAMS::balance_gem, gems);
}

int32_t PlayerManager::pCups() {
    cups = Prefs().GetInt(kKeyCups, 0);
    return cups;
}

// Unlike coins and gems, cups are stored as given, with no floor at zero.
void PlayerManager::pCups(int32_t value) {
    cups = value;
    Prefs().SetInt(kKeyCups, value);
    PersistentDataObject::Stage(INT_PARAMS::balance_trophy, value);
}

// The parameter receives the arena's text form, not its number. The preferences are not written
// here, and saving is left to SaveStadiumChange.
void PlayerManager::pStadium(int32_t value) {
    stadium = value;
    PersistentDataObject::Stage(STRING_PARAMS::missionSand,
                                Structs::ToString(static_cast<Structs::Arenas>(value)));
}

// The total is derived, never counted separately. The new wins are stored first because the sum
// reads the member: 10 wins, 3 ties and 5 losses give 18. The setters for losses and ties follow
// the same order.
void PlayerManager::pStats_matchs_wins(int32_t value) {
    stats_matchs_wins = value;
    pStats_total_matches(stats_matchs_wins + stats_matchs_ties + stats_matchs_loses);
    PersistentDataObject::Stage(INT_PARAMS::progressVictory, value);
}

void PlayerManager::pStats_matchs_loses(int32_t value) {
    stats_matchs_loses = value;
    pStats_total_matches(stats_matchs_loses + stats_matchs_wins + stats_matchs_ties);
    PersistentDataObject::Stage(INT_PARAMS::progressLose, value);
}

void PlayerManager::pStats_matchs_ties(int32_t value) {
    stats_matchs_ties = value;
    pStats_total_matches(stats_matchs_ties + stats_matchs_wins + stats_matchs_loses);
    PersistentDataObject::Stage(INT_PARAMS::progressTie, value);
}

// Called by the three result setters with their fresh sum; one total feeds two parameters.
void PlayerManager::pStats_total_matches(int32_t value) {
    stats_total_matches = value;
    PersistentDataObject::Stage(INT_PARAMS::userXP, value);
    PersistentDataObject::Stage(INT_PARAMS::progress_matches, value);
}

void PlayerManager::pStats_goal_favor(int32_t value) {
    stats_goal_favor = value;
    PersistentDataObject::Stage(INT_PARAMS::progressGoalsInFavor, value);
}

void PlayerManager::pStats_goal_against(int32_t value) {
    stats_goal_against = value;
    PersistentDataObject::Stage(INT_PARAMS::progressGoalsAgainst, value);
}

// Season, division and league are staged as text, as their parameters belong to the string set.
void PlayerManager::pSeason(int32_t value) {
    current_season = value;
    PersistentDataObject::Stage(STRING_PARAMS::season, std::to_string(value));
}

void PlayerManager::pDivision(int32_t value) {
    current_division = value;
    PersistentDataObject::Stage(STRING_PARAMS::division, std::to_string(value));
}

void PlayerManager::pLeague(int32_t value) {
    current_league = value;
    PersistentDataObject::Stage(STRING_PARAMS::league, std::to_string(value));
}

// Shares the user property "auth_id" with pIosAccount, so whichever setter runs last decides its
// value. Without a FirebaseManager only the member changes.
void PlayerManager::pGoogleAccount(const std::string& value) {
    googleaccount = value;
    if (FirebaseManager* firebase = FirebaseManager::instance) firebase->SetUserProperty("auth_id", value);
}

void PlayerManager::pIosAccount(const std::string& value) {
    iosaccount = value;
    if (FirebaseManager* firebase = FirebaseManager::instance) firebase->SetUserProperty("auth_id", value);
}

// ---------------------------------------------------------------- progression

bool PlayerManager::AddExperience(int32_t amount, engine::Vector3 posResources, bool forceSave) {
    // The gain is applied before saving so that the queued fields hold the new experience and
    // level.
    const bool levelUp = GainExperience(amount, posResources);
    if (forceSave) {
        SaveUserForce(kExperienceFields);
    } else {
        SaveUser(true, kExperienceFields);
    }
    return levelUp;
}

// Adds experience and raises the player by at most one level, without saving. At level 3 with 90
// experience and a threshold of 100, a gain of 25 makes 115, so the level becomes 4 and 15
// remains. If the remainder also covers the next threshold, it waits for the next gain.
bool PlayerManager::GainExperience(int32_t amount, engine::Vector3 posResources) {
    exp += amount;
    const GameInfoManager* data = GameInfoManager::Instance();
    // Without game data the limit is 0, so a normal level fails the test below and data is not
    // dereferenced.
    const int32_t maxLevel = data ? data->economyStat.maxLevelCards : 0;
    const int32_t current = pLevel();
    bool levelUp = false;
    // At the top level the experience still adds up, but there is no effect and no level change.
    if (current < maxLevel) {
        if (hooks.playExperienceEffect) hooks.playExperienceEffect(posResources);
        const auto& levels = data->economyStat.playerLevels;
        // Row 0 holds the threshold for leaving level 1, hence current - 1. A level without a row
        // cannot be raised, and the test keeps the index inside the table.
        if (current >= 1 && static_cast<size_t>(current - 1) < levels.size() &&
            exp >= levels[static_cast<size_t>(current - 1)].exp) {
            exp -= levels[static_cast<size_t>(current - 1)].exp;
            pLevel(current + 1);
            levelUp = true;
        }
    }
    if (hooks.updateExp) hooks.updateExp();
    return levelUp;
}

// Grants the experience for the card's present level, then raises the card. The returned flag is
// the one Apply reports, and does not tell whether the card was upgraded.
bool PlayerManager::UpgradeCard(CardPlayer cardPlayer, int32_t needCards) {
    PersistentDataObject::Stage(INT_PARAMS::nivelCarta, cardPlayer.level);
    // Looked up with the level before the upgrade: a card going from 4 to 5 earns the amount for
    // 4.
    const int32_t amount = cardsManager.GetCardExperienceByLevel(cardPlayer.idCard, cardPlayer.level);
    // With no hook for the button's position, the experience effect starts from a default vector.
    const engine::Vector3 position =
        hooks.upgradeButtonPosition ? hooks.upgradeButtonPosition() : engine::Vector3{};
    GoodsApplied applied;
    Apply({.reason = "card upgrade experience",
           .experience = ExperienceGain{.amount = amount, .from = position},
           .raiseChange = false},
          &applied);
    UpdateLevelCard(cardPlayer, needCards, false);
    return applied.levelUp;
}

// Called after pStadium has set the new value, since both the save and the staged id read it. The
// id is staged before the analytics call so that the store already holds the new stadium by then.
void PlayerManager::SaveStadiumChange() {
    SaveUser(true, {UserFields::stadium});
    PersistentDataObject::Stage(STRING_PARAMS::stadium_id, "Stadium_" + std::to_string(pStadium()));
    if (AnalyticsManager* analytics = AnalyticsManager::instance) analytics->StadiumChanged();
}

// Moves the player by cups, first between stadiums and, at the last stadium, between divisions.
// True means that something changed and was queued for saving. A move normally covers one step per
// call, so a large jump in cups takes several calls.
bool PlayerManager::CheckUpgradeStadium() {
    const GameInfoManager* data = GameInfoManager::Instance();
    if (!data || data->listStadiums.empty()) return false;
    const auto& stadiums = data->listStadiums;
    const int32_t last = static_cast<int32_t>(stadiums.size()) - 1;
    // The index is clamped, so a stadium number outside the list reads the nearest end's
    // threshold.
    auto threshold = [&](int32_t index) {
        return stadiums[static_cast<size_t>(std::clamp(index, 0, last))].cups;
    };
    const int32_t wins = stats_matchs_wins;

    if (pStadium() < last) {
        bool changed = false;
        // Going up needs the next stadium's cups exactly or more, plus enough wins. If stadium 2
        // asks for 800, a player in stadium 1 with 800 cups moves up.
        if (pCups() >= threshold(pStadium() + 1) && wins >= kWinsForStadiumMove) {
            pStadium(pStadium() + 1);
            SaveStadiumChange();
            changed = true;
        }
        // The margin keeps a player near a threshold from moving back and forth. With a threshold
        // of 800 and a margin of 50, 750 cups still hold the stadium and 749 lose it. Stadiums 0
        // and 1 are never left downwards here. After a promotion this test reads the new stadium.
        if (pStadium() >= 2 && pCups() < threshold(pStadium()) - kStadiumDemotionMargin &&
            wins >= kWinsForStadiumMove) {
            pStadium(pStadium() - 1);
            SaveStadiumChange();
            return true;
        }
        return changed;
    }

    // Falling out of the last stadium returns before any division is looked at, so
    // current_division keeps its value.
    if (pCups() < threshold(last) - kStadiumDemotionMargin) {
        pStadium(pStadium() - 1);
        SaveStadiumChange();
        return true;
    }
    const std::vector<int32_t> divisions = core::DivisionCups();
    if (divisions.empty()) return false;
    const int32_t lastDivision = static_cast<int32_t>(divisions.size()) - 1;
    const int32_t division = current_division;
    // A division is lost with the same margin as a stadium. Leaving division 0 gives -1, which
    // stands for no division and is taken up again by the entry case below.
    if (division >= 0 && division <= lastDivision &&
        pCups() < divisions[static_cast<size_t>(division)] - kStadiumDemotionMargin) {
        pDivision(division - 1);
        SaveUser(true, {UserFields::current_division});
        return true;
    }
    // The highest division has nothing above it; leaving here also keeps the next index inside the
    // table.
    if (division >= lastDivision) return false;
    // A player without a division enters at 0. With thresholds 4000 and 4500, 4600 cups first give
    // division 0, and the next call gives division 1.
    const int32_t next = division < 0 ? 0 : division + 1;
    if (pCups() >= divisions[static_cast<size_t>(next)]) {
        pDivision(next);
        SaveUser(true, {UserFields::current_division});
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- decks

DeckSlots* PlayerManager::Deck(int32_t idDeck) {
    // Checks both the fixed number of decks and the list's real size, as the list may hold fewer.
    // Callers get null and must stop there.
    if (idDeck < 0 || idDeck >= kDeckCount || static_cast<size_t>(idDeck) >= listCardsSlots.size()) {
        engine::Log::Error("PlayerManager: no deck slot " + std::to_string(idDeck));
        return nullptr;
    }
    // Points into the vector, so the pointer is valid only until listCardsSlots changes size.
    return &listCardsSlots[static_cast<size_t>(idDeck)];
}

namespace {

// Writes position `index` of a deck list, growing it to hold it; false for a position out of range.
bool SetPosition(std::vector<int32_t>& list, int32_t index, int32_t size, int32_t value) {
    // Refused before the list is touched, so a bad position never grows it.
    if (index < 0 || index >= size) {
        engine::Log::Error("PlayerManager: no deck position " + std::to_string(index));
        return false;
    }
    // A list of 3 entries asked for position 5 grows to 6, and the skipped positions 3 and 4 hold
    // 0.
    if (list.size() <= static_cast<size_t>(index)) list.resize(static_cast<size_t>(index) + 1, 0);
    list[static_cast<size_t>(index)] = value;
    return true;
}

}  // namespace

// Saves only after the position was written, under a key made from deck and slot. The same card
// given again is queued again, as no comparison is made here.
void PlayerManager::UpdateCardDeck(int32_t idDeck, int32_t idSlot, int32_t idCard) {
    DeckSlots* deck = Deck(idDeck);
    if (!deck || !SetPosition(deck->listCards, idSlot, DeckSlots::kCards, idCard)) return;
    SaveUser(DeckSlots::SlotKey(idDeck, idSlot), std::to_string(idCard));
}

// Each deck gets its own key and save; a deck missing from the list is logged and the others still
// change.
void PlayerManager::UpdateCardAllDeck(int32_t idSlot, int32_t idCard) {
    for (int32_t deck = 0; deck < kDeckCount; ++deck) UpdateCardDeck(deck, idSlot, idCard);
}

void PlayerManager::UpdateEmojiDeck(int32_t idDeck, int32_t idSlot, int32_t idEmoji) {
    DeckSlots* deck = Deck(idDeck);
    if (!deck) return;
    // The deck's cosmetics are saved only when they change: a slot given the emoji it holds sends nothing.
    const bool same = idSlot >= 0 && static_cast<size_t>(idSlot) < deck->listEmojis.size() &&
                      deck->listEmojis[static_cast<size_t>(idSlot)] == idEmoji;
    // The order matters: an unchanged slot leaves before SetPosition runs, and a position out of
    // range leaves before the save.
    if (same || !SetPosition(deck->listEmojis, idSlot, DeckSlots::kEmojis, idEmoji)) return;
    SaveUser(DeckSlots::EmojiKey(idDeck, idSlot), std::to_string(idEmoji));
}

// The three parts are written and queued together without comparing them to the old crest.
void PlayerManager::UpdateCrestDeck(int32_t idDeck, int32_t idColor, int32_t idPattern, int32_t idDetail) {
    DeckSlots* deck = Deck(idDeck);
    if (!deck) return;
    deck->idColor = idColor;
    deck->idPattern = idPattern;
    deck->idDetail = idDetail;
    SaveUser(DeckSlots::ColorKey(idDeck), std::to_string(idColor));
    SaveUser(DeckSlots::PatternKey(idDeck), std::to_string(idPattern));
    SaveUser(DeckSlots::DetailKey(idDeck), std::to_string(idDetail));
}

void PlayerManager::UpdateAlignmentDeck(int32_t idDeck, int32_t idAlign) {
    DeckSlots* deck = Deck(idDeck);
    if (!deck || deck->idAlignment == idAlign) return;
    deck->idAlignment = idAlign;
    SaveUser(DeckSlots::AlignmentKey(idDeck), std::to_string(idAlign));
}

// Kit and colour are compared separately, so changing just the colour queues one field.
void PlayerManager::UpdateKitDeck(int32_t idDeck, int32_t idKit, int32_t idKitColor) {
    DeckSlots* deck = Deck(idDeck);
    if (!deck) return;
    if (deck->idKits != idKit) {
        deck->idKits = idKit;
        SaveUser(DeckSlots::KitsKey(idDeck), std::to_string(idKit));
    }
    if (deck->idKitColor != idKitColor) {
        deck->idKitColor = idKitColor;
        SaveUser(DeckSlots::KitColorKey(idDeck), std::to_string(idKitColor));
    }
}

// Takes an unknown deck as not holding the card, without an error in the log, since this is a
// question and not a change.
bool PlayerManager::CardHasInDeck(int32_t idCard, int32_t idDeck) const {
    if (idDeck < 0 || static_cast<size_t>(idDeck) >= listCardsSlots.size()) return false;
    const auto& cards = listCardsSlots[static_cast<size_t>(idDeck)].listCards;
    return std::find(cards.begin(), cards.end(), idCard) != cards.end();
}

// Looks at the selected deck alone; an emoji placed in another deck gives false.
bool PlayerManager::EmojiHasInDeck(int32_t idEmoji) const {
    if (deckselected < 0 || static_cast<size_t>(deckselected) >= listCardsSlots.size()) return false;
    const auto& emojis = listCardsSlots[static_cast<size_t>(deckselected)].listEmojis;
    return std::find(emojis.begin(), emojis.end(), idEmoji) != emojis.end();
}

bool PlayerManager::HasKit(int32_t idKit) const {
    return kitsManager.HasKit(idKit);
}

// Passes on the selected deck's kit and colour. Does nothing when there is no hook or the
// selection lies outside the loaded decks.
void PlayerManager::SetTeamPlayer() {
    if (!hooks.setTeamPlayer) return;
    if (deckselected < 0 || static_cast<size_t>(deckselected) >= listCardsSlots.size()) return;
    const DeckSlots& deck = listCardsSlots[static_cast<size_t>(deckselected)];
    hooks.setTeamPlayer(deck.idKits, deck.idKitColor);
}

// ---------------------------------------------------------------- cards

void PlayerManager::AddCards(int32_t idCard, int32_t amount) {
    // The card is edited as a local copy; UpdateCardAmount puts the result into the save pool and
    // the cards manager. Without that call the change would be lost.
    CardPlayer card = cardsManager.GetCardPlayer(idCard);
    card.amountCards += amount;
    card.shopAmount += amount;
    UpdateCardAmount(card);
}

// The pool and the manager get the same card, so what is saved matches what the game holds. The
// other card operations below keep to this pair as well.
void PlayerManager::UpdateCardAmount(CardPlayer card) {
    AddPoolCard(card, true);
    cardsManager.UpdateCard(card, true);
}

void PlayerManager::UpdateCardAppearTime(CardPlayer card, int32_t appearTime) {
    card.appearTime = appearTime;
    AddPoolCard(card, false);
    cardsManager.UpdateCard(card, false);
}

// Spends the cards and raises the level in one step: level 4 with 30 cards and a need of 20
// becomes level 5 with 10. The caller must make sure that the cards suffice, as the subtraction
// has no floor. UpgradeCard passes false for the event.
void PlayerManager::UpdateLevelCard(CardPlayer card, int32_t needCards, bool sendEvent) {
    card.level += 1;
    card.amountCards -= needCards;
    AddPoolCard(card, true);
    cardsManager.UpdateCard(card, sendEvent);
}

namespace {

// Only matches of the ranked kinds count card use and goals.
bool CountsCardStats() {
    // Outside a match there is nothing to count, so the answer is no.
    const std::optional<core::MatchStatus> match = core::CurrentMatch();
    if (!match) return false;
    return match->matchOpponentType == Structs::MatchOpponentType::Normal ||
           match->matchOpponentType == Structs::MatchOpponentType::ForceIA;
}

}  // namespace

// The match kind is tested before the card is looked up, so other matches touch neither the pool
// nor the manager.
void PlayerManager::AddUsedToCharacter(int32_t idCharacter) {
    if (!CountsCardStats()) return;
    CardPlayer card = cardsManager.GetCardPlayerFromCharacter(idCharacter);
    card.amountUsed += 1;
    AddPoolCard(card, false);
    cardsManager.UpdateCard(card, true);
}

// Adds one goal per call, to the card found through the character's id and not through a card id.
void PlayerManager::AddGoalToCharacter(int32_t idCharacter) {
    if (!CountsCardStats()) return;
    CardPlayer card = cardsManager.GetCardPlayerFromCharacter(idCharacter);
    card.amountGoals += 1;
    AddPoolCard(card, false);
    cardsManager.UpdateCard(card, true);
}

// ---------------------------------------------------------------- chest slots

PlayerManager::ChestSlotFields PlayerManager::ChestSlotAt(int32_t slot) {
    // Gives pointers to the slot's members, so a write through them changes the profile directly.
    // Callers can then loop over the slots although each has members of its own.
    switch (slot) {
        case 0:
            return {&chest_slot0_state, &chest_slot0_type, &chest_slot0_time,
                    &chest_slot0_arena, &chest_slot0_ad,   &chestSlot0Time};
        case 1:
            return {&chest_slot1_state, &chest_slot1_type, &chest_slot1_time,
                    &chest_slot1_arena, &chest_slot1_ad,   &chestSlot1Time};
        case 2:
            return {&chest_slot2_state, &chest_slot2_type, &chest_slot2_time,
                    &chest_slot2_arena, &chest_slot2_ad,   &chestSlot2Time};
        // Slot 3 and also any number outside 0 to 2 end here, so callers must keep to the valid
        // slots themselves.
        default:
            return {&chest_slot3_state, &chest_slot3_type, &chest_slot3_time,
                    &chest_slot3_arena, &chest_slot3_ad,   &chestSlot3Time};
    }
}

// Lets const methods share the switch above. The pointers remain writable, so const callers must
// only read through them, as the three queries below do.
PlayerManager::ChestSlotFields PlayerManager::ChestSlotAt(int32_t slot) const {
    return const_cast<PlayerManager*>(this)->ChestSlotAt(slot);
}

// Relies on the slot fields standing in UserFields from number 90 on, five per slot: slot 2 with
// part 3 gives 90 + 10 + 3 = 103. Moving those enum members would make saves name the wrong field.
PlayerManager::UserFields PlayerManager::ChestSlotField(int32_t slot, ChestSlotPart part) {
    return static_cast<UserFields>(90 + 5 * slot + static_cast<int32_t>(part));
}

// Sets the parsed time and its text together so that they never differ. Saving is left to the
// caller.
void PlayerManager::SetChestSlotTime(int32_t slot, DateTime time) {
    ChestSlotFields fields = ChestSlotAt(slot);
    *fields.timeParsed = time;
    *fields.time = GameVersionManager::FormatTime(time);
}

// Saves only when a slot was found; a result of -1 means that no slot was empty and nothing
// changed.
int32_t PlayerManager::AddChest(Structs::ChestType type) {
    const int32_t s = PutChest(type);
    if (s >= 0) SaveUser(true, ChestFields(s));
    return s;
}

// Fills the lowest empty slot and returns its number without saving, so a caller other than
// AddChest has to queue ChestFields itself. The arena is the stadium at this moment, and a later
// move does not alter it.
int32_t PlayerManager::PutChest(Structs::ChestType type) {
    for (int32_t s = 0; s < kChestSlots; ++s) {
        ChestSlotFields slot = ChestSlotAt(s);
        if (*slot.state != static_cast<int32_t>(Structs::ChestState::Empty)) continue;
        *slot.state = static_cast<int32_t>(Structs::ChestState::Locked);
        *slot.type = static_cast<int32_t>(type);
        *slot.arena = stadium;
        *slot.ad = 1;
        // Remembers the slot just filled; ChestFields lists this field too, so it is saved with
        // the chest.
        show_chest_slot = s;
        return s;
    }
    return -1;
}

// Names what PutChest changed: for slot 1 the numbers 95, 96, 98 and 99, plus show_chest_slot.
// Offset 2 is skipped. The numbering must agree with ChestSlotField.
std::vector<PlayerManager::UserFields> PlayerManager::ChestFields(int32_t s) {
    return {static_cast<UserFields>(90 + 5 * s), static_cast<UserFields>(91 + 5 * s),
            static_cast<UserFields>(93 + 5 * s), static_cast<UserFields>(94 + 5 * s),
            UserFields::show_chest_slot};
}

bool PlayerManager::HasChestSlotState(int32_t state) const {
    for (int32_t s = 0; s < kChestSlots; ++s)
        if (*ChestSlotAt(s).state == state) return true;
    return false;
}

// The state alone is not enough: a slot still marked as opening whose time has passed does not
// count. A time equal to the server's present time still does.
bool PlayerManager::HasChestSlotOpening() const {
    const DateTime now = ServerNow();
    for (int32_t s = 0; s < kChestSlots; ++s) {
        ChestSlotFields slot = ChestSlotAt(s);
        if (*slot.state == static_cast<int32_t>(Structs::ChestState::Opening) && !(*slot.timeParsed < now))
            return true;
    }
    return false;
}

// Gives the first slot in that state. 0 means either slot 0 or no match, so use HasChestSlotState
// where the two must be told apart.
int32_t PlayerManager::GetIDSlot(int32_t state) const {
    for (int32_t s = 0; s < kChestSlots; ++s)
        if (*ChestSlotAt(s).state == state) return s;
    return 0;
}

// Sends the id now held and takes the next one from the answer. A failed attempt may call this
// method again, which builds the form anew.
void PlayerManager::GetNextChestType() {
    numTrysChest.BeforeRequest();
    platform::FormFields form{{"idPlayer", std::to_string(idplayers)},
                              {"idNext", std::to_string(next_chest_id)}};
    Post("getNextChest.php", std::move(form), WebRequestDirector::ERROR_TYPES::nextChestPlayer,
         [this](int, const std::string& text) {
             // Only the next chest's two fields are taken from the answer, never other profile keys.
             std::optional<int32_t> id;
             // Both stay empty if deciphering, parsing or reading fails, so these failures share
             // the one retry path at the end.
             std::optional<int32_t> type;
             if (auto plain = CryptManager::DecryptString(text)) {
                 auto parsed = platform::ParseJson(plain.Value());
                 if (parsed && parsed.Value().is_object()) {
                     int32_t value = 0;
                     if (platform::Read(parsed.Value(), "next_chest_id", value)) id = value;
                     if (platform::Read(parsed.Value(), "next_chest_type", value)) type = value;
                 }
             }
             // One of the two fields is enough for success; a field missing from the answer keeps
             // its old value.
             if (id || type) {
                 if (id) next_chest_id = *id;
                 if (type) next_chest_type = *type;
                 numTrysChest.Succeeded();
                 return;
             }
             if (numTrysChest.Failed("getNextChest:1")) GetNextChestType();
         });
}

// ---------------------------------------------------------------- purchases

void PlayerManager::PostBuy(std::string file, platform::FormFields form, WebRequestDirector::ERROR_TYPES type,
                            ContentRetry& tries, std::function<bool(const std::string& plain)> accept,
                            std::string code) {
    // Shared path of the alignment, emoji and kit purchases: post, decipher, let accept judge the
    // text, and ask again as long as the counter allows it.
    tries.BeforeRequest();
    // The copy is what gets moved away; the answer's delegate needs the original form to repeat
    // the same request.
    platform::FormFields sent = form;
    // The delegate holds its own copies of the arguments but only a reference to tries, so the
    // counter must outlive the answer. The callers pass members of this object.
    Post(file, std::move(sent), type,
         [this, file, form, type, &tries, accept, code](int, const std::string& text) {
             auto plain = CryptManager::DecryptString(text);
             // accept sees deciphered text only, and may change the profile, as BuyAlignment's
             // does. Its false counts as a failed attempt.
             if (plain && accept(plain.Value())) {
                 tries.Succeeded();
                 return;
             }
             if (tries.Failed(code)) PostBuy(file, form, type, tries, accept, code);
         });
}

// The alignment is added only once the answer arrives, because the answer carries the row number
// that AddAlignment needs.
void PlayerManager::BuyAlignment(int32_t idAlignment) {
    PostBuy(
        "saveBuyAlignment.php",
        {{"idPlayer", std::to_string(idplayers)}, {"idAlign", std::to_string(idAlignment)}},
        WebRequestDirector::ERROR_TYPES::buyPlayerAlign, numTrysAlign,
        [this, idAlignment](const std::string& plain) {
            auto row = ParseWholeAnswer(plain);
            // The number is parsed with 64 bits and must fit 32 before the cast: 3000000000 is
            // refused here and leads to the retry path instead of a wrong row.
            if (!row || *row < std::numeric_limits<int32_t>::min() ||
                *row > std::numeric_limits<int32_t>::max())
                return false;
            alignmentsManager.AddAlignment(static_cast<int32_t>(*row), idAlignment);
            return true;
        },
        "saveBuyAlignment:1");
}

// The emoji is owned at once, before the service answers, and the answer only has to be a whole
// number. Retries repeat PostBuy and not this method, whose ownership test would otherwise end
// them.
void PlayerManager::BuyEmoji(int32_t idEmoji) {
    if (emojisManager.HasEmoji(idEmoji)) return;
    emojisManager.AddEmoji(idEmoji);
    PostBuy(
        "saveBuyEmoji.php", {{"idPlayer", std::to_string(idplayers)}, {"idEmoji", std::to_string(idEmoji)}},
        WebRequestDirector::ERROR_TYPES::buyPlayerEmoji, numTrysEmoji,
        [](const std::string& plain) { return ParseWholeAnswer(plain).has_value(); }, "saveBuyEmoji:1");
}

// Owned at once, like an emoji, and a kit already owned sends nothing. Any answer that can be
// deciphered is accepted, whatever its text.
void PlayerManager::BuyKit(int32_t idKit) {
    if (kitsManager.HasKit(idKit)) return;
    kitsManager.AddKit(idKit);
    PostBuy(
        "saveBuyKit.php", {{"idPlayer", std::to_string(idplayers)}, {"idKit", std::to_string(idKit)}},
        WebRequestDirector::ERROR_TYPES::buyPlayerKit, numTrysEmoji, [](const std::string&) { return true; },
        "saveBuyKit:1");
}

// Sent once, without PostBuy: the answer is neither deciphered nor checked, and it only settles
// the offer's counter. The end date is passed on as the text received.
void PlayerManager::BuyOffer(int32_t idOffer, const std::string& dateEnd) {
    numTrysOffer.BeforeRequest();
    platform::FormFields form{
        {"idPlayer", std::to_string(idplayers)}, {"idOffer", std::to_string(idOffer)}, {"dateEnd", dateEnd}};
    // The answer is not used and never asked again.
    Post("buyOffer.php", std::move(form), WebRequestDirector::ERROR_TYPES::savePlayerOffer,
         [this](int, const std::string&) { numTrysOffer.Succeeded(); });
}
