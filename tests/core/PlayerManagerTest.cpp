#include "core/PlayerManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GameInfoManager.h"
#include "core/RequestPlayer.h"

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
        auto parsed = ParseUserField(c.name);
        ASSERT_TRUE(parsed.has_value()) << c.name;
        EXPECT_EQ(static_cast<int32_t>(*parsed), c.number);
    }
    // All 188 numbers have distinct names and none beyond.
    std::set<std::string> names;
    for (int32_t n = 0; n < kUserFieldCount; ++n) {
        std::string_view name = UserFieldName(static_cast<UserFields>(n));
        EXPECT_FALSE(name.empty()) << n;
        names.insert(std::string(name));
    }
    EXPECT_EQ(names.size(), 188u);
    EXPECT_TRUE(UserFieldName(static_cast<UserFields>(188)).empty());
    EXPECT_FALSE(ParseUserField("deck1_idkitcolor").has_value());
    EXPECT_EQ(kFirstUploadFields.size(), 93u);
    EXPECT_TRUE(IsFirstUploadField(UserFields::guid));
    EXPECT_FALSE(IsFirstUploadField(UserFields::deckselected));
}

TEST(DeckSlots, SaveKeysMatchTheDeckMembersAndTheKitColourKey) {
    EXPECT_EQ(DeckSlots::SlotKey(1, 3), "deck1_slot3");
    EXPECT_EQ(DeckSlots::KitColorKey(1), "deck1_idkitcolor");
    for (int32_t deck = 0; deck < 3; ++deck) {
        const int32_t base = 27 + deck * 21;
        for (int32_t pos = 0; pos < 8; ++pos) {
            EXPECT_EQ(UserFieldName(static_cast<UserFields>(base + pos)), DeckSlots::SlotKey(deck, pos));
            EXPECT_EQ(UserFieldName(static_cast<UserFields>(base + 12 + pos)),
                      DeckSlots::EmojiKey(deck, pos));
        }
        EXPECT_EQ(UserFieldName(static_cast<UserFields>(base + 8)), DeckSlots::ColorKey(deck));
        EXPECT_EQ(UserFieldName(static_cast<UserFields>(base + 9)), DeckSlots::PatternKey(deck));
        EXPECT_EQ(UserFieldName(static_cast<UserFields>(base + 10)), DeckSlots::DetailKey(deck));
        EXPECT_EQ(UserFieldName(static_cast<UserFields>(base + 11)), DeckSlots::AlignmentKey(deck));
        EXPECT_EQ(UserFieldName(static_cast<UserFields>(base + 20)), DeckSlots::KitsKey(deck));
    }
}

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
    ASSERT_TRUE(profile.LoadJson(R"({"coins": 250, "gems": "not a number", "alsoUnknown": 1})").Ok());
    EXPECT_EQ(profile.idplayers, 42);
    EXPECT_EQ(profile.nickname, "Zoë");
    EXPECT_EQ(profile.coins, 250);
    EXPECT_EQ(profile.gems, 0);
    EXPECT_EQ(profile.current_league_game, 9000000000LL);
    ASSERT_EQ(profile.listCardsSlots.size(), 1u);
    EXPECT_EQ(profile.listCardsSlots[0].idKitColor, 7);
    ASSERT_EQ(profile.cardsManager.listCards.size(), 1u);
    EXPECT_EQ(profile.cardsManager.listCards[0].level, 2);
    EXPECT_EQ(profile.cardsManager.listCards[0].appearTime, 1);  // absent: the new-card value
    EXPECT_TRUE(profile.emojisManager.HasEmoji(7));
    EXPECT_EQ(profile.leaguePositions.idLeagues, 4);
    EXPECT_EQ(profile.leaguePositions.lastPositionID, -1);
    EXPECT_EQ(profile.offersManager["listOffers"][0]["keyOffer"], "weekly");
    EXPECT_FALSE(profile.LoadJson("{broken").Ok());

    // What is written reads back the same, keys in the record's order.
    platform::Json written = profile.ToJson();
    EXPECT_EQ(written.begin().key(), "idplayers");
    EXPECT_FALSE(written.contains("noSuchKey"));
    EXPECT_FALSE(written.contains("isUserLoaded"));
    PlayerManager copy;
    ASSERT_TRUE(copy.LoadJson(platform::DumpJson(written)).Ok());
    EXPECT_EQ(copy.ToJson(), written);
}

TEST(PlayerManagerBase, CardsFoundedAndAverageDeckCost) {
    GameInfoManager data;
    for (int32_t id = 0; id < 9; ++id) {
        GameInfoManager::CardStats card;
        card.idCard = id;
        card.costElixir = id == 0 ? 0 : (id <= 6 ? 4 : 3);  // eight deck cards 1..8 cost 6x4 + 2x3 = 30
        data.listCards.push_back(card);
    }
    PlayerManager profile;
    profile.cardsManager.listCards = {CardPlayer(0, 1)};
    EXPECT_EQ(profile.pCards_founded(), 0);
    profile.cardsManager.listCards.push_back(CardPlayer(3, 1));
    EXPECT_EQ(profile.pCards_founded(), 1);

    DeckSlots deck;
    deck.listCards = {1, 2, 3, 4, 5, 6, 7, 8};
    profile.listCardsSlots = {deck};
    profile.stats_matchs_wins = 1;
    EXPECT_FLOAT_EQ(profile.GetAverageCardDeck(data), 5.0f);
    profile.stats_matchs_wins = 2;
    EXPECT_FLOAT_EQ(profile.GetAverageCardDeck(data), 3.75f);
    profile.listCardsSlots[0].listCards = {0, 1, 2, 3, 4, 5, 6, 7};  // card 0 is free: not counted
    EXPECT_FLOAT_EQ(profile.GetAverageCardDeck(data), 27.0f / 7.0f);
    profile.listCardsSlots[0].listCards = {0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FLOAT_EQ(profile.GetAverageCardDeck(data), 0.0f);  // nothing costed: no division by zero
    profile.deckselected = 2;                                 // a slot that does not exist
    EXPECT_FLOAT_EQ(profile.GetAverageCardDeck(data), 0.0f);

    profile.currentClubRole(Structs::ClubRoles::Honorary);
    EXPECT_EQ(profile.current_club_role, 3);
}

TEST(RequestPlayer, WritesItsKeysInOrder) {
    RequestPlayer request;
    request.idplayer = 12;
    request.fullInfo = RequestPlayer::kLeagueRefresh;
    EXPECT_EQ(platform::WriteJsonText(request), R"({"idplayer":12,"locale":"XX","fullInfo":4})");
}
