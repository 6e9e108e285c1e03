// The player profile record. Its field names are the keys of the profile JSON that the web service sends
// and that the device keeps under "PLAYER_DATA"; the own profile (PlayerManager) and another player's
// profile (PlayerManagerFacebook) extend it. Reading a profile overwrites only the keys present.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/AlignmentsManager.h"
#include "core/CardsManager.h"
#include "core/ClubManager.h"
#include "core/DeckSlots.h"
#include "core/EmojisManager.h"
#include "core/KitsManager.h"
#include "core/LeaguePositions.h"
#include "core/MailsManager.h"
#include "core/Structs.h"
#include "protocol/UserFields.h"
#include "engine/Component.h"
#include "platform/Json.h"
#include "platform/Result.h"

// A forward declaration is enough because this header only takes GameInfoManager by reference; the
// .cpp includes the full type to reach its card list.
class GameInfoManager;

// The members are plain data, and KV_PROFILE_FIELDS below the class decides which of them travel
// as JSON. A new member needs an X(name) entry there, or it is neither read nor written, and
// UpdatePlayerData in PlayerManagerFacebook, which copies through ToJson and ReadFields, leaves it
// behind as well. Renaming a listed member renames its key, which breaks the match with profiles
// already stored or sent under the old name.
class PlayerManagerBase : public engine::Component {
  public:
    // ---- the profile JSON, in key order ----
    int32_t idplayers = 0;
    int32_t isactive = 0;
    int32_t isdev = 0;
    std::string googleaccount;
    std::string iosaccount;
    std::string facebookaccount;
    int32_t ismainfacebook = 0;
    std::string guid;
    // PlayerManagerFacebook does not send this value when it asks for another player's profile;
    // that request carries its own fixed locale.
    std::string locale;
    std::string nickname;
    int32_t idflag = 0;
    int32_t tutorial_game = 0;
    int32_t tutorial_menu = 0;
    int32_t tutorial_menu_phase = 0;
    int32_t level = 0;
    // PlayerManager::Apply saves the whole kExperienceFields group after each gain of experience,
    // whether or not the gain reports a level up.
    int32_t exp = 0;
    // PlayerManager::Apply refuses a transaction as a whole when it would take coins or gems below
    // 0. With 50 coins and a change of -60 coins and +5 gems, neither balance moves. Code that
    // assigns this member directly bypasses that check.
    int32_t coins = 0;
    int32_t gems = 0;
    // Unlike coins and gems, cups get no balance check in PlayerManager::Apply; the change is
    // added as it comes, so a loss does not make a transaction fail.
    int32_t cups = 0;
    int32_t stadium = 0;
    int32_t max_stadium = 0;
    int32_t rating = 0;
    int32_t goalschestcurrent = 0;
    int32_t goalschestavailable = 0;
    // Times in this record are kept as text, exactly as the profile carries them. This class does
    // not parse or check them, so code that calculates with one has to handle an empty or
    // malformed string itself.
    std::string goalschesttime;
    std::string freechesttime;
    // Zero-based index into listCardsSlots. The two are read from separate keys and nothing here
    // forces them to agree, so check the range before indexing, as GetAverageCardDeck does.
    int32_t deckselected = 0;
    // Empty in a fresh record, which means that even the default deckselected of 0 points at no
    // deck until a profile has been read. The ids inside each slot's listCards are positions in
    // GameInfoManager's card list, not in this player's own cards.
    std::vector<DeckSlots> listCardsSlots;
    // The slots 0 to 3 are written out as separate members with the same five suffixes, since
    // every member name doubles as a flat JSON key. Code that only knows the slot number at run
    // time has to map it to the matching members; PlayerManager::Apply gets the fields to save for
    // a slot from ChestFields.
    int32_t chest_slot0_state = 0;
    int32_t chest_slot0_type = 0;
    std::string chest_slot0_time;
    int32_t chest_slot0_arena = 0;
    int32_t chest_slot0_ad = 0;
    int32_t chest_slot1_state = 0;
    int32_t chest_slot1_type = 0;
    std::string chest_slot1_time;
    int32_t chest_slot1_arena = 0;
    int32_t chest_slot1_ad = 0;
    int32_t chest_slot2_state = 0;
    int32_t chest_slot2_type = 0;
    std::string chest_slot2_time;
    int32_t chest_slot2_arena = 0;
    int32_t chest_slot2_ad = 0;
    int32_t chest_slot3_state = 0;
    int32_t chest_slot3_type = 0;
    std::string chest_slot3_time;
    int32_t chest_slot3_arena = 0;
    int32_t chest_slot3_ad = 0;
    // Nine shop entries, 0 to 8, follow the same flat pattern with four members each, 36 keys in
    // all. A tenth entry would need four more members and four more lines in KV_PROFILE_FIELDS.
    int32_t shop_card0_id = 0;
    int32_t shop_card0_amount = 0;
    int32_t shop_card0_cost = 0;
    int32_t shop_card0_used = 0;
    int32_t shop_card1_id = 0;
    int32_t shop_card1_amount = 0;
    int32_t shop_card1_cost = 0;
    int32_t shop_card1_used = 0;
    int32_t shop_card2_id = 0;
    int32_t shop_card2_amount = 0;
    int32_t shop_card2_cost = 0;
    int32_t shop_card2_used = 0;
    int32_t shop_card3_id = 0;
    int32_t shop_card3_amount = 0;
    int32_t shop_card3_cost = 0;
    int32_t shop_card3_used = 0;
    int32_t shop_card4_id = 0;
    int32_t shop_card4_amount = 0;
    int32_t shop_card4_cost = 0;
    int32_t shop_card4_used = 0;
    int32_t shop_card5_id = 0;
    int32_t shop_card5_amount = 0;
    int32_t shop_card5_cost = 0;
    int32_t shop_card5_used = 0;
    int32_t shop_card6_id = 0;
    int32_t shop_card6_amount = 0;
    int32_t shop_card6_cost = 0;
    int32_t shop_card6_used = 0;
    int32_t shop_card7_id = 0;
    int32_t shop_card7_amount = 0;
    int32_t shop_card7_cost = 0;
    int32_t shop_card7_used = 0;
    int32_t shop_card8_id = 0;
    int32_t shop_card8_amount = 0;
    int32_t shop_card8_cost = 0;
    int32_t shop_card8_used = 0;
    std::string auto_refresh_shop;
    int32_t amount_refresh_shop = 0;
    int32_t refresh_goal_chest = 0;
    // The default of -1 lies outside the slot numbers 0 to 3, so a fresh record points at no slot;
    // a default of 0 would already name the first one.
    int32_t show_chest_slot = -1;
    int32_t next_chest_id = 0;
    int32_t next_chest_type = 0;
    // GetAverageCardDeck also depends on this count: at 0 or 1 it divides the deck's cost by a
    // fixed 6, and from 2 on by the number of cards that cost something. A change here can
    // therefore alter the average shown for an unchanged deck.
    int32_t stats_matchs_wins = 0;
    int32_t stats_matchs_wins_3_goals = 0;
    int32_t stats_matchs_loses = 0;
    int32_t stats_matchs_ties = 0;
    int32_t stats_goal_favor = 0;
    int32_t stats_goal_against = 0;
    // Stored under its own key and not calculated from the wins, loses and ties above. Code that
    // changes one of those has to update this total too if they are meant to agree.
    int32_t stats_total_matches = 0;
    // This class does not raise the maximum when cups passes it; whoever changes cups is
    // responsible for it.
    int32_t max_cups = 0;
    int32_t show_coins = 0;
    int32_t show_gems = 0;
    int32_t streak_victory = 0;
    int32_t streak_tie = 0;
    int32_t streak_lose = 0;
    int32_t streak_forceia = 0;
    int32_t streak_chest_plate = 0;
    int32_t sales = 0;
    int32_t streak_offer = 0;
    int32_t amountOfferRounds = 0;
    int32_t streak_matches = 0;
    int32_t cups_last_season = 0;
    int32_t cups_best_season = 0;
    // The season, division, club and league numbers start at -1 while the counters around them
    // start at 0. Test for a negative value to recognise one that has not been set, because 0 is
    // not the unset value here.
    int32_t current_season = -1;
    int32_t current_division = -1;
    int32_t current_club = -1;
    // Kept as a plain integer so that it is read and written like the other numbers; use the
    // currentClubRole pair below to work with the enum.
    int32_t current_club_role = 0;
    int32_t max_cups_season = 0;
    std::string season_finish_date;
    int32_t current_league = -1;
    // 64 bits wide, unlike the league number above. Copying it into an int32_t would lose any
    // value above 2,147,483,647.
    int64_t current_league_game = -1;
    int32_t cm_facebook = 0;
    int32_t cm_twitter = 0;
    int32_t cm_instagram = 0;
    int32_t cm_discord = 0;
    int32_t cm_chest = 0;
    std::string donation_common;
    std::string donation_rare;
    std::string donation_epic;
    int32_t amount_donated = 0;
    int32_t career_claim = 0;
    int32_t rate_reward = 0;
    // From here down the members are nested values, each stored whole under its own key. The field
    // macros treat them like the numbers above, so platform::Read and platform::Write must accept
    // the type of any member added here. pCards_founded counts from this one's listCards.
    CardsManager cardsManager;
    AlignmentsManager alignmentsManager;
    EmojisManager emojisManager;
    MailsManager mailsManager;
    KitsManager kitsManager;
    // Held as raw JSON instead of a typed manager, so its contents are not checked against any
    // structure here. It starts as an object with an empty listOffers array, which lets code look
    // up that key in a fresh record.
    platform::Json offersManager = platform::Json{{"listOffers", platform::Json::array()}};
    LeaguePositions leaguePositions;
    ClubManager clubManager;

