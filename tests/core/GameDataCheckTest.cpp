// The shipped game data must keep the constraints the client relies on; this check fails CI on an edit
// that breaks one, and each case below proves the check notices a single broken constraint.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/GameInfoManager.h"
#include "platform/Json.h"
#include "tests/core/ShippedData.h"

namespace {

using CardType = Structs::CardType;
using Rarity = Structs::CardRarity;

// Exclusive upper bound for a step's ability id: 37 passes, while 38, the value one of the broken
// cases writes, is reported.
constexpr int32_t kAbilityKinds = 38;  // ability bank ids 0..37
// The id is looked for in the step each character has at level 13, where this ability may target
// its owner only.
constexpr int32_t kHologramAbility = 31;
constexpr int32_t kFirstBundleStadium = 4;
// The check treats a character id outside this set as downloaded, so its card may unlock only from
// kFirstBundleStadium on. An id added here lifts that limit for its card.
const std::set<int32_t> kShippedCharacters = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                              10, 11, 12, 13, 14, 15, 16, 21, 26, 27};
// The rows of these characters carry their own character id in idCard. Other rows must carry the
// id that the card lookup returns for them.
const std::set<int32_t> kChickens = {21, 26, 27};
// Each of these must exist and unlock in stadium 0. The order plays no part in the check.
const std::vector<int32_t> kStartingCards = {5, 4, 3, 8, 2, 1, 20, 22};
// These need only exist; unlike the starting cards, they may unlock in a later stadium.
const std::vector<int32_t> kStarterShopCards = {4, 5, 20, 3, 2, 22, 0, 9, 1};
// Loading the card stats fails when a card of the fixed draw rules is missing, so a gap here would
// stop the game data from loading at all.
const std::vector<int32_t> kForcedRuleCards = {5, 11, 16, 26, 30, 12, 24, 37, 9, 29};

