// The ability framework on the headless pitch: the targeting rules with their side, character and effect
// filters from scripted cap events, making up counted actions, an ability set up twice, the triggers that
// never fire, the base character's entrance at set-up, and the bank's handling of ids without a class.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cards/AbilityAddActions.h"
#include "cards/AbilityAddElixir.h"
#include "cards/AbilityAnubis.h"
#include "cards/AbilityBank.h"
#include "cards/AbilityBoomerang.h"
#include "cards/AbilityBuffStats.h"
#include "cards/AbilityConfuse.h"
#include "cards/AbilityDamn.h"
#include "cards/AbilityDash.h"
#include "cards/AbilityDeathKiss.h"
#include "cards/AbilityDoSleep.h"
#include "cards/AbilityExtraShot.h"
#include "cards/AbilityHologram.h"
#include "cards/AbilityIncStatsRecHit.h"
#include "cards/AbilityInjure.h"
#include "cards/AbilityInmovable.h"
#include "cards/AbilityKillShot.h"
#include "cards/AbilityMetamorphosis.h"
#include "cards/AbilityPoison.h"
#include "cards/AbilityPullCaps.h"
#include "cards/AbilityRemoveAlteredState.h"
#include "cards/AbilityRetentionCap.h"
#include "cards/AbilitySacredArea.h"
#include "cards/AbilityStealAction.h"
#include "cards/AbilityStealElixir.h"
#include "cards/AbilityStun.h"
#include "cards/AbilityVolley.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/cards/AbilityFixture.h"

namespace cards_test {
namespace {

using S = Structs::AlteredStates;

// An ability that records the caps it acts on.
class RecordingAbility : public AbilityBase {
  public:
    // Kept in the order of the actions and with repeats, so a test can check the order as well as
    // a cap acted on more than once.
    std::vector<CapController*> acted;
    // The base version runs first, so the recording ability still does whatever any ability does
    // at an action. The cap is only noted in addition.
    void DoAction(CapController* cap) override {
        AbilityBase::DoAction(cap);
        acted.push_back(cap);
    }
    // Opens the inherited flag to the tests, which have no other way here to put an ability in
    // that mode.
    void SetDisabledForSync(bool disabled) { disableForSync = disabled; }
};

// Gives every class check the same plain signature, so that a table can hold it as a function
// pointer. A null ability yields false.
template <class T>
bool IsA(AbilityBase* ability) {
    return dynamic_cast<T*>(ability) != nullptr;
}

class AbilityFrameworkTest : public AbilityPitchTest {
  protected:
    // The base SetUp has to run first, because the caps placed below come from it.
    void SetUp() override {
        AbilityPitchTest::SetUp();
        // Side 1: the owner O in the middle, A and B near it, C and D far; side 2: E as near as A, F as
        // near as B, G farther, H and I far. Cap radius 1.5.
        const engine::Vector2 spots[2][5] = {{{0, 0}, {4, 0}, {0, -6}, {-12, -12}, {12, -12}},
                                             {{-4, 0}, {0, 6}, {0, 10}, {12, 12}, {-12, 12}}};
        for (int side = 1; side <= 2; ++side) {
            for (int i = 0; i < 5; ++i) Place(Cap(side, i), spots[side - 1][i]);
        }
    }

    // Builds the ability directly under the owner and sets it up without AddAbility, so neither
    // the bank nor an id is involved. A test that records several in turn has to end and destroy
    // each one itself, or it would go on answering the owner's events.
    RecordingAbility* Record(CapController* owner, const StepValues& values) {
        engine::GameObject* object = engine::GameObject::Create("RecordingAbility", owner->gameObject());
        auto* ability = object->AddComponent<RecordingAbility>();
        ability->Setup(owner, AbilityStep(values));
        return ability;
    }

