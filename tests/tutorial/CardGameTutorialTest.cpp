// The drill card's drag: the first drag event only starts the drag, the card shrinks into its drag picture
// over the pitch, and a release over no cap sends it back.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/CardGameTutorial.h"

namespace {

using tutorial_test::TutorialTest;

class CardTest : public TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        engine::GameObject* parent = engine::GameObject::Create("ContainerBottom");
        engine::GameObject* o = engine::GameObject::Create("Card", parent);
        o->AddComponent<engine::UIWidget>();
        card = o->AddComponent<CardGameTutorial>();
        card->posInit = {-260.0f, 70.0f, 0.0f};
        card->containerCard = engine::GameObject::Create("Face", o)->AddComponent<engine::UIWidget>();
        card->containerDrag = engine::GameObject::Create("Drag", o)->AddComponent<engine::UIWidget>();
        card->Setup(4, Structs::CardUIType::Game);
    }
    // The finger at the point whose card-local y is `y` (the engine's screen is 1280 x 720, the UI at 1:1).
    void FingerAt(float x, float y) { card->touchOverride = {x + 640.0f, y + 360.0f}; }
    CardGameTutorial* card = nullptr;
};

TEST_F(CardTest, TheFirstDragEventNeverMovesTheCardAndAReleaseThenSendsItBack) {
    FingerAt(0.0f, 160.0f);
    card->OnPress(true);
    card->OnDrag({5.0f, 5.0f});
    EXPECT_TRUE(card->isDragging);
    EXPECT_EQ(card->gameObject()->localPosition(), card->posInit);
    card->OnPress(false);
    EXPECT_FALSE(card->isDragging);
    Run(0.3);
    EXPECT_EQ(card->gameObject()->localPosition(), card->posInit);
    EXPECT_FALSE(card->capSelected);
}

TEST_F(CardTest, OverThePitchTheCardShrinksIntoItsDragPicture) {
    struct Case {
        float y, face;
    } cases[] = {{50.0f, 1.0f}, {100.0f, 1.0f}, {160.0f, 0.5f}, {220.0f, 0.0f}, {400.0f, 0.0f}};
    card->OnDrag({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        FingerAt(30.0f, c.y);
        card->OnDrag({});
        EXPECT_NEAR(card->gameObject()->localPosition().y, c.y, 1e-3f);
        EXPECT_NEAR(card->gameObject()->localPosition().x, 30.0f, 1e-3f);
        if (c.y < CardGameTutorial::kPitchY) continue;  // below the pitch the looks stay as they were
        EXPECT_NEAR(card->containerCard->alpha(), c.face, 1e-3f);
        EXPECT_NEAR(card->containerCard->gameObject()->localScale().x, c.face, 1e-3f);
        EXPECT_NEAR(card->containerDrag->alpha(), 1.0f - c.face, 1e-3f);
        EXPECT_NEAR(card->containerDrag->gameObject()->localScale().x, 1.0f - c.face, 1e-3f);
    }
    // Back below the pitch the card keeps its last looks; a release over no cap brings the face back.
    FingerAt(0.0f, 40.0f);
    card->OnDrag({});
    EXPECT_NEAR(card->containerCard->alpha(), 0.0f, 1e-3f);
    card->OnPress(false);
    Run(0.3);
    EXPECT_NEAR(card->containerCard->alpha(), 1.0f, 1e-3f);
    EXPECT_NEAR(card->containerDrag->alpha(), 0.0f, 1e-3f);
    EXPECT_EQ(card->gameObject()->localPosition(), card->posInit);
}

}  // namespace