// Every broken constraint, as a readable line.
std::vector<std::string> CheckGameData(const std::string& json) {
    // Errors are collected rather than thrown, so one run lists as many broken constraints as it
    // can find. An empty result means that the data passed. Since checking goes on after a
    // failure, later code has to test sizes and null pointers itself and can't rely on an earlier
    // check.
    std::vector<std::string> errors;
    auto fail = [&](const std::string& what) { errors.push_back(what); };
    // A fresh manager for each call matters because decoding keeps the tables whose keys are
    // absent. With a reused one, a table missing from the text would be hidden by the rows of the
    // call before.
    GameInfoManager data;
    // Only the decode step runs here, so the tables hold the values as authored: speedNormalRun
    // isn't squared yet. If the text doesn't decode there is nothing to check, and the decode
    // error is the single line returned.
    if (auto decoded = data.DecodeTables(json); !decoded) {
        fail(decoded.Error());
        return errors;
    }
    const auto& cards = data.listCards;
    const auto& chars = data.listCardCharacters;
    const auto& spells = data.listCardSpells;
    const auto& economy = data.economyStat;
    const auto& gameplay = data.gameplayStat;

    // Cards: 41 rows named after the enumeration; characters are the cards named after a character.
    if (cards.size() != GameInfoManager::kCardCount) fail("listCards must hold cards 0..40");
    // Collects the spell ids used by cards; its size is later compared with the number of spell
    // rows.
    std::set<int32_t> spellIds;
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto& c = cards[i];
        std::string id = "card " + std::to_string(i);
        // Position and id must agree. Removing one row therefore reports each row after it as
        // well: without card 29, the old card 30 stands at position 29 and fails here.
        if (c.idCard != static_cast<int32_t>(i)) fail(id + ": idCard differs from its position");
        if (c.cardName != GameInfoManager::CardName(static_cast<GameInfoManager::Cards>(i)))
            fail(id + ": name");
        if (c.costElixir < 0 || c.costElixir > 10) fail(id + ": elixir cost outside 0..10");
        auto character = GameInfoManager::ParseCharacterName(c.cardName);
        // The sentinel has rules of its own and leaves the loop early. The stadium range check
        // below would reject it, because its idStadiums has to lie at or beyond the number of
        // stadiums: with 6 stadiums, 6 is accepted and 5 is not.
        if (i == 40) {
            if (c.cardType != CardType::None) fail("card 40 must be the sentinel (type None)");
            if (c.idStadiums < static_cast<int32_t>(data.listStadiums.size()))
                fail("card 40 must never unlock");
            continue;
        }
        // The card's name decides which branch applies, and type and idType must then agree with
        // it. A name that parses as a character can't belong to a spell card.
        if (character) {
            if (c.cardType != CardType::Character || c.idType != static_cast<int32_t>(*character)) {
                fail(id + ": must summon character " + c.cardName);
            }
            // Card 0 is exempt and may cost nothing; other character cards cost from 1 to 10.
            if (i > 0 && c.costElixir < 1) fail(id + ": a character costs elixir");
            if (!kShippedCharacters.count(c.idType) && c.idStadiums < kFirstBundleStadium) {
                fail(id + ": its character is downloaded; it may unlock only from stadium 4");
            }
        } else {
            if (c.cardType != CardType::Spell) fail(id + ": must be a spell");
            // insert() reports false in second for an id that is already in the set, which is how
            // two cards sharing one spell are found.
            if (!spellIds.insert(c.idType).second) fail(id + ": spell id used twice");
        }
        if (c.idStadiums < 0 || c.idStadiums >= static_cast<int32_t>(data.listStadiums.size())) {
            fail(id + ": unlocks in no stadium");
        }
        // Every rule of the text must parse.
        if (!c.stringProbabilities.empty()) {
            // Parsing fills the rules of the card, and the row is const, so it's done on a copy.
            auto copy = c;
            copy.ParseProbabilities();
            // The parser drops malformed rules silently, so the comparison of counts is what
            // reveals them. A text with n commas has n + 1 parts: "Chip:Hand" has one part but
            // gives no rule, so 0 differs from 1. A trailing comma also counts as a part and
            // fails.
            size_t parts = 1;
            for (char ch : c.stringProbabilities) parts += ch == ',';
            if (copy.rules.size() != parts) fail(id + ": a draw rule does not parse");
        }
    }
    // The size test comes first because the row is read by index, and a short table must be
    // reported rather than read past its end.
    if (cards.size() > 29 && (cards[29].cardType != CardType::Spell || cards[29].cardName != "Espejo")) {
        fail("card 29 must be the mirror spell");
    }
    for (int32_t id : kForcedRuleCards) {
        if (!data.GetCardByID(id)) fail("card " + std::to_string(id) + " of the fixed draw rules is missing");
    }
    for (int32_t id : kStartingCards) {
        const auto* c = data.GetCardByID(id);
        // The null test must stay on the left: a missing card is reported with the same message
        // and idStadiums isn't read.
        if (!c || c->idStadiums != 0)
            fail("starting card " + std::to_string(id) + " must unlock in stadium 0");
    }
    for (int32_t id : kStarterShopCards) {
        if (!data.GetCardByID(id)) fail("starter shop card " + std::to_string(id) + " is missing");
    }
    // From stadium 2 on every rarity can drop from a chest.
    for (int32_t stadium = 2; stadium < static_cast<int32_t>(data.listStadiums.size()); ++stadium) {
        // An empty result for one rarity is reported by stadium, so a single missing rarity can
        // give several lines.
        for (Rarity r : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary}) {
            if (data.GetCardsIdsByRarity(r, stadium).empty()) {
                fail("stadium " + std::to_string(stadium) + " has no card of rarity " + Structs::ToString(r));
            }
        }
    }

    // Characters: one row per character id up to 33; row 0 is the generic cap.
    if (chars.size() != 34) fail("listCardCharacters must hold characters 0..33");
    for (size_t i = 0; i < chars.size(); ++i) {
        const auto& ch = chars[i];
        std::string id = "character " + std::to_string(i);
        // A result above 0 is taken as the card that summons this character. Rows without such a
        // card skip the ability requirement and use the general level limit.
        int32_t card = data.GetIdCardFromIdCharacter(static_cast<int32_t>(i));
        int32_t expectedCard = kChickens.count(static_cast<int32_t>(i)) ? static_cast<int32_t>(i) : card;
        if (ch.idCard != expectedCard) fail(id + ": idCard must be its card");
        if (ch.turns < 1) fail(id + ": turns must be at least 1");
        // Drag alone may be 0; the other four values must be above it.
        if (ch.mass <= 0 || ch.drag < 0 || ch.force <= 0 || ch.stamina <= 0 || ch.speedNormalRun <= 0) {
            fail(id + ": physics and stamina must be positive");
        }
        if (ch.force > 175) fail(id + ": force above the shot clamp of 175");
        // The enum is compared as a number so that a value with no enumerator is noticed too.
        if (static_cast<int32_t>(ch.capSize) < 0 || static_cast<int32_t>(ch.capSize) > 2)
            fail(id + ": cap size");
        if (ch.shotWaitTime < 0 || ch.shotWaitTime > 1) fail(id + ": wind-up outside 0..1 s");
        const auto* cardRow = card > 0 ? data.GetCardByID(card) : nullptr;
        // A card's steps must fit the levels its rarity can reach. With the caps demanded further
        // down, a step at level 6 is fine for an Epic card with 9 levels but out of reach for a
        // Legendary one with 5.
        int32_t maxLevel = cardRow ? data.GetMaxLevelByRarity(cardRow->cardRarity) : economy.maxLevelCards;
        // Starts below the lowest legal level, so the first step can't fail the order test. Equal
        // levels are accepted: 1, 5, 5 passes and 1, 5, 4 fails.
        int32_t last = 0;
        bool hasAbility = false;
        for (const auto& step : ch.progression) {
            hasAbility = hasAbility || step.type == Structs::ProgressCharType::Ability;
            if (step.level < last) fail(id + ": progression not in ascending level");
            last = step.level;
            if (step.level < 1 || step.level > maxLevel) fail(id + ": a step beyond the card's levels");
            // The ability id and level are tested only on ability steps; steps of another type
            // aren't held to these ranges.
            if (step.type == Structs::ProgressCharType::Ability &&
                (step.idType < 0 || step.idType >= kAbilityKinds || step.abilityLevel < 1 ||
                 step.abilityLevel > 3)) {
                fail(id + ": unknown ability or level");
            }
        }
        if (card > 0 && !hasAbility) fail(id + ": a character card needs its ability");
    }
    if (!chars.empty() && chars[0].idCard != 0) fail("character 0 must be the generic cap");
    for (size_t i = 0; i < chars.size(); ++i) {
        // Asks for the step in force at level 13, the highest level, so an ability that a
        // character gains at any earlier level and keeps is covered.
        auto step = data.GetCharacterProgression(static_cast<int32_t>(i), 13);
        if (step.idType == kHologramAbility && step.type == Structs::ProgressCharType::Ability &&
            step.targetAbility != Structs::AbilityTarget::Myself) {
            fail("the hologram ability acts on its owner only");
        }
    }

    // Spells: one row per spell id, its idCard the spell id; the bot's spells keep their meaning.
    if (spells.size() != spellIds.size()) fail("listCardSpells must hold one row per spell card");
    for (size_t i = 0; i < spells.size(); ++i) {
        const auto& s = spells[i];
        std::string id = "spell " + std::to_string(i);
        if (s.idCard != static_cast<int32_t>(i)) fail(id + ": idCard must be the spell id");
        int32_t card = data.GetIdCardFromIdSpell(static_cast<int32_t>(i));
        // Card 0 is the lookup's answer for an unknown spell id, so it's ruled out before the
        // card's name is compared.
        if (card == 0 || data.GetCardByID(card)->cardName != s.cardName) fail(id + ": no card of that name");
        if (s.turns < 1) fail(id + ": turns must be at least 1");
        // Cloning a spell resets this count to 0, so a value written in the table would be lost on
        // the copies.
        if (s.amountUpgrades != 0) fail(id + ": amountUpgrades is counted on copies, 0 in the table");
        if (s.type == Structs::SpellType::ForTurnsZone && s.radiusEffect <= 0)
            fail(id + ": a zone needs a radius");
    }
    // Answers false for an id beyond the table. A call that returned true therefore proves that
    // the row exists, and the conditions below rely on this when they read spells[id] after it.
    auto spellIs = [&](size_t id, Structs::Affect affect, Structs::SpellAmountTarget target) {
        return id < spells.size() && spells[id].affect == affect && spells[id].target == target;
    };
    using A = Structs::Affect;
    using T = Structs::SpellAmountTarget;
    // The sign of amount separates the two single-target spells: spell 0 must be positive to heal,
    // spell 1 negative to hurt. Zero fails both.
    if (!spellIs(0, A::Friends, T::Unique) || spells.empty() || spells[0].amount <= 0) {
        fail("spell 0 heals one own character");
    }
    if (!spellIs(1, A::Enemy, T::Unique) || spells.size() < 2 || spells[1].amount >= 0) {
        fail("spell 1 hurts one opposing character");
    }
    if (!spellIs(2, A::Friends, T::FullCourt)) fail("spell 2 acts on the whole own team");
    if (!spellIs(8, A::Enemy, T::FullCourt)) fail("spell 8 acts on the whole opposing team");
    if (!spellIs(9, A::Enemy, T::FullCourt) || spells[9].type != Structs::SpellType::ForTurnsZone) {
        fail("spell 9 is the sandstorm over the opposing team");
    }

    // Match tuning.
    if (gameplay.maxRangeShoot - gameplay.minRangeShoot <= 0) fail("maxRangeShoot must exceed minRangeShoot");
    // The limit is the width of the force range, not its upper end. With a range from 20 to 100,
    // minDistanceShoot may be at most 80. A width of 0 fails here as well as above, since no
    // positive distance fits in it.
    if (gameplay.minDistanceShoot <= 0 ||
        gameplay.minDistanceShoot > gameplay.maxRangeShoot - gameplay.minRangeShoot) {
        fail("minDistanceShoot must lie within the force range");
    }
    if (gameplay.initialElixir < 0 || gameplay.initialElixir > 10) fail("initial elixir outside 0..10");
    if (gameplay.goals < 1 || gameplay.gameTurns < 1) fail("a match needs goals and turns");
    if (gameplay.factorForceSmall <= 0 || gameplay.factorForceMedium <= 0 || gameplay.factorForceBig <= 0) {
        fail("shot force factors must be positive");
    }
    if (gameplay.ballMass <= 0 || gameplay.ballMaxSpeed <= 0) fail("the ball needs a mass and a speed limit");

    // Economy: 13 levels, the rarity caps of the upgrade rules, the tables that index by level.
    if (economy.maxLevelCards != GameInfoManager::kMaxOwnLevel) fail("maxLevelCards must be 13");
    // These caps follow from the first level of each rarity on the common scale of 13 levels: 13 -
    // 3 + 1 = 11 for Rare, 13 - 5 + 1 = 9 for Epic and 13 - 9 + 1 = 5 for Legendary. Changing one
    // first level in the data changes its cap.
    if (data.GetMaxLevelByRarity(Rarity::Rare) != 11 || data.GetMaxLevelByRarity(Rarity::Epic) != 9 ||
        data.GetMaxLevelByRarity(Rarity::Legendary) != 5) {
        fail("rarity first levels must match the upgrade caps (Rare 11, Epic 9, Legendary 5 levels)");
    }
    // Going from level 1 to 13 takes 12 upgrades, hence the minus one. If maxLevelCards were 0,
    // the cast would turn -1 into a huge size and the check would fail.
    if (economy.upgradeCards.size() < static_cast<size_t>(economy.maxLevelCards - 1))
        fail("upgradeCards short");
    for (size_t i = 0; i < economy.upgradeCards.size(); ++i) {
        const auto& row = economy.upgradeCards[i];
        // Row i holds the upgrade that starts from level i + 1, so row 0 is level 1. This lets the
        // table be indexed by level - 1.
        if (row.level != static_cast<int32_t>(i) + 1 || row.cards <= 0 || row.cost <= 0)
            fail("upgrade row " + std::to_string(i));
        // Equal neighbours are allowed; only a drop in coins or in cards is an error. Row 0 has no
        // predecessor to compare with.
        if (i > 0 &&
            (row.cost < economy.upgradeCards[i - 1].cost || row.cards < economy.upgradeCards[i - 1].cards)) {
            fail("upgrade costs must not fall");
        }
    }
    if (economy.playerLevels.size() < 12) fail("playerLevels must reach level 12");
    for (size_t i = 0; i < economy.playerLevels.size(); ++i) {
        if (economy.playerLevels[i].level != static_cast<int32_t>(i) + 1 ||
            economy.playerLevels[i].exp <= 0) {
            fail("player level row " + std::to_string(i));
        }
    }
    // The loop runs to the level count in the data, not to a fixed 13, so a raised maxLevelCards
    // also demands more bands. A level without a band comes back as an empty record, whose level
    // doesn't match.
    for (int32_t level = 1; level <= economy.maxLevelCards; ++level) {
        auto band = data.GetLevelCups(level, 0);
        if (band.level != level || band.max_cups <= band.min_cups)
            fail("no cups band for level " + std::to_string(level));
    }

    // Stadiums: from the tutorial stadium 0 up, in ladder order, listing the cards that unlock there.
    if (data.listStadiums.size() < 5) fail("at least stadiums 0..4");
    for (size_t i = 0; i < data.listStadiums.size(); ++i) {
        const auto& st = data.listStadiums[i];
        std::string id = "stadium " + std::to_string(i);
        if (st.idStadium != static_cast<int32_t>(i)) fail(id + ": idStadium differs from its position");
        if (i == 0 && st.cups != 0) fail("stadium 0 starts at 0 cups");
        // Strictly rising, so two stadiums can't start at the same number of cups. Setting stadium
        // 3 to 10 cups puts it at or below stadium 2 in the shipped data, and the check reports
        // it.
        if (i > 0 && st.cups <= data.listStadiums[i - 1].cups) fail(id + ": cups must rise");
        // Losing may cost no trophies at all, but a win must pay both coins and trophies.
        if (st.coins_win <= 0 || st.trophies_win <= 0 || st.trophies_lose < 0) fail(id + ": rewards");
        // Comparing sets ignores the order and repeats in a stadium's list, and finds both a card
        // that is missing and one that doesn't belong.
        std::set<int32_t> listed, unlocking;
        for (const auto& c : st.cards) listed.insert(c.idCard);
        for (const auto& c : cards) {
            // Card 0 is left out of the expected set, so a stadium that lists it fails the
            // comparison.
            if (c.idCard > 0 && c.idStadiums == static_cast<int32_t>(i)) unlocking.insert(c.idCard);
        }
        if (listed != unlocking) fail(id + ": cards differ from the cards unlocking there");
    }

    // Formations (1 and 2 are the starting ones), emojis 0..7, kit 0, career in order.
    for (size_t i = 0; i < data.listAlignments.size(); ++i) {
        const auto& a = data.listAlignments[i];
        std::string id = "formation " + std::to_string(i);
        if (a.idAlignment != static_cast<int32_t>(i)) fail(id + ": idAlignment differs from its position");
        // The five caps are separate fields in the record; the arrays let one loop test each cap
        // and each pair.
        const float xs[] = {a.cap1x, a.cap2x, a.cap3x, a.cap4x, a.cap5x};
        const float ys[] = {a.cap1y, a.cap2y, a.cap3y, a.cap4y, a.cap5y};
        for (int k = 0; k < 5; ++k) {
            // Whole numbers below 0 and not below -22 leave y from -22 to -1, and x runs from -14
            // to 14. A cap on the halfway line, y = 0, is rejected.
            if (std::abs(xs[k]) > 14 || ys[k] >= 0 || ys[k] < -22 || xs[k] != std::floor(xs[k]) ||
                ys[k] != std::floor(ys[k])) {
                fail(id + ": caps must stand on whole points of their own half");
            }
            // Each cap is compared only with those before it, so a pair is tested once. Offsets of
            // 4 and 2 give a distance of about 4.47 and fail; 4 and 3 give 5 and pass.
            for (int m = 0; m < k; ++m) {
                if (std::hypot(xs[k] - xs[m], ys[k] - ys[m]) < 4.5f) fail(id + ": caps overlap at kick-off");
            }
        }
    }
    if (data.listAlignments.size() < 3) fail("formations 1 and 2 must exist");
    // Emojis and kits are looked up by id, so their order in the tables is free and extra ids do
    // no harm.
    std::set<int32_t> emojis, kits;
    for (const auto& e : data.listEmojis) emojis.insert(e.idEmoji);
    for (int32_t e = 0; e < 8; ++e) {
        if (!emojis.count(e)) fail("emoji " + std::to_string(e) + " must exist");
    }
    for (const auto& k : data.listKits) kits.insert(k.idKit);
    if (!kits.count(0)) fail("kit 0 must exist");
    for (size_t i = 0; i < data.listCareer.size(); ++i) {
        const auto& step = data.listCareer[i];
        if (i > 0) {
            const auto& prev = data.listCareer[i - 1];
            // Sorted by level and then by exp within a level; two steps with the same level and
            // exp are accepted. The next-step lookup of the career walks this order.
            if (step.level < prev.level || (step.level == prev.level && step.exp < prev.exp))
                fail("career order");
        }
        auto type = static_cast<int32_t>(step.typeReward);
        if (type < 0 || type > 6) fail("career reward type");
        if (step.typeReward == Structs::CareerTypeReward::Cards && !data.GetCardByID(step.idReward))
            fail("career card");
        // The negative test has to precede the cast, because idReward is then compared as an
        // unsigned index into the formations.
        if (step.typeReward == Structs::CareerTypeReward::Alignment &&
            (step.idReward < 0 || static_cast<size_t>(step.idReward) >= data.listAlignments.size())) {
            fail("career formation");
        }
    }
    if (data.listCareer.empty()) fail("the career track is empty");
    return errors;
}

