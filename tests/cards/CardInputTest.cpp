// The hand cards under a finger on the match screen (scripted pointer presses, moves and releases): what
// can be played, the lift of a card left over the pitch line, the drop onto a cap that summons, the mirror
// card, the slot lock, the wiggle of a full elixir bar and the scripted play of the first character card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CharacterBase.h"
#include "core/CorvathUtils.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "pitch/ElementsCap.h"
#include "tests/cards/CardBarFixture.h"
#include "ui/PanelInfoText.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace cards_test {
namespace {

using engine::Vector3;

// Tamsin (card 2, character 2, cost 3), Energy Drink (spell, cost 2), the mirror card, Nancy (card 9,
// character 6, cost 4); Vitki (card 22, cost 2) is the next card.
const std::vector<int32_t> kDeck{2, 6, 29, 9, 13, 20, 22, 5};
// These are hand slots as well as positions in the deck, which holds as long as Deal() gets fewer
// than 2 wins and so keeps the deck's order.
constexpr int kTamsin = 0, kSpell = 1, kMirror = 2, kNancy = 3;

// The text lookup returns the key in angle brackets, so a notice can be compared by key, for
// example "<NoElixir>", without depending on any translation. The rules of the card rows are
// emptied before a deal, and the tests that loop over several matches repeat part of this setup
// after Restart().
class CardInputTest : public CardBarTest {
  protected:
    void SetUp() override {
        CardBarTest::SetUp();
        CorvathUtils::SetTextLookup([](std::string_view key) { return "<" + std::string(key) + ">"; });
        for (auto& row : data->listCards) row.rules.clear();
    }
    // A card's height in the hand for a finger at UI height y.
    static float FingerFor(float cardHeight) { return cardHeight + UICardGameManager::kShownY; }
    std::string Notice() const { return cardBar->panelInfoText->labText->text(); }
    void ClearNotice() { cardBar->panelInfoText->labText->text(""); }
    // The centre is read again for the release, so the finger comes up on the card wherever the
    // frame after the press has left it.
    void Tap(int slot) {
        Press(CardCentre(slot));
        Release(CardCentre(slot));
    }
    // A generic cap gives 0, which the tests read as "nothing was summoned here".
    int CharacterOn(CapController* cap) const { return cap->elements->character->idCharacter; }
    static std::string Picture(CardGame* c) { return c->card->spriteName(); }
};

// Tamsin costs 3, so one raise makes her cost 4: playable with exactly 4 elixir and refused with
// 3. A refused tap leaves the card grey and unselected and gives a notice.
TEST_F(CardInputTest, ACardWhoseCostPlusRaiseEqualsTheElixirIsPlayable) {
    struct Case {
        float elixir;
        int raises;
        bool playable;
        const char* notice;
    };
    const Case cases[] = {
        {3.0f, 0, true, ""},
        {4.0f, 1, true, ""},
        {3.0f, 1, false, "<NoElixir>"},
        {2.0f, 0, false, "<NoElixir>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.elixir) + " elixir, " + std::to_string(c.raises) + " raises");
        Deal(kDeck);
        LocalTurn(c.elixir);
        for (int i = 0; i < c.raises; ++i) cardBar->RaiseCosts(1);
        // The cards work out again whether they can be played when this event comes, so it has to
        // follow the raises and precede the tap.
        EventsManager::CastUpdateElixir();
        // An old notice would be taken for the answer to this tap, and the playable cases expect
        // no text at all.
        ClearNotice();
        Tap(kTamsin);
        EXPECT_EQ(Hand(kTamsin)->isActive(), c.playable);
        EXPECT_EQ(Hand(kTamsin)->isSelected(), c.playable);
        EXPECT_EQ(cardBar->cardSelected.get() == Hand(kTamsin), c.playable);
        EXPECT_EQ(Picture(Hand(kTamsin)), c.playable ? "Card2" : "Card2Bn");
        EXPECT_EQ(Notice(), c.notice);
        Restart();
        // The next case compares bracketed keys again, so the lookup is set once more after the
        // restart.
        CorvathUtils::SetTextLookup([](std::string_view key) { return "<" + std::string(key) + ">"; });
    }
}

TEST_F(CardInputTest, InTheOpponentsTurnOrOutsideTheStrategyPhaseTheCardsTakeNoInput) {
    Deal(kDeck);
    // With 10 elixir the cost cannot be what holds the card back; the phase and then the turn are
    // the only obstacles.
    LocalTurn(10.0f);
    director->gameState = Structs::GameState::ShotingPhase;
    Tap(kTamsin);
    EXPECT_FALSE(Hand(kTamsin)->isSelected());
    // The second half passes the turn to the opponent and tries a full drag onto an own generic
    // cap, which would summon in the local strategy phase.
    authority.SendTurnState(authority.NextTurn());
    Frame();
    DragCard(kTamsin, OnScreen(Cap(1, 3)));
    Release(OnScreen(Cap(1, 3)));
    EXPECT_FALSE(Hand(kTamsin)->isSelected());
    EXPECT_TRUE(authority.Sent().Summons().empty());
}

TEST_F(CardInputTest, ACardReleasedBetweenTheHeights100And220StaysLiftedAndTheZoneWaits) {
    Deal(kDeck);
    LocalTurn(10.0f);
    CardGame* c = Hand(kTamsin);
    const Vector3 rest = c->posInit;
    // The finger moves straight up from the resting place, so the card's height is the only thing
    // that decides what the release does.
    DragCard(kTamsin, Vector3(rest.x, FingerFor(160.0f), 0.0f));
    EXPECT_FLOAT_EQ(c->Height(), 160.0f);
    Release(Vector3(rest.x, FingerFor(160.0f), 0.0f));
    Frames(10);
    EXPECT_TRUE(c->isSelected());
    EXPECT_FALSE(c->isDragging);
    EXPECT_EQ(cardBar->cardSelected.get(), c);
    EXPECT_TRUE(cardBar->floorCardsContainer->isActive);
    // The card does not stay at the height where it was let go: it settles 40 units above its
    // resting place, still selected and not paid for.
    EXPECT_EQ(c->gameObject()->localPosition(), rest + Vector3(0.0f, 40.0f, 0.0f));
    EXPECT_TRUE(authority.Sent().Summons().empty());
    EXPECT_EQ(Side(1)->currentElixir(), 10.0f);
}

// Reaching a cap does not commit the card. What counts is the height at the release, and below 100
// the card returns to its slot, visible again, with the zone closed and the elixir untouched.
TEST_F(CardInputTest, ACardDraggedOverACapAndBackBelowHeight100DoesNotDrop) {
    struct Case {
        const char* how;
        // With 1 step the finger jumps from the cap straight to height 50, so the target must be
        // let go even though no position in between is reported.
        int stepsBack;
    };
    for (const Case& c : {Case{"back in steps", 6}, Case{"back in one move", 1}}) {
        SCOPED_TRACE(c.how);
        Deal(kDeck);
        LocalTurn(10.0f);
        CardGame* card = Hand(kTamsin);
        CapController* cap = Cap(1, 3);
        const Vector3 over = OnScreen(cap);
        DragCard(kTamsin, over);
        // These two checks make sure the drag really armed a drop; without them the test could
        // pass on a card that never reached the cap.
        ASSERT_GT(card->Height(), 220.0f);
        ASSERT_EQ(cardBar->floorCardsContainer->capAffected.get(), cap);
        EXPECT_EQ(card->containerCard->alpha(), 0.0f) << "over the pitch the card is its drop marker";
        const Vector3 hand(card->posInit.x, FingerFor(50.0f), 0.0f);
        for (int i = 1; i <= c.stepsBack; ++i)
            Move(Vector3::Lerp(over, hand, static_cast<float>(i) / c.stepsBack));
        Release(hand);
        Frames(10);
        EXPECT_EQ(CharacterOn(cap), 0);
        EXPECT_TRUE(authority.Sent().Summons().empty());
        EXPECT_FALSE(card->isSelected());
        EXPECT_FALSE(cardBar->floorCardsContainer->isActive);
        EXPECT_EQ(card->gameObject()->localPosition(), card->posInit);
        EXPECT_EQ(card->containerCard->alpha(), 1.0f);
        EXPECT_EQ(Side(1)->currentElixir(), 10.0f);
        Restart();
        for (auto& row : data->listCards) row.rules.clear();
    }
}

TEST_F(CardInputTest, ACharacterDroppedOnAnOwnCapIsSummonedPaidCycledAndSent) {
    // The level is stored in the profile before the deal, and 3 must then turn up on the cap and
    // in the message to the opponent.
    CardPlayer nancy(9, 1);
    nancy.level = 3;
    profile->cardsManager.UpdateCard(nancy, false);
    Deal(kDeck);
    LocalTurn(10.0f);
    int used = 0;
    EventsManager::OnUseCardInGame.Add(&used, "count", [&used](int32_t id) { used = id; });
    CapController* cap = Cap(1, 3);
    DragCard(kNancy, OnScreen(cap));
    Release(OnScreen(cap));
    EXPECT_EQ(used, 9);
    EXPECT_EQ(CharacterOn(cap), 6);
    EXPECT_EQ(cap->cardPlayer.idCard, 9);
    EXPECT_EQ(cap->cardPlayer.level, 3);
    // Nancy costs 4, so 10 - 4 = 6 is left.
    EXPECT_EQ(Side(1)->currentElixir(), 6.0f);
    EXPECT_EQ(Hand(kNancy)->idCard, 22) << "the next card comes into the slot";
    EXPECT_EQ(cardBar->nextCard->idCard, 20);
    EXPECT_EQ(cardBar->idLastCardUsed, 9);
    EXPECT_EQ(cardBar->cardSelected.get(), nullptr);
    ASSERT_EQ(authority.Sent().Summons().size(), 1u);
    EXPECT_EQ(authority.Sent().Summons()[0].cap, 3);
    EXPECT_EQ(authority.Sent().Summons()[0].character, 6);
    EXPECT_EQ(authority.Sent().Summons()[0].level, 3);
    EXPECT_EQ(CountSound("UI_Card_Drop"), 1);
    // The new card grows in from the next card's place.
    Frames(15);
    EXPECT_EQ(Hand(kNancy)->gameObject()->localScale(), Vector3::one());
    EXPECT_EQ(Hand(kNancy)->gameObject()->localPosition(), Hand(kNancy)->posInit);
}

TEST_F(CardInputTest, AnOpponentsCapIsNoTargetAndASpellNeedsACapItActsOn) {
    Deal(kDeck);
    LocalTurn(10.0f);
    // Onto the opponent's cap: no target, so the card stays lifted.
    DragCard(kTamsin, OnScreen(Cap(2, 3)));
    EXPECT_EQ(cardBar->floorCardsContainer->capAffected.get(), nullptr);
    Release(OnScreen(Cap(2, 3)));
    EXPECT_EQ(CharacterOn(Cap(2, 3)), 0);
    EXPECT_TRUE(Hand(kTamsin)->isSelected());
    // A character dragged from an own cap onto an opponent's keeps the own cap.
    DragCard(kTamsin, OnScreen(Cap(1, 3)));
    Move(OnScreen(Cap(2, 3)));
    // An opponent's cap does not replace the last valid target, so the release over it still
    // summons on cap 3 of side 1.
    EXPECT_EQ(cardBar->floorCardsContainer->capAffected.get(), Cap(1, 3));
    Release(OnScreen(Cap(2, 3)));
    EXPECT_EQ(CharacterOn(Cap(1, 3)), 2);

    // The energy drink acts only on caps with a character: over cap 1 it has no target and stays lifted;
    // over Tamsin on cap 3 it is cast there, paid and cycled.
    DragCard(kSpell, OnScreen(Cap(1, 1)));
    // The target is checked while the finger is still down, because the release ends the drag.
    EXPECT_FALSE(cardBar->floorCardsContainer->CanUseCard());
    Release(OnScreen(Cap(1, 1)));
    EXPECT_EQ(Hand(kSpell)->idCard, 6);
    EXPECT_EQ(authority.Sent().Summons().size(), 1u);
    // Tamsin's 3 are paid and the refused spell cost nothing: 10 - 3 = 7. The cast below takes 2
    // more and leaves 5.
    EXPECT_EQ(Side(1)->currentElixir(), 7.0f);
    DragCard(kSpell, OnScreen(Cap(1, 3)));
    EXPECT_EQ(cardBar->floorCardsContainer->GetElements(), "1#3");
    Release(OnScreen(Cap(1, 3)));
    EXPECT_NE(Hand(kSpell)->idCard, 6);
    EXPECT_EQ(Side(1)->currentElixir(), 5.0f);
    // A cast goes out as a spell message, so the count of summons stays at Tamsin's one.
    EXPECT_EQ(authority.Sent().Summons().size(), 1u);
    // The opponent's device gets the cast with the drop point, the target text and the level.
    ASSERT_EQ(authority.Sent().Spells().size(), 1u);
    EXPECT_EQ(authority.Sent().Spells()[0].spell, 0);
    EXPECT_EQ(authority.Sent().Spells()[0].targets, "1#3");
    EXPECT_EQ(authority.Sent().Spells()[0].level, 1);
}

TEST_F(CardInputTest, TheMirrorCardWaitsForACharacterAndThenPlaysItAtItsOwnLevel) {
    // A rare card's level 1 counts as common level 3 and an epic card's level 1 as common level 6.
    // Epic level 2 is therefore 6 + 2 - 1 = 7, and as a rare level 7 - 3 + 1 = 5.
    data->economyStat.levelRare = 3;
    data->economyStat.levelEpic = 6;
    CardPlayer mirror(29, 1);
    mirror.level = 2;
    profile->cardsManager.UpdateCard(mirror, false);
    Deal(kDeck);
    LocalTurn(10.0f);
    CardGame* m = Hand(kMirror);
    EXPECT_FALSE(m->isActive());
    EXPECT_EQ(m->cardMirrorOver->spriteName(), "Card29Bn");
    EXPECT_TRUE(m->cardMirrorOver->gameObject()->activeSelf());
    EXPECT_FALSE(m->card->isActiveAndEnabled()) << "no picture is drawn";
    EXPECT_FALSE(m->containerCost->activeSelf());
    ClearNotice();
    Tap(kMirror);
    EXPECT_EQ(Notice(), "<NoMirrorCard>");
    EXPECT_FALSE(m->isSelected());

    // Nancy played: the mirror now shows her, costs what she costs and plays at the carried-over level:
    // level 2 of an epic card is common level 7, which is rare level 5.
    DragCard(kNancy, OnScreen(Cap(1, 3)));
    Release(OnScreen(Cap(1, 3)));
    // The mirror takes over the played card as part of that play; the test sends no elixir update
    // of its own in between.
    EXPECT_EQ(m->mirroredCard(), 9);
    EXPECT_EQ(m->mirroredLevel(), 5);
    EXPECT_TRUE(m->isActive());
    EXPECT_EQ(Picture(m), "Card9");
    EXPECT_TRUE(m->card->isActiveAndEnabled());
    EXPECT_EQ(m->card->gameObject()->localScale().x, 0.8f);
    EXPECT_EQ(m->cardMirrorOver->spriteName(), "Card29Over");
    EXPECT_TRUE(m->containerCost->activeSelf());
    EXPECT_EQ(m->labCost->text(), "4");
    EXPECT_EQ(m->labLevel->text(), "<InventaryLevelLabel> 5");

    // The counter is added after Nancy's own play, which does report a used card and would spoil
    // the expected 0.
    int used = 0;
    EventsManager::OnUseCardInGame.Add(&used, "count", [&used](int32_t) { ++used; });
    DragCard(kMirror, OnScreen(Cap(1, 4)));
    Release(OnScreen(Cap(1, 4)));
    EXPECT_EQ(used, 0) << "the mirror card is never reported as used";
    EXPECT_EQ(CharacterOn(Cap(1, 4)), 6);
    EXPECT_EQ(Cap(1, 4)->cardPlayer.level, 5);
    ASSERT_EQ(authority.Sent().Summons().size(), 2u);
    // The opponent's device is told the mirrored character and its converted level; the mirror
    // card itself does not appear in the message.
    EXPECT_EQ(authority.Sent().Summons()[1].character, 6);
    EXPECT_EQ(authority.Sent().Summons()[1].level, 5);
    // Nancy and her mirrored copy cost 4 each: 10 - 4 - 4 = 2.
    EXPECT_EQ(Side(1)->currentElixir(), 2.0f);
    // It went back to the pile as the mirror card.
    EXPECT_EQ(cardBar->listDeck.back().ID, 29);
    // Low on elixir, a mirrored card shows its grey picture in the grey frame.
    cardBar->listCards[kMirror]->Setup(29, Structs::CardUIType::Game);
    EXPECT_EQ(Picture(Hand(kMirror)), "Card9Bn");
    EXPECT_EQ(Hand(kMirror)->cardMirrorOver->spriteName(), "Card29OverBn");
}

// BlockDeck() and ReleaseDeck() switch the lock picture themselves, while isActive() follows at
// the next elixir update. Between the two a locked card can still be selected.
TEST_F(CardInputTest, ALockedSlotShowsItsLockAtOnceButStaysPlayableUntilTheNextElixirUpdate) {
    Deal(kDeck);
    LocalTurn(10.0f);
    CardGame* c = Hand(kTamsin);
    cardBar->BlockDeck(kTamsin);
    EXPECT_TRUE(c->cardDisabled->gameObject()->activeSelf());
    EXPECT_TRUE(c->isActive());
    Tap(kTamsin);
    EXPECT_TRUE(c->isSelected());
    // The second tap deselects the card, so the update below meets an unselected one.
    Tap(kTamsin);
    EXPECT_FALSE(c->isSelected());
    EventsManager::CastUpdateElixir();
    EXPECT_FALSE(c->isActive());
    EXPECT_EQ(Picture(c), "Card2Bn");
    ClearNotice();
    Tap(kTamsin);
    EXPECT_EQ(Notice(), "<CardLocked>");
    cardBar->ReleaseDeck(kTamsin);
    EXPECT_FALSE(c->cardDisabled->gameObject()->activeSelf());
    EventsManager::CastUpdateElixir();
    EXPECT_TRUE(c->isActive());
    // With every slot free again the result is 3, the index of the last hand slot.
    EXPECT_EQ(cardBar->GetLastDeckFree(), 3);
}

TEST_F(CardInputTest, AtTenElixirTheCardsWiggleUntilADragLessElixirOrTheEndOfTheTurn) {
    enum class End { Drag, Elixir, Turn };
    for (End end : {End::Drag, End::Elixir, End::Turn}) {
        SCOPED_TRACE(static_cast<int>(end));
        Deal(kDeck);
        LocalTurn(10.0f);
        float largest = 0.0f;
        // The swing is sampled on each of 45 frames and its largest angle kept, since a single
        // frame could catch the card near upright. The peak should lie around 2.
        for (int i = 0; i < 45; ++i) {
            Frame();
            largest = std::max(largest, std::fabs(Hand(kNancy)->gameObject()->localRotation()));
        }
        EXPECT_NEAR(largest, 2.0f, 0.3f);
        // The mirror slot is left out: no character has been played yet, so that card is not
        // active.
        for (int slot : {kTamsin, kSpell, kNancy})
            EXPECT_TRUE(Hand(slot)->wiggleCorutine.IsRunning()) << slot;
        if (end == End::Drag) {
            // A height of 60 is a drag that stays below the limit of 100, and the finger is not
            // lifted, so no card is played here.
            DragCard(kNancy, Vector3(Hand(kNancy)->posInit.x, FingerFor(60.0f), 0.0f));
        } else if (end == End::Elixir) {
            Side(1)->currentElixir(9.0f);
        } else {
            authority.SendTurnState(authority.NextTurn());
        }
        Frames(30);
        EXPECT_FALSE(Hand(kNancy)->wiggleCorutine.IsRunning());
        // A drag stops the dragged card alone and Tamsin goes on wiggling; less elixir or the end
        // of the turn stops both.
        EXPECT_EQ(Hand(kTamsin)->wiggleCorutine.IsRunning(), end == End::Drag);
        // The 30 frames also let the card turn back upright. The dragged card's angle is not
        // checked.
        if (end != End::Drag) EXPECT_NEAR(Hand(kNancy)->gameObject()->localRotation(), 0.0f, 0.01f);
        Restart();
        for (auto& row : data->listCards) row.rules.clear();
    }
}

TEST_F(CardInputTest, TheEndOfTheTurnPutsTheSelectedCardBackAndClosesTheZone) {
    Deal(kDeck);
    LocalTurn(5.0f);
    DragCard(kTamsin, OnScreen(Cap(1, 3)));
    ASSERT_TRUE(cardBar->floorCardsContainer->isActive);
    // The turn ends with the finger still down over the cap, so the card has to be taken out of
    // the drag without any release.
    EventsManager::CastEndTurn();
    Frames(10);
    EXPECT_FALSE(Hand(kTamsin)->isSelected());
    EXPECT_FALSE(Hand(kTamsin)->isDragging);
    EXPECT_EQ(cardBar->cardSelected.get(), nullptr);
    EXPECT_FALSE(cardBar->floorCardsContainer->isActive);
    EXPECT_EQ(Hand(kTamsin)->gameObject()->localPosition(), Hand(kTamsin)->posInit);
}

TEST_F(CardInputTest, TheScriptedPlayPutsTheFirstPlayableCharacterCardOnAGenericCap) {
    struct Case {
        float elixir;
        bool ownTurn;
        bool played;
        int32_t character;
    };
    // With 2 elixir only the spell could be paid; with 5 Tamsin comes first.
    const Case cases[] = {
        {5.0f, true, true, 2}, {2.0f, true, false, 0}, {0.0f, true, false, 0}, {10.0f, false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elixir);
        Deal(kDeck);
        LocalTurn(c.elixir);
        if (!c.ownTurn) authority.SendTurnState(authority.NextTurn());
        // A direct call summons without sending a message, so the one summon counted below comes
        // from the scripted play. With cap 0 taken, the play has to pass on to cap 1.
        Cap(1, 0)->SummonCharacter(1, 1);  // cap 0 already carries a character
        EXPECT_EQ(cardBar->PlayFirstPlayableCharacterCard(), c.played);
        if (c.played) {
            EXPECT_EQ(CharacterOn(Cap(1, 1)), c.character);
            ASSERT_EQ(authority.Sent().Summons().size(), 1u);
            EXPECT_EQ(authority.Sent().Summons()[0].cap, 1);
            // Tamsin's cost of 3 is paid as in a play by finger: 5 - 3 = 2, and the next card, 22,
            // moves into her slot.
            EXPECT_EQ(Side(1)->currentElixir(), c.elixir - 3.0f);
            EXPECT_EQ(Hand(kTamsin)->idCard, 22);
        } else {
            EXPECT_TRUE(authority.Sent().Summons().empty());
            // An attempt that finds nothing to play must not leave a card selected behind it.
            EXPECT_EQ(cardBar->cardSelected.get(), nullptr);
        }
        Restart();
        for (auto& row : data->listCards) row.rules.clear();
    }
}

TEST_F(CardInputTest, TheScriptedPlayCastsTheFirstSpellCardThatFindsACapItActsOn) {
    Deal(kDeck);
    LocalTurn(10.0f);
    // The energy drink acts only on own caps with a character: none yet.
    EXPECT_FALSE(cardBar->PlayFirstPlayableSpellCard());
    EXPECT_TRUE(authority.Sent().Spells().empty());
    EXPECT_EQ(cardBar->cardSelected.get(), nullptr);
    EXPECT_EQ(Side(1)->currentElixir(), 10.0f);
    // This gives the spell its one possible target. The cast then names side 1 and cap 2 as "1#2"
    // and costs 2, leaving 8 elixir.
    Cap(1, 2)->SummonCharacter(2, 1);
    EXPECT_TRUE(cardBar->PlayFirstPlayableSpellCard());
    ASSERT_EQ(authority.Sent().Spells().size(), 1u);
    EXPECT_EQ(authority.Sent().Spells()[0].spell, 0);
    EXPECT_EQ(authority.Sent().Spells()[0].targets, "1#2");
    EXPECT_EQ(Side(1)->currentElixir(), 8.0f);
    EXPECT_NE(Hand(kSpell)->idCard, 6);
}

}  // namespace
}  // namespace cards_test