    // Not part of the JSON: true once a load of this record has finished.
    bool isUserLoaded = false;

    // Overwrites the fields present in the profile JSON; unknown keys are ignored. Fails (changing
    // nothing) when the text is no JSON object.
    [[nodiscard]] platform::Status LoadJson(std::string_view json);
    // The record as profile JSON, keys in order.
    [[nodiscard]] platform::Json ToJson() const;
    // Does not check that j is an object; LoadJson does so before calling it. Keys missing from j
    // leave their members as they were: a record with 120 coins that reads only gems = 5 ends with
    // 120 coins and 5 gems. Output of ToJson holds the listed fields, which is how
    // UpdatePlayerData copies a record. isUserLoaded is not among them and has to be set
    // separately.
    void ReadFields(const platform::Json& j);

    // Owned cards other than card 0.
    [[nodiscard]] int32_t pCards_founded() const;
    // Average elixir cost of the selected deck (by 6 before the player's second win).
    [[nodiscard]] float GetAverageCardDeck(const GameInfoManager& gameInfo) const;
    // Uses the current GameInfoManager instance and returns 0 when there is none, the same result
    // as for a deck index out of range, so 0 does not tell the caller which case occurred.
    [[nodiscard]] float GetAverageCardDeck() const;

    // The cast does not check the range, so an integer that matches no named role comes back
    // unchanged; a switch over the result needs a default branch.
    [[nodiscard]] Structs::ClubRoles currentClubRole() const {
        return static_cast<Structs::ClubRoles>(current_club_role);
    }
    // Changes only the member in memory. Saving the field and announcing the change are left to
    // the caller.
    void currentClubRole(Structs::ClubRoles role) { current_club_role = static_cast<int32_t>(role); }
};

