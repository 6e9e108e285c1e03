/*
 * Fills the events page with a ranking screen and a practice button, then keeps that button in
 * step with the menu walkthrough. Build wires it all once; while the page is enabled,
 * EventsManager::OnUpdate drives Refresh, which sets the button's visibility from the game
 * manager's tutorialMenuActive. A press leads to OnPractice, which makes sure a match director and
 * a practice mode exist before it starts the match.
 */
#include "social/PanelEvents.h"

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UIButton.h"
#include "leagues/PanelRanking.h"
#include "match/GameDirector.h"
#include "match/PracticeMode.h"
#include "ui/MenuWidgets.h"
#include "ui/UISpriteMOD.h"

namespace {

using W = MenuWidgets;

// Returns the component already on the object and adds one only when there is none, so repeated
// practice starts do not pile up duplicates.
template <class T>
T* Ensure(engine::GameObject* object) {
    if (T* existing = object->GetComponent<T>()) return existing;
    return object->AddComponent<T>();
}

}  // namespace

PanelEvents* PanelEvents::Build(engine::GameObject* page) {
    auto* events = page->AddComponent<PanelEvents>();
    // The rankings take the page's title and emblem place.
    for (const char* placeholder : {"Title", "Emblem"}) {
        if (engine::GameObject* child = page->FindChild(placeholder)) child->SetActive(false);
    }
    events->panelRanking = PanelRanking::Build(page);
    UISpriteMOD* practice = W::Sprite(page, "ButtonPractice", "Spr_ButtonBlue", {0.0f, -420.0f, 0.0f}, 360,
                                      100, 6, true, W::kPanelsAtlas);
    W::Button(practice)->onClick.Add(events, &PanelEvents::OnPractice);
    W::Label(practice->gameObject(), "Label", {0, 0, 0}, 340, 80, 40, 7, "EventsPractice",
             TextTypes::TEXT_TYPES::ButtonGreen);
    events->buttonPractice = practice->gameObject();
    return events;
}

void PanelEvents::OnEnable() {
    EventsManager::OnUpdate.Add(this, &PanelEvents::Refresh);
    // Catches up on walkthrough changes made while the page was disabled and not subscribed.
    Refresh();
}

void PanelEvents::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &PanelEvents::Refresh);
}

void PanelEvents::Setup() {
    if (PanelRanking* ranking = panelRanking.get()) ranking->Setup();
    Refresh();
}

// The practice button waits until the walkthrough has released the menu.
void PanelEvents::Refresh() {
    GameManager* gm = GameManager::Instance();
    const bool show = !(gm && gm->tutorialMenuActive);
    // Without a game manager the button shows. SetActive is called only on a real change, so
    // frequent updates cost little.
    if (buttonPractice && buttonPractice->activeSelf() != show) buttonPractice->SetActive(show);
}

void PanelEvents::OnPractice() {
    GameManager* gm = GameManager::Instance();
    // Tested again here because the button's visibility changes only when Refresh runs.
    if (!gm || gm->tutorialMenuActive) return;
    // The match director and the practice mode join the game manager the first time a practice starts.
    if (!GameDirector::Current()) Ensure<GameDirector>(gm->gameObject());
    PracticeMode* practice =
        gm->practiceMode ? gm->practiceMode.get() : Ensure<PracticeMode>(gm->gameObject());
    engine::Log::Info("PanelEvents: a practice match");
    practice->InitMatch();
}