    // Names of the caps: "O", "A" .. "I".
    std::string Name(CapController* cap) const {
        static const char* names[2][5] = {{"O", "A", "B", "C", "D"}, {"E", "F", "G", "H", "I"}};
        for (int side = 1; side <= 2; ++side) {
            for (int i = 0; i < 5; ++i) {
                if (Cap(side, i) == cap) return names[side - 1][i];
            }
        }
        return "?";
    }
    // The reverse of Name: the position in the string gives side and index. 'F' is at 6, so it is
    // side 2, index 1. The letter must be one of the ten.
    CapController* Named(char name) const {
        const std::string all = "OABCDEFGHI";
        const auto at = static_cast<int>(all.find(name));
        return Cap(at < 5 ? 1 : 2, at % 5);
    }
    // One letter per action, so "OOO" means three actions on the owner and an empty string means
    // none.
    std::string Acted(const RecordingAbility* ability) const {
        std::string text;
        for (CapController* cap : ability->acted) text += Name(cap);
        return text;
    }
};

// Each row makes some caps Sacred, casts one hit event of the owner on the centre cap and compares
// the caps acted on. The event comes from the owner in every row; only the cap it names changes.
TEST_F(AbilityFrameworkTest, TargetingRulesPickTheirCapsFromTheCentreCap) {
    struct Case {
        const char* what;
        Target target;
        Affect affect;
        Effect effect;
        char centre;         // the cap of the event (the owner O for an owner event)
        const char* sacred;  // caps made Sacred first
        const char* expected;
        bool ordered;  // the order of the actions counts
    };
    // The reach of an area counts the cap's own radius. Around A at (4, 0), B at (0, -6) is about
    // 7.2 away, beyond 6 but within 6 + 1.5, so "OB" is expected. In TeamNearest the centre is
    // left out and equal distances put the own side first: A before E, B before F.
    const Case cases[] = {
        {"Myself ignores the filters", Target::Myself, Affect::Enemy, Effect::Harmful, 'O', "O", "O", true},
        {"MyselfArea too", Target::MyselfArea, Affect::Enemy, Effect::Harmful, 'O', "O", "O", true},
        {"Unique on the hit cap", Target::Unique, Affect::Enemy, Effect::Harmful, 'E', "", "E", true},
        {"Unique of the wrong side", Target::Unique, Affect::Friends, Effect::None, 'E', "", "", true},
        {"Unique harmful skips Sacred", Target::Unique, Affect::Enemy, Effect::Harmful, 'E', "E", "", true},
        {"Unique beneficial keeps Sacred", Target::Unique, Affect::Enemy, Effect::Beneficial, 'E', "E", "E",
         true},
        {"Area never the centre", Target::Area, Affect::Both, Effect::None, 'O', "", "ABEF", false},
        {"Area around a hit cap includes the owner", Target::Area, Affect::Friends, Effect::None, 'A', "",
         "OB", false},
        {"Area of the enemy", Target::Area, Affect::Enemy, Effect::None, 'O', "", "EF", false},
        {"Area harmful skips Sacred", Target::Area, Affect::Both, Effect::Harmful, 'O', "AF", "BE", false},
        {"Team of friends with the owner", Target::Team, Affect::Friends, Effect::None, 'O', "", "OABCD",
         true},
        {"Team of both, own side first", Target::Team, Affect::Both, Effect::None, 'O', "", "OABCDEFGHI",
         true},
        {"Team of the enemy", Target::Team, Affect::Enemy, Effect::None, 'O', "", "EFGHI", true},
        {"Team harmful skips Sacred", Target::Team, Affect::Both, Effect::Harmful, 'O', "OCG", "ABDEFHI",
         true},
        {"Nearest tie goes to own side", Target::Nearest, Affect::Both, Effect::None, 'O', "", "A", true},
        {"Nearest enemy", Target::Nearest, Affect::Enemy, Effect::None, 'O', "", "E", true},
        {"Nearest harmful skips Sacred", Target::Nearest, Affect::Both, Effect::Harmful, 'O', "A", "E", true},
        {"Nearest from a hit cap may be the owner", Target::Nearest, Affect::Both, Effect::None, 'A', "", "O",
         true},
        {"Nearest with no candidate", Target::Nearest, Affect::Enemy, Effect::Harmful, 'O', "EFGHI", "",
         true},
        {"TeamNearest by distance", Target::TeamNearest, Affect::Both, Effect::None, 'O', "", "AEBFGCDHI",
         true},
        {"TeamNearest of friends", Target::TeamNearest, Affect::Friends, Effect::None, 'O', "", "ABCD", true},
    };
    CapController* owner = Named('O');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The states go on before the event, since the targets are picked while it is being cast.
        for (const char* s = c.sacred; *s; ++s) States(Named(*s))->AddAlteredState(S::Sacred, 5);
        // The radius is the same in every row. It matters to the Area rows, while Team, Nearest
        // and TeamNearest also reach caps or pass over them regardless of it.
        RecordingAbility* ability = Record(owner, {.trigger = Trigger::OnHitPlayer,
                                                   .target = c.target,
                                                   .affect = c.affect,
                                                   .effect = c.effect,
                                                   .radius = 6.0f});
        owner->capEvents->CastHitPlayer(Named(c.centre));
        std::string acted = Acted(ability);
        std::string expected = c.expected;
        // For an area only the set of caps is fixed, not the order in which they are found, so
        // both strings are sorted before they are compared.
        if (!c.ordered) {
            std::sort(acted.begin(), acted.end());
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(acted, expected);
        // Ended and destroyed so that it does not answer the event of the next row. The Sacred
        // states are lifted for the same reason, as they would change what the next row picks.
        ability->EndAbility();
        engine::GameObject::Destroy(ability->gameObject());
        for (const char* s = c.sacred; *s; ++s) States(Named(*s))->RemoveAlteredSate(S::Sacred);
    }
}

// Chickens count as neither a character nor a base cap: both narrow filters pass over A, B and C,
// and only All includes them.
TEST_F(AbilityFrameworkTest, CharacterFilterTellsBaseCapsCharactersAndChickensApart) {
    // A chicken on each of A, B and C, a character on D; O holds the base character.
    CapController* owner = Named('O');
    Named('A')->SummonCharacter(21, 1);
    Named('B')->SummonCharacter(26, 1);
    Named('C')->SummonCharacter(27, 1);
    Named('D')->SummonCharacter(9, 1);
    // Gives the four summons a second of game time to play out before the filters look at the
    // caps.
    Run(1.0);
    struct Case {
        Who who;
        const char* expected;
    };
    const Case cases[] = {{Who::OnlyCharacter, "D"}, {Who::OnlyGeneral, "O"}, {Who::All, "OABCD"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.who));
        // The affect stays at its default of Friends, so side 2 is left out and only the character
        // filter decides among the five caps of side 1.
        RecordingAbility* ability =
            Record(owner, {.trigger = Trigger::OnHitPlayer, .target = Target::Team, .who = c.who});
        owner->capEvents->CastHitPlayer(owner);
        EXPECT_EQ(Acted(ability), c.expected);
        ability->EndAbility();
        engine::GameObject::Destroy(ability->gameObject());
    }
}

// Both abilities sit on the same cap with the default target Myself, so each "O" stands for
// exactly one action.
TEST_F(AbilityFrameworkTest, EachTriggerActsOnlyThroughItsOwnEvent) {
    CapController* owner = Named('O');
    RecordingAbility* onHit = Record(owner, {.trigger = Trigger::OnHitPlayer});
    RecordingAbility* onEnd = Record(owner, {.trigger = Trigger::OnEndTurn});
    owner->capEvents->CastHitPlayer(Named('E'));
    EXPECT_EQ(Acted(onHit), "O");
    EXPECT_EQ(Acted(onEnd), "");
    // The owner belongs to side 1, yet the end of side 2's turn makes it act: OnEndTurn answers
    // the end of either side's turn.
    EndTurn(2);
    EXPECT_EQ(Acted(onHit), "O");
    EXPECT_EQ(Acted(onEnd), "O");
    // Ended abilities answer nothing.
    onHit->EndAbility();
    owner->capEvents->CastHitPlayer(Named('E'));
    EXPECT_EQ(Acted(onHit), "O");
}

// A forced amount is a total to reach, not a number to add. From 0, asking for 3 gives three
// actions; asking for 2 and then 3 again gives none, as the count is already 3.
TEST_F(AbilityFrameworkTest, ForceActionAmountMakesUpOnlyMissingActionsOnTheOwnerEvenWhenDisabled) {
    CapController* owner = Named('O');
    RecordingAbility* ability =
        Record(owner, {.trigger = Trigger::OnHitPlayer, .target = Target::Unique, .affect = Affect::Enemy});
    // While disabled the ability ignores its own event, which the count of 0 after the hit
    // confirms. Forced actions still go through.
    ability->SetDisabledForSync(true);
    owner->capEvents->CastHitPlayer(Named('E'));
    EXPECT_EQ(ability->amountActions, 0);
    ability->ForceActionAmount(0);
    EXPECT_EQ(ability->amountActions, 0);
    ability->ForceActionAmount(3);
    // The made-up actions fall on the owner O, although the ability targets a single enemy,
    // because no event supplies a cap for them.
    EXPECT_EQ(Acted(ability), "OOO");
    ability->ForceActionAmount(2);
    ability->ForceActionAmount(3);
    EXPECT_EQ(ability->amountActions, 3);
}

// The second Give finds the same object and adds no entry to the list, but it sets the ability up
// again. One hit is therefore answered twice and counts two actions.
TEST_F(AbilityFrameworkTest, AnAbilityAddedTwiceIsOneAbilityAnsweringEachEventTwice) {
    CapController* owner = Named('O');
    // This id serves as a plain counter here: the test reads nothing from it but amountActions.
    const StepValues counting{.id = AbilityIds::IncStatsLastAction, .trigger = Trigger::OnHitPlayer};
    AbilityBase* first = Give(owner, counting);
    AbilityBase* second = Give(owner, counting);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Abilities(owner)->listAbilities.size(), 1u);
    owner->capEvents->CastHitPlayer(Named('E'));
    EXPECT_EQ(first->amountActions, 2);
    // A new character clears them; its own ability starts afresh.
    owner->SummonCharacter(9, 1);
    EXPECT_EQ(Abilities(owner)->ExistAbility(AbilityIds::IncStatsLastAction), nullptr);
}

