/*
 * Pins the numbers, names and JSON forms that player data uses when it is saved, loaded and sent.
 * The field table is checked in both directions, number to name and name to number, and the key
 * builders of DeckSlots are then compared with that same table. Profile tests load JSON in steps
 * on one object, write it out and read it back, and also cover the values computed from cards and
 * decks. The last tests compare request bodies as exact text and lay a pool of pending changes
 * over a service answer. Checks within a test often build on state left by earlier lines, so their
 * order matters.
 */
#include "core/PlayerManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GameInfoManager.h"
#include "core/RequestFinishLeague.h"
#include "core/RequestPlayer.h"

// Goes through the table three times: chosen pairs of number and name, then the full list by
// index, then a count of distinct names. Renumbering or renaming a field has to show up here,
// because the literals are written out instead of being built from the enum.
TEST(UserFields, NumbersAndNamesFollowTheFieldTable) {
    struct Case {
        int32_t number;
        const char* name;
    };
    // Samples across the table, including its gaps in meaning and the deck and chest blocks.
    const std::vector<Case> cases = {
        {0, "idplayers"},
        {1, "isactive"},
        {2, "reserved"},
        {3, "isdev"},
        {10, "nickname"},
        {15, "deckselected"},
        {16, "coins"},
        {17, "gems"},
        {18, "level"},
        {20, "cups"},
        {26, "goalschesttime"},
        {27, "deck0_slot0"},
        {34, "deck0_slot7"},
        {35, "deck0_idcolor"},
        {38, "deck0_idalignment"},
        {39, "deck0_emoji0"},
        {47, "deck0_idkits"},
        {48, "deck1_slot0"},
        {51, "deck1_slot3"},
        {68, "deck1_idkits"},
        {69, "deck2_slot0"},
        {89, "deck2_idkits"},
        {90, "chest_slot0_state"},
        {94, "chest_slot0_ad"},
        {109, "chest_slot3_ad"},
        {110, "shop_card0_id"},
        {145, "shop_card8_used"},
        {146, "amount_refresh_shop"},
        {147, "show_chest_slot"},
        {149, "next_chest_type"},
        {155, "stats_total_matches"},
        {156, "stats_matchs_wins_3_goals"},
        {166, "max_cups_season"},
        {169, "refresh_goal_chest"},
        {171, "current_league_game"},
        {175, "current_club_role"},
        {180, "cm_chest"},
        {183, "donation_epic"},
        {184, "max_stadium"},
        {185, "amount_donated"},
        {187, "rate_reward"},
    };
    for (const Case& c : cases) {
        auto field = static_cast<PlayerManager::UserFields>(c.number);
        EXPECT_EQ(PlayerManager::SaveKey(field), c.name) << c.number;
        auto parsed = protocol::ParseUserField(c.name);
        // ASSERT rather than EXPECT, since the next line dereferences the optional; a name that
        // fails to parse must end the test first.
        ASSERT_TRUE(parsed.has_value()) << c.name;
        EXPECT_EQ(static_cast<int32_t>(*parsed), c.number);
    }
    // The whole table: the name at index n is the save key of field number n (2 is reserved).
    // clang-format off
    const char* const kAllNames[] = {
        "idplayers", "isactive", "reserved", "isdev", "googleaccount", "iosaccount", "facebookaccount",
        "ismainfacebook", "guid", "locale", "nickname", "idflag", "tutorial_game", "tutorial_menu",
        "tutorial_menu_phase", "deckselected", "coins", "gems", "level", "exp", "cups", "stadium", "rating",
        "freechesttime", "goalschestcurrent", "goalschestavailable", "goalschesttime", "deck0_slot0",
        "deck0_slot1", "deck0_slot2", "deck0_slot3", "deck0_slot4", "deck0_slot5", "deck0_slot6",
        "deck0_slot7", "deck0_idcolor", "deck0_idpattern", "deck0_iddetail", "deck0_idalignment",
        "deck0_emoji0", "deck0_emoji1", "deck0_emoji2", "deck0_emoji3", "deck0_emoji4", "deck0_emoji5",
        "deck0_emoji6", "deck0_emoji7", "deck0_idkits", "deck1_slot0", "deck1_slot1", "deck1_slot2",
        "deck1_slot3", "deck1_slot4", "deck1_slot5", "deck1_slot6", "deck1_slot7", "deck1_idcolor",
        "deck1_idpattern", "deck1_iddetail", "deck1_idalignment", "deck1_emoji0", "deck1_emoji1",
        "deck1_emoji2", "deck1_emoji3", "deck1_emoji4", "deck1_emoji5", "deck1_emoji6", "deck1_emoji7",
        "deck1_idkits", "deck2_slot0", "deck2_slot1", "deck2_slot2", "deck2_slot3", "deck2_slot4",
        "deck2_slot5", "deck2_slot6", "deck2_slot7", "deck2_idcolor", "deck2_idpattern", "deck2_iddetail",
        "deck2_idalignment", "deck2_emoji0", "deck2_emoji1", "deck2_emoji2", "deck2_emoji3", "deck2_emoji4",
        "deck2_emoji5", "deck2_emoji6", "deck2_emoji7", "deck2_idkits", "chest_slot0_state",
        "chest_slot0_type", "chest_slot0_time", "chest_slot0_arena", "chest_slot0_ad", "chest_slot1_state",
        "chest_slot1_type", "chest_slot1_time", "chest_slot1_arena", "chest_slot1_ad", "chest_slot2_state",
        "chest_slot2_type", "chest_slot2_time", "chest_slot2_arena", "chest_slot2_ad", "chest_slot3_state",
        "chest_slot3_type", "chest_slot3_time", "chest_slot3_arena", "chest_slot3_ad", "shop_card0_id",
        "shop_card0_amount", "shop_card0_cost", "shop_card0_used", "shop_card1_id", "shop_card1_amount",
        "shop_card1_cost", "shop_card1_used", "shop_card2_id", "shop_card2_amount", "shop_card2_cost",
        "shop_card2_used", "shop_card3_id", "shop_card3_amount", "shop_card3_cost", "shop_card3_used",
        "shop_card4_id", "shop_card4_amount", "shop_card4_cost", "shop_card4_used", "shop_card5_id",
        "shop_card5_amount", "shop_card5_cost", "shop_card5_used", "shop_card6_id", "shop_card6_amount",
        "shop_card6_cost", "shop_card6_used", "shop_card7_id", "shop_card7_amount", "shop_card7_cost",
        "shop_card7_used", "shop_card8_id", "shop_card8_amount", "shop_card8_cost", "shop_card8_used",
        "amount_refresh_shop", "show_chest_slot", "next_chest_id", "next_chest_type", "stats_matchs_wins",
        "stats_matchs_loses", "stats_matchs_ties", "stats_goal_favor", "stats_goal_against",
        "stats_total_matches", "stats_matchs_wins_3_goals", "max_cups", "show_coins", "show_gems",
        "streak_victory", "streak_tie", "streak_lose", "streak_forceia", "streak_chest_plate", "sales",
        "max_cups_season", "cups_best_season", "cups_last_season", "refresh_goal_chest", "current_league",
        "current_league_game", "current_season", "current_division", "current_club", "current_club_role",
        "cm_facebook", "cm_twitter", "cm_instagram", "cm_discord", "cm_chest", "donation_common",
        "donation_rare", "donation_epic", "max_stadium", "amount_donated", "career_claim", "rate_reward",
    };
    // clang-format on
    ASSERT_EQ(std::size(kAllNames), static_cast<size_t>(protocol::kUserFieldCount));
    // Indexing kAllNames by field number stays in bounds because the size was asserted equal to
    // kUserFieldCount just before. Checking both directions at each n catches two swapped entries
    // as well as a name that parses to another field's number.
    for (int32_t n = 0; n < protocol::kUserFieldCount; ++n) {
        EXPECT_EQ(protocol::UserFieldName(static_cast<protocol::UserFields>(n)), kAllNames[n]) << n;
        EXPECT_EQ(protocol::ParseUserField(kAllNames[n]), static_cast<protocol::UserFields>(n))
            << kAllNames[n];
    }
    // All 188 numbers have distinct names and none beyond.
    std::set<std::string> names;
    for (int32_t n = 0; n < protocol::kUserFieldCount; ++n) {
        std::string_view name = protocol::UserFieldName(static_cast<protocol::UserFields>(n));
        EXPECT_FALSE(name.empty()) << n;
        // A set drops repeats, so two fields sharing one name would leave fewer than 188 entries
        // at the count check.
        names.insert(std::string(name));
    }
    EXPECT_EQ(names.size(), 188u);
    // The last valid number is 187, so 188 is the first one past the end and must give an empty
    // name.
    EXPECT_TRUE(protocol::UserFieldName(static_cast<protocol::UserFields>(188)).empty());
    // DeckSlots::KitColorKey(1) builds exactly this key, yet it has no field number, so parsing
    // must give no value instead of a nearby field such as deck1_idkits.
    EXPECT_FALSE(protocol::ParseUserField("deck1_idkitcolor").has_value());
    EXPECT_EQ(protocol::kFirstUploadFields.size(), 93u);
    EXPECT_TRUE(protocol::IsFirstUploadField(protocol::UserFields::guid));
    EXPECT_FALSE(protocol::IsFirstUploadField(protocol::UserFields::deckselected));
}