// Puts the errors on separate lines for the failure message; no errors give an empty text.
std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

}  // namespace

TEST(GameDataCheck, ShippedDataKeepsEveryConstraint) {
    // This test is also the ground for the next one: a broken copy proves something only if the
    // unbroken data yields no error.
    auto errors = CheckGameData(core_testing::ShippedInfoText());
    EXPECT_TRUE(errors.empty()) << Join(errors);
    // The comparison is exact, so the line end in the Version file counts as well.
    EXPECT_EQ(core_testing::ReadText(std::string(KICKVALE_DATA_DIR) + "/Version"), "1\n");
}

TEST(GameDataCheck, ACopyWithOneConstraintBrokenFails) {
    // The shipped text is parsed once; each case then works on its own copy of the tree.
    auto shipped = platform::ParseJson(core_testing::ShippedInfoText());
    ASSERT_TRUE(shipped.Ok());
    struct Case {
        const char* what;
        std::function<void(platform::Json&)> breakIt;
    };
    // Each entry is an edit by position, so it relies on the shipped order, such as emoji 7
    // standing at index 7. A case passes on any error, not on a particular one: erasing card 29
    // trips the table size, the shifted ids and the mirror rule together. A new constraint in the
    // check deserves a new entry here.
    const std::vector<Case> cases = {
        {"mirror card removed", [](platform::Json& j) { j["listCards"].erase(29); }},
        {"no force range",
         [](platform::Json& j) { j["gameplayStat"]["minRangeShoot"] = j["gameplayStat"]["maxRangeShoot"]; }},
        {"a character with 0 turns", [](platform::Json& j) { j["listCardCharacters"][7]["turns"] = 0; }},
        {"formation 2 missing", [](platform::Json& j) { j["listAlignments"].erase(2); }},
        {"emoji 7 missing", [](platform::Json& j) { j["listEmojis"].erase(7); }},
        {"kit 0 missing", [](platform::Json& j) { j["listKits"].erase(0); }},
        {"downloaded character too early", [](platform::Json& j) { j["listCards"][25]["idStadiums"] = 3; }},
        {"starting card locked", [](platform::Json& j) { j["listCards"][20]["idStadiums"] = 1; }},
        {"malformed rule", [](platform::Json& j) { j["listCards"][1]["stringProbabilities"] = "Chip:Hand"; }},
        {"cups fall", [](platform::Json& j) { j["listStadiums"][3]["cups"] = 10; }},
        {"14 card levels", [](platform::Json& j) { j["economyStat"]["maxLevelCards"] = 14; }},
        {"player level 12 missing", [](platform::Json& j) { j["economyStat"]["playerLevels"].erase(11); }},
        {"cost above 10", [](platform::Json& j) { j["listCards"][6]["costElixir"] = 11; }},
        {"spell 8 on own team", [](platform::Json& j) { j["listCardSpells"][8]["affect"] = 0; }},
        {"character without its ability",
         [](platform::Json& j) {
             // Builds a new array instead of erasing from the one being walked. Steps of type 1
             // are left out, and the others keep their order, so the missing ability is what the
             // check has to notice.
             platform::Json steps = platform::Json::array();
             for (const auto& step : j["listCardCharacters"][4]["progression"]) {
                 if (step["type"] != 1) steps.push_back(step);
             }
             j["listCardCharacters"][4]["progression"] = steps;
         }},
        {"unknown ability",
         [](platform::Json& j) { j["listCardCharacters"][1]["progression"][0]["idType"] = 38; }},
        {"sentinel unlockable", [](platform::Json& j) { j["listCards"][40]["idStadiums"] = 0; }},
        {"overlapping kick-off", [](platform::Json& j) { j["listAlignments"][1]["cap2y"] = -20.0; }},
        {"career out of order", [](platform::Json& j) { j["listCareer"][0]["level"] = 13; }},
    };
    for (const Case& c : cases) {
        // A fresh copy per case keeps the edits apart; otherwise the first break would make every
        // later case pass.
        platform::Json copy = shipped.Value();
        c.breakIt(copy);
        // The edited tree goes back to text, so each case runs through the same decoding as the
        // shipped data.
        EXPECT_FALSE(CheckGameData(platform::DumpJson(copy)).empty()) << c.what;
    }
}