// The events these two triggers seem to name are really brought about: a state comes and goes,
// stamina falls and rises, and a turn begins and ends. Neither ability may count a single action.
TEST_F(AbilityFrameworkTest, AlteredStateAndChangeActionsTriggersNeverAct) {
    CapController* owner = Named('O');
    RecordingAbility* onState = Record(owner, {.trigger = Trigger::OnAlteredState});
    RecordingAbility* onActions = Record(owner, {.trigger = Trigger::OnChangeActions});
    States(owner)->AddAlteredState(S::Asleep, 2);
    owner->capStamina->UseStamina(70.0f, Structs::StaminaUseType::Shoot);
    owner->capStamina->AddStamina(30.0f, Structs::StaminaUseType::Heal);
    BeginTurn(2);
    EndTurn(2);
    States(owner)->RemoveAlteredStates(true);
    EXPECT_EQ(onState->amountActions, 0);
    EXPECT_EQ(onActions->amountActions, 0);
}

// Compares two entrances of the same character. The one made by Setup must not trigger OnSummon
// abilities, while a later SummonCharacter must.
TEST_F(AbilityFrameworkTest, TheBaseCharactersEntranceAtSetUpIsUnseenButALaterSummonOfItActs) {
    // Give the base character a counting ability on its entrance.
    data->listCardCharacters[0].progression.push_back(
        AbilityStep({.id = AbilityIds::IncStatsLastAction, .trigger = Trigger::OnSummon}));
    CapController* cap = Named('O');
    // The cap is set up anew because the abilities are built from the progression, which has only
    // just been extended.
    cap->Setup(0, 0, side1);
    // Waits two seconds, so that an entrance that acts with a delay would show up in the count as
    // well.
    Run(2.0);
    AbilityBase* ability = Abilities(cap)->ExistAbility(AbilityIds::IncStatsLastAction);
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(ability->amountActions, 0);
    // Knocked back to the base character: that entrance is seen.
    cap->SummonCharacter(0, 1);
    Run(1.0);
    // Looked up again because the summon cleared the former ability and built a new one; the old
    // pointer must not be used any more. The count of 1 belongs to the new object.
    ability = Abilities(cap)->ExistAbility(AbilityIds::IncStatsLastAction);
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(ability->amountActions, 1);
}