// Field list of the profile JSON, in key order.
#define KV_PROFILE_FIELDS(X)                                                                                        \
    X(idplayers)                                                                                                    \
    X(isactive) X(isdev) X(googleaccount) X(iosaccount) X(facebookaccount) X(ismainfacebook) X(guid) X(             \
        locale) X(nickname) X(idflag) X(tutorial_game) X(tutorial_menu) X(tutorial_menu_phase) X(level)             \
        X(exp) X(coins) X(gems) X(cups) X(stadium) X(max_stadium) X(rating) X(goalschestcurrent) X(                 \
            goalschestavailable) X(goalschesttime) X(freechesttime) X(deckselected) X(listCardsSlots)               \
            X(chest_slot0_state) X(chest_slot0_type) X(chest_slot0_time) X(chest_slot0_arena) X(                    \
                chest_slot0_ad) X(chest_slot1_state) X(chest_slot1_type) X(chest_slot1_time)                        \
                X(chest_slot1_arena) X(chest_slot1_ad) X(chest_slot2_state) X(chest_slot2_type) X(                  \
                    chest_slot2_time) X(chest_slot2_arena) X(chest_slot2_ad) X(chest_slot3_state)                   \
                    X(chest_slot3_type) X(chest_slot3_time) X(chest_slot3_arena) X(chest_slot3_ad) X(               \
                        shop_card0_id) X(shop_card0_amount) X(shop_card0_cost) X(shop_card0_used)                   \
                        X(shop_card1_id) X(shop_card1_amount) X(shop_card1_cost) X(shop_card1_used) X(              \
                            shop_card2_id) X(shop_card2_amount) X(shop_card2_cost) X(shop_card2_used)               \
                            X(shop_card3_id) X(shop_card3_amount) X(shop_card3_cost) X(shop_card3_used) X(          \
                                shop_card4_id) X(shop_card4_amount) X(shop_card4_cost) X(shop_card4_used)           \
                                X(shop_card5_id) X(shop_card5_amount) X(shop_card5_cost) X(                         \
                                    shop_card5_used) X(shop_card6_id) X(shop_card6_amount) X(shop_card6_cost)       \
                                    X(shop_card6_used) X(shop_card7_id) X(shop_card7_amount) X(                     \
                                        shop_card7_cost) X(shop_card7_used) X(shop_card8_id)                        \
                                        X(shop_card8_amount) X(shop_card8_cost) X(shop_card8_used) X(               \
                                            auto_refresh_shop) X(amount_refresh_shop) X(refresh_goal_chest)         \
                                            X(show_chest_slot) X(next_chest_id) X(next_chest_type) X(               \
                                                stats_matchs_wins) X(stats_matchs_wins_3_goals)                     \
                                                X(stats_matchs_loses) X(stats_matchs_ties) X(stats_goal_favor) X(   \
                                                    stats_goal_against) X(stats_total_matches) X(max_cups)          \
                                                    X(show_coins) X(show_gems) X(streak_victory) X(streak_tie) X(   \
                                                        streak_lose) X(streak_forceia) X(streak_chest_plate)        \
                                                        X(sales) X(streak_offer) X(amountOfferRounds) X(            \
                                                            streak_matches) X(cups_last_season) X(cups_best_season) \
                                                            X(current_season) X(current_division) X(                \
                                                                current_club) X(current_club_role)                  \
                                                                X(max_cups_season) X(season_finish_date) X(         \
                                                                    current_league) X(current_league_game)          \
                                                                    X(cm_facebook) X(cm_twitter) X(                 \
                                                                        cm_instagram)                               \
                                                                        X(cm_discord) X(cm_chest) X(                \
                                                                            donation_common) X(donation_rare)       \
                                                                            X(donation_epic) X(                     \
                                                                                amount_donated) X(career_claim)     \
                                                                                X(rate_reward) X(cardsManager) X(   \
                                                                                    alignmentsManager)              \
                                                                                    X(emojisManager) X(             \
                                                                                        mailsManager)               \
                                                                                        X(kitsManager) X(           \
                                                                                            offersManager)          \
                                                                                            X(leaguePositions)      \
                                                                                                X(clubManager)
