// The drill's widgets on a manual clock: the engine with the UI, tween and audio modules and a game
// manager (the panel fixture), frames of 50 ms, and builders of the hint hand and the coach dialog.
#pragma once

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIWidget.h"
#include "tests/core/PanelFixture.h"
#include "tutorial/DialogTutorial.h"
#include "tutorial/HandTutorial.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace tutorial_test {

class TutorialTest : public panels_test::PanelTest {
  protected:
    // Steps `seconds` more of game time.
    void Run(double seconds) { RunTo(elapsed + seconds); }

    HandTutorial* MakeHand() {
        engine::GameObject* o = engine::GameObject::Create("HandTutorial");
        auto* hand = o->AddComponent<HandTutorial>();
        engine::GameObject* c = engine::GameObject::Create("Container", o);
        hand->handContainer = c->AddComponent<engine::UIWidget>();
        hand->hand = engine::GameObject::Create("Hand", c)->AddComponent<UISpriteMOD>();
        hand->handClick = engine::GameObject::Create("Click", c)->AddComponent<engine::UIWidget>();
        hand->handShadow = engine::GameObject::Create("Shadow", c)->AddComponent<engine::UIWidget>();
        hand->cardHand = engine::GameObject::Create("Card", c);
        return hand;
    }

    DialogTutorial* MakeDialog() {
        engine::GameObject* o = engine::GameObject::Create("DialogTutorial");
        auto* dialog = o->AddComponent<DialogTutorial>();
        dialog->backgroundFull = engine::GameObject::Create("Dim", o)->AddComponent<engine::UIWidget>();
        dialog->backgroundFull->alpha(0.0f);
        dialog->backgroundCollider =
            dialog->backgroundFull->gameObject()->AddComponent<engine::UIBoxCollider>();
        dialog->backgroundCollider->SetEnabled(false);
        dialog->charDialog = engine::GameObject::Create("Coach", o)->AddComponent<UISpriteMOD>();
        dialog->charDialog->alpha(0.0f);
        dialog->containerDialog = engine::GameObject::Create("Box", o)->AddComponent<engine::UIWidget>();
        dialog->labDialog = engine::GameObject::Create("Line", dialog->containerDialog->gameObject())
                                ->AddComponent<UILabelMOD>();
        return dialog;
    }
};

}  // namespace tutorial_test