// Summons one character after another on the same cap. Each summon clears the former abilities, so
// the list must hold exactly one entry each time, however many characters came before.
TEST_F(AbilityFrameworkTest, ShippedCharactersGetTheirAbilityClassesAndAnIdWithoutOneAddsNothing) {
    // Each character of the shipped data whose ability is built, with the class its ability id names.
    struct Case {
        int32_t character;
        bool (*isItsClass)(AbilityBase*);
    };
    const Case cases[] = {
        {8, &IsA<AbilityStun>},
        {6, &IsA<AbilityConfuse>},
        {16, &IsA<AbilityPoison>},
        {25, &IsA<AbilityDoSleep>},
        {19, &IsA<AbilityRemoveAlteredState>},
        {11, &IsA<AbilitySacredArea>},
        {4, &IsA<AbilityInjure>},
        {31, &IsA<AbilityKillShot>},
        {22, &IsA<AbilityDeathKiss>},
        {9, &IsA<AbilityAddActions>},
        {15, &IsA<AbilityStealAction>},
        {14, &IsA<AbilityBuffStats>},
        {13, &IsA<AbilityIncStatsRecHit>},
        {2, &IsA<AbilityExtraShot>},
        {5, &IsA<AbilityInmovable>},
        {12, &IsA<AbilityRetentionCap>},
        {18, &IsA<AbilityPullCaps>},
        {23, &IsA<AbilityHologram>},
        {30, &IsA<AbilityDamn>},
        {24, &IsA<AbilityAddElixir>},
        {20, &IsA<AbilityStealElixir>},
        {32, &IsA<AbilityAnubis>},
        {29, &IsA<AbilityMetamorphosis>},
        {1, &IsA<AbilityVolley>},
        {7, &IsA<AbilityDash>},
        {17, &IsA<AbilityBoomerang>},
    };
    CapController* cap = Named('O');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        cap->SummonCharacter(c.character, 1);
        // Stops here if the list is empty, since the next line reads its first entry.
        ASSERT_EQ(Abilities(cap)->listAbilities.size(), 1u);
        EXPECT_TRUE(c.isItsClass(Abilities(cap)->listAbilities[0].get()));
    }
    // 99 is outside the bank: logged, nothing added.
    cap->SummonCharacter(0, 1);
    // The base character was summoned first so that the list starts out empty. With nothing built
    // for the id, ExistAbility finds nothing and Give passes the null on.
    EXPECT_EQ(Give(cap, {.id = 99}), nullptr);
    EXPECT_TRUE(Abilities(cap)->listAbilities.empty());
}

}  // namespace
}  // namespace cards_test