// Ties two separate sources of the same strings together: the keys DeckSlots builds and the names
// in the field table. Changing the spelling or the layout in one place without the other fails
// here.
TEST(DeckSlots, SaveKeysMatchTheDeckMembersAndTheKitColourKey) {
    EXPECT_EQ(DeckSlots::SlotKey(1, 3), "deck1_slot3");
    EXPECT_EQ(DeckSlots::KitColorKey(1), "deck1_idkitcolor");
    for (int32_t deck = 0; deck < 3; ++deck) {
        // Each deck takes 21 consecutive numbers starting at 27, so the decks begin at 27, 48 and
        // 69. Within a block, offsets 0 to 7 are card slots, 8 to 11 the four kit ids, 12 to 19
        // the emojis and 20 the kits. Deck 1, slot 3 is therefore 48 + 3 = 51.
        const int32_t base = 27 + deck * 21;
        for (int32_t pos = 0; pos < 8; ++pos) {
            EXPECT_EQ(protocol::UserFieldName(static_cast<protocol::UserFields>(base + pos)),
                      DeckSlots::SlotKey(deck, pos));
            EXPECT_EQ(protocol::UserFieldName(static_cast<protocol::UserFields>(base + 12 + pos)),
                      DeckSlots::EmojiKey(deck, pos));
        }
        EXPECT_EQ(protocol::UserFieldName(static_cast<protocol::UserFields>(base + 8)),
                  DeckSlots::ColorKey(deck));
        EXPECT_EQ(protocol::UserFieldName(static_cast<protocol::UserFields>(base + 9)),
                  DeckSlots::PatternKey(deck));
        EXPECT_EQ(protocol::UserFieldName(static_cast<protocol::UserFields>(base + 10)),
                  DeckSlots::DetailKey(deck));
        EXPECT_EQ(protocol::UserFieldName(static_cast<protocol::UserFields>(base + 11)),
                  DeckSlots::AlignmentKey(deck));
        // Offset 20 closes the block: for deck 2 this is 69 + 20 = 89, right before the chest
        // fields that start at 90.
        EXPECT_EQ(protocol::UserFieldName(static_cast<protocol::UserFields>(base + 20)),
                  DeckSlots::KitsKey(deck));
    }
}

