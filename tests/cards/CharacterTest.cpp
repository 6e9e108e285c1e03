// The character model on a cap: its arrival after a summon and at the start, the idle chain, the hit flash
// and the grey look of exhaustion, and the template bank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CharacterBank.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/SpriteRenderer.h"
#include "tests/cards/CardsPitchFixture.h"

namespace cards_test {
namespace {

using S = Structs::AlteredStates;

// Adds up both idle triggers, since either may be picked. The counts only grow, so a test that
// reuses a cap compares with an earlier reading.
int Idles(CapController* cap) {
    return Animator(cap)->TriggerCount("doIdle2") + Animator(cap)->TriggerCount("doIdle3");
}

// Reads the flash back from the renderer's property block. Only the red channel is looked at: 0
// means no flash, and the peak lies near 0.5.
float Flash(engine::SpriteRenderer* renderer) {
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    return block.GetColor("_FlashColor").r;
}

// 1 while the sprite is drawn grey and 0 while it has its normal colours.
float Gray(engine::SpriteRenderer* renderer) {
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    return block.GetFloat("_Gray");
}

using CharacterTest = CardsPitchTest;

TEST_F(CharacterTest, ASummonedCharacterComesIn07sLaterGrowsIn03sAndPostsItsStartSound) {
    CapController* cap = Cap(1, 1);
    int summons = 0;
    cap->capEvents->OnSummon.Add(&summons, "count", [&summons] { ++summons; });
    cap->SummonCharacter(7, 1);
    CharacterBase* model = Model(cap);
    ASSERT_EQ(model->idCharacter, 7);
    // Taken right after the summon, so the times below are measured from the request and not from
    // the model's first frame.
    const double start = engine::Time::timeAsDouble();
    auto count = [this](const std::string& name) {
        int n = 0;
        for (const std::string& s : audio->recorder()->PostedNames()) n += s == name ? 1 : 0;
        return n;
    };
    double cameIn = -1.0, grown = -1.0;
    // Sixty frames of 0.02 s give 1.2 s, a little more than the 0.7 s wait and the 0.3 s growth
    // together. If the model never grows, the loop still ends and the -1 left in the times fails
    // the checks.
    for (int i = 0; i < 60 && grown < 0.0; ++i) {
        Frame(0.02);
        const double t = engine::Time::timeAsDouble() - start;
        if (cameIn < 0.0 && count("Character07_Start") > 0) {
            cameIn = t;
            // When the sound is first heard the summon event must already have been raised, and
            // only once.
            EXPECT_EQ(summons, 1);
        }
        // Until it comes in, the model must stay at scale zero, or it would be seen on the cap too
        // early.
        if (cameIn < 0.0) EXPECT_EQ(model->gameObject()->localScale().x, 0.0f);
        if (grown < 0.0 && model->gameObject()->localScale().x >= 1.0f) grown = t;
    }
    // The arrival is seen up to one 0.02 s frame late. The growth lies between two such readings,
    // so it is allowed two frames.
    EXPECT_NEAR(cameIn, 0.7, 0.021);
    EXPECT_NEAR(grown - cameIn, 0.3, 0.041);
    EXPECT_EQ(count("Character07_Start"), 1);
    EXPECT_EQ(summons, 1);
    EXPECT_EQ(Animator(cap)->TriggerCount("doComeIn"), 1);
    // Side 1 is the local player's: the model wears the local kit.
    EXPECT_EQ(model->renderElement->color, model->materialP1);
    EXPECT_EQ(Model(Cap(2, 1))->renderElement->color, Model(Cap(2, 1))->materialP2);
}

TEST_F(CharacterTest, ModelsPlacedAtTheStartArriveAtOnceAndPlayTheirFirstIdleAfter10To30Seconds) {
    std::vector<CapController*> caps = AllCaps();
    for (CapController* cap : caps) cap->elements->Setup(cap->playerController->ItsMine(), cap);
    const double start = engine::Time::timeAsDouble();
    Frame(0.01);
    std::vector<double> first(caps.size(), -1.0);
    // 330 frames of 0.1 s cover 33 s, past the latest first idle at 30 s. The upper bound below
    // leaves two frames of slack for the sampling.
    for (int i = 0; i < 330; ++i) {
        Frame(0.1);
        const double t = engine::Time::timeAsDouble() - start;
        for (size_t k = 0; k < caps.size(); ++k) {
            if (first[k] < 0.0 && Idles(caps[k]) > 0) first[k] = t;
        }
    }
    for (size_t k = 0; k < caps.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Model(caps[k])->gameObject()->localScale().x, 1.0f);
        EXPECT_GE(first[k], 10.0);
        EXPECT_LE(first[k], 30.2);
    }
    // Models placed at the start make no arrival sound, unlike summoned ones, so no posted name
    // may contain "_Start".
    for (const std::string& s : audio->recorder()->PostedNames())
        EXPECT_EQ(s.find("_Start"), std::string::npos);
}

TEST_F(CharacterTest, AStunnedConfusedOrExhaustedCharacterSkipsItsIdleButKeepsTheChain) {
    for (S kind : {S::Stunned, S::Confused, S::Exhausted}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CapController* cap = Cap(1, 0);
        // A thousand turns, so the state ends only when the test removes it. The same cap serves
        // all three states, which is why the idles are compared with a count taken afresh.
        States(cap)->AddAlteredState(kind, 1000);
        const int before = Idles(cap);
        Frames(700, 0.1);  // 70 s: at least two idles were due
        EXPECT_EQ(Idles(cap), before);
        States(cap)->RemoveAlteredSate(kind);
        // 31 s is just longer than the longest gap between idles. A chain that had stopped instead
        // of skipping would stay silent here.
        Frames(310, 0.1);
        EXPECT_GT(Idles(cap), before);
    }
}

TEST_F(CharacterTest, AHitFlashesTheBodyAndOnTheGenericCharacterTheHairToo) {
    // One cap keeps the model it started with and the other gets a summoned character, so the two
    // differ in whether the hair flashes with the body.
    CapController* generic = Cap(1, 2);
    CapController* summoned = Cap(1, 3);
    summoned->SummonCharacter(2, 1);
    Frames(30);
    struct Case {
        CapController* cap;
        bool hairFlashes;
    };
    for (const Case& c : {Case{generic, true}, Case{summoned, false}}) {
        SCOPED_TRACE(c.hairFlashes);
        CharacterBase* model = Model(c.cap);
        // A heal must not flash. It is checked after 0.15 s, while a flash of 0.2 s would still be
        // running.
        model->DoFlash(Structs::StaminaUseType::Heal, 0.2f);
        Frames(3, 0.05);
        EXPECT_EQ(Flash(model->renderElement), 0.0f);
        model->DoFlash(Structs::StaminaUseType::Hit, 0.2f);
        Frames(4, 0.05);  // at the grey end of the first half
        EXPECT_NEAR(Flash(model->renderElement), 0.5f, 0.13f);
        EXPECT_EQ(Flash(model->hair) > 0.2f, c.hairFlashes);
        // Half a second more is well past the flash, so body and hair must both be back at exactly
        // 0.
        Frames(10, 0.05);
        EXPECT_EQ(Flash(model->renderElement), 0.0f);
        EXPECT_EQ(Flash(model->hair), 0.0f);
    }
}

TEST_F(CharacterTest, TheGreyLookFollowsExhaustionAndStopsWithIt) {
    CapController* cap = Cap(2, 2);
    CharacterBase* model = Model(cap);
    // The drawn colour is kept before the state is added, so the end of the test can demand the
    // very same colour and not merely one that is no longer grey.
    const engine::Color kit = model->renderElement->DrawnColor();
    States(cap)->AddAlteredState(S::Exhausted, 1);
    Frame();
    EXPECT_TRUE(model->isExhausted());
    EXPECT_EQ(Gray(model->renderElement), 1.0f);
    const engine::Color grey = model->renderElement->DrawnColor();
    // Grey means equal red, green and blue. The check is on the drawn colour, so it covers the
    // effect and not just the flag.
    EXPECT_NEAR(grey.r, grey.g, 0.0001f);
    EXPECT_NEAR(grey.g, grey.b, 0.0001f);
    // The state was added for one turn, so a single end of turn has to remove both it and the grey
    // look.
    EndTurn();
    Frames(3);
    EXPECT_FALSE(model->isExhausted());
    EXPECT_EQ(Gray(model->renderElement), 0.0f);
    EXPECT_EQ(model->renderElement->DrawnColor(), kit);
}

TEST_F(CharacterTest, TheFirstCharacterBankStaysAndLaterOnesRemoveThemselves) {
    engine::GameObject* first = engine::GameObject::Create("CharacterBank");
    auto* bank = first->AddComponent<CharacterBank>();
    bank->listCharacters = {"Characters/Character_000", "Characters/Character_001"};
    engine::GameObject* second = engine::GameObject::Create("CharacterBank");
    second->AddComponent<CharacterBank>();
    // The reference turns empty once the second bank's object is destroyed, which a raw pointer
    // could not show. The frame that follows gives the removal time to take place.
    engine::Ref<engine::GameObject> secondRef(second);
    Frame();
    EXPECT_EQ(CharacterBank::instance(), bank);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(bank->GetCharacter(1), "Characters/Character_001");
    // The list holds indices 0 and 1, so 2 is the first one past the end. Both it and a negative
    // index must give an empty path.
    EXPECT_EQ(bank->GetCharacter(2), "");
    EXPECT_EQ(bank->GetCharacter(-1), "");
}

}  // namespace
}  // namespace cards_test