// Loads twice into the same object, so the second document acts as a partial update over the
// first.
TEST(PlayerManagerBase, ProfileJsonKeepsAbsentKeysAndIgnoresUnknownOnes) {
    PlayerManager profile;
    ASSERT_TRUE(
        profile
            .LoadJson(R"({"idplayers": 42, "nickname": "Zoë", "coins": 100, "current_league_game": 9000000000,
                    "listCardsSlots": [{"listCards": [5, 4, 3, 8, 2, 1, 20, 22], "idAlignment": 1, "idKitColor": 7}],
                    "cardsManager": {"listCards": [{"id": 3, "idCard": 5, "level": 2, "owner": true}]},
                    "emojisManager": {"listEmojis": [{"idEmoji": 0}, {"idEmoji": 7}]},
                    "leaguePositions": {"idLeagues": 4, "listPositions": [{"position": 1, "idplayers": 42}]},
                    "offersManager": {"listOffers": [{"keyOffer": "weekly"}]},
                    "noSuchKey": {"x": 1}})")
            .Ok());
    // Only coins is usable here. The load must still report success, despite a mistyped gems and
    // an unknown key, and must leave everything it doesn't mention as it was.
    ASSERT_TRUE(profile.LoadJson(R"({"coins": 250, "gems": "not a number", "alsoUnknown": 1})").Ok());
    EXPECT_EQ(profile.idplayers, 42);
    EXPECT_EQ(profile.nickname, "Zoë");
    EXPECT_EQ(profile.coins, 250);
    // The first document had no gems and the second had text, so the field still holds its
    // starting 0.
    EXPECT_EQ(profile.gems, 0);
    // 9000000000 is above the 32-bit limit of 2147483647, so this fails if the member or the
    // parsing is narrowed.
    EXPECT_EQ(profile.current_league_game, 9000000000LL);
    ASSERT_EQ(profile.listCardsSlots.size(), 1u);
    EXPECT_EQ(profile.listCardsSlots[0].idKitColor, 7);
    ASSERT_EQ(profile.cardsManager.listCards.size(), 1u);
    EXPECT_EQ(profile.cardsManager.listCards[0].level, 2);
    EXPECT_EQ(profile.cardsManager.listCards[0].appearTime, 1);  // absent: the new-card value
    EXPECT_TRUE(profile.emojisManager.HasEmoji(7));
    EXPECT_EQ(profile.leaguePositions.idLeagues, 4);
    // A missing lastPositionID reads as -1, which keeps it apart from a real 0.
    EXPECT_EQ(profile.leaguePositions.lastPositionID, -1);
    EXPECT_EQ(profile.offersManager["listOffers"][0]["keyOffer"], "weekly");
    // Malformed text is reported through the returned status, unlike wrong types or unknown keys,
    // which are tolerated.
    EXPECT_FALSE(profile.LoadJson("{broken").Ok());

    // What is written reads back the same, keys in the record's order.
    platform::Json written = profile.ToJson();
    // Key order is part of the written form: with alphabetical order, a key such as coins would
    // come ahead of idplayers.
    EXPECT_EQ(written.begin().key(), "idplayers");
    EXPECT_FALSE(written.contains("noSuchKey"));
    EXPECT_FALSE(written.contains("isUserLoaded"));
    PlayerManager copy;
    ASSERT_TRUE(copy.LoadJson(platform::DumpJson(written)).Ok());
    // Comparing the whole documents covers members that have no check of their own above: one that
    // is written but not read back would differ unless it held its default.
    EXPECT_EQ(copy.ToJson(), written);
}

TEST(PlayerManagerBase, CardsFoundedAndAverageDeckCost) {
    GameInfoManager data;
    for (int32_t id = 0; id < 9; ++id) {
        GameInfoManager::CardStats card;
        card.idCard = id;
        card.costElixir = id == 0 ? 0 : (id <= 6 ? 4 : 3);  // eight deck cards 1..8 cost 6x4 + 2x3 = 30
        // Cards are added in id order, so each idCard equals its index in the list.
        data.listCards.push_back(card);
    }
    PlayerManager profile;
    // Owning just card 0 gives a found count of 0; adding card 3 raises it to 1, so id 0 is left
    // out of the count.
    profile.cardsManager.listCards = {CardPlayer(0, 1)};
    EXPECT_EQ(profile.pCards_founded(), 0);
    profile.cardsManager.listCards.push_back(CardPlayer(3, 1));
    EXPECT_EQ(profile.pCards_founded(), 1);

    DeckSlots deck;
    deck.listCards = {1, 2, 3, 4, 5, 6, 7, 8};
    profile.listCardsSlots = {deck};
    profile.stats_matchs_wins = 1;
    // The win count changes the answer for the same deck: with 1 win the result is 5.0, with 2
    // wins it is the plain mean, 30 / 8 = 3.75. The later averages rely on the wins staying at 2.
    EXPECT_FLOAT_EQ(profile.GetAverageCardDeck(data), 5.0f);
    profile.stats_matchs_wins = 2;
    EXPECT_FLOAT_EQ(profile.GetAverageCardDeck(data), 3.75f);
    profile.listCardsSlots[0].listCards = {0, 1, 2, 3, 4, 5, 6, 7};  // card 0 is free: not counted
    // Cards 1 to 6 cost 24 and card 7 costs 3, which makes 27 over seven counted cards. Dividing
    // by all eight would give 3.375 instead.
    EXPECT_FLOAT_EQ(profile.GetAverageCardDeck(data), 27.0f / 7.0f);
    profile.listCardsSlots[0].listCards = {0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FLOAT_EQ(profile.GetAverageCardDeck(data), 0.0f);  // nothing costed: no division by zero
    profile.deckselected = 2;                                 // a slot that does not exist
    EXPECT_FLOAT_EQ(profile.GetAverageCardDeck(data), 0.0f);

    // The setter takes the enum and stores its number, so the numeric value of Honorary matters to
    // the saved field.
    profile.currentClubRole(Structs::ClubRoles::Honorary);
    EXPECT_EQ(profile.current_club_role, 3);
}

// Comparing the complete text fixes key names, key order, number formatting and the absence of
// spaces all at once.
TEST(RequestPlayer, ProfileRequestsWriteTheirKeysInOrder) {
    RequestPlayer request;
    request.idplayer = 12;
    request.fullInfo = RequestPlayer::kLeagueRefresh;
    // The locale was never set, so its default XX is still written, and the fullInfo constant goes
    // out as the plain number 4.
    EXPECT_EQ(platform::WriteJsonText(request), R"({"idplayer":12,"locale":"XX","fullInfo":4})");
    RequestFinishLeague league;
    league.idplayer = 12;
    league.idleagues = 3;
    league.position = 40;
    EXPECT_EQ(platform::WriteJsonText(league), R"({"idplayer":12,"idleagues":3,"position":40})");
    RequestFinishSeason season;
    season.idplayer = 12;
    EXPECT_EQ(platform::WriteJsonText(season), R"({"idplayer":12})");
}

// Pending changes laid over an answer: latest values win, row ids the service gave are kept, and a
// mistyped answer is skipped rather than thrown on.
TEST(PlayerManager, PendingPoolIsLaidOverAnAnswer) {
    PoolSaveData pool(7);
    pool.AddFieldValue("coins", "140");
    // The UTF-8 bytes of ë are spelled as escapes. A hex escape takes in every hex digit that
    // follows it, so adding a letter from a to f right after it would change the character.
    pool.AddFieldValue("nickname", "Zo\xC3\xAB");
    pool.AddFieldValue("deck1_slot3", "29");
    pool.AddFieldValue("gems", "lots");  // not a number: the answer's value stays
    CardPlayer card(5, 3);
    pool.AddCard(card);

    platform::Json profile = platform::ParseJson(R"({"coins":100,"gems":2,"nickname":"Player",
        "cardsManager":{"listCards":[{"idCard":"5","id":1},{"idCard":5,"id":44,"amountCards":1}]}})")
                                 .Value();
    // The answer is changed in place, so every check below reads the merged document.
    PlayerManager::ApplyPool(profile, pool);
    // The pool was given the text 140, but the merged value must be a JSON number like the one it
    // replaces.
    EXPECT_EQ(profile["coins"], 140);
    EXPECT_EQ(profile["gems"], 2);
    EXPECT_EQ(profile["nickname"], "Zo\xC3\xAB");
    // The flat key deck1_slot3 lands at deck index 1, position 3 of the nested lists, which have
    // to be created because the answer carried no listCardsSlots.
    EXPECT_EQ(profile["listCardsSlots"][1]["listCards"][3], 29);
    const auto& cards = profile["cardsManager"]["listCards"];
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]["idCard"], "5");  // the mistyped entry is left alone
    // The pending amount replaces the answer's 1; adding them would give 4. The match is on the
    // numeric idCard 5, and the list size of 2 shows that no extra entry was appended.
    EXPECT_EQ(cards[1]["amountCards"], 3);
    EXPECT_EQ(cards[1]["id"], 44);
}
