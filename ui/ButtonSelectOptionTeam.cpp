/*
 * Switches the deck screen between its sections. The tabs share one record, the deck's
 * buttonSelectSelected: Select shows its own content, lets the recorded tab hide itself through
 * Deselect, and then takes its place in the record.
 */
#include "ui/ButtonSelectOptionTeam.h"

#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "rewards/ContainerAlignment.h"
#include "rewards/ContainerDeck.h"
#include "rewards/ContainerEmoji.h"
#include "rewards/PanelDeck.h"
#include "ui/AnalyticsScreens.h"

namespace {

void SetCollider(PanelDeck* deck, bool on) {
    if (deck && deck->colliderScroll) deck->colliderScroll->SetEnabled(on);
}

}  // namespace

void ButtonSelectOptionTeam::Select(bool nameScreen) {
    using Type = Structs::ButtonSelectDeck;
    if (tabDeselect) tabDeselect->SetActive(false);
    if (isDeck && container) container->gameObject()->SetActive(true);
    if (container) container->alpha(1.0f);
    PanelDeck* deck = gameObject()->GetComponentInParent<PanelDeck>();
    // Runs on a repeated tap too; the caps are on for cartas_equipacion and off for the other
    // sections.
    if (deck && deck->containerAlingment)
        deck->containerAlingment->ActiveCaps(typeButton == Type::cartas_equipacion);
    if (deck) {
        ButtonSelectOptionTeam* selected = deck->buttonSelectSelected.get();
        // On the first selection or a tap on the current tab there is no former tab to leave, so
        // the section's set-up is skipped.
        if (selected && selected != this) {
            selected->Deselect();
            switch (typeButton) {
                case Type::cartas_emoji:
                case Type::cartas_escudo:
                    SetCollider(deck, false);
                    if (deck->containerEmoji) deck->containerEmoji->Setup();
                    break;
                case Type::cartas_equipacion:
                    SetCollider(deck, false);
                    break;
                case Type::cartas_mazo:
                    if (deck->containerDeck) deck->containerDeck->ActiveCollection();
                    break;
            }
        }
        // Stored only now, because the block above needs the former tab.
        deck->buttonSelectSelected = this;
        if (deck->scrollDeck) deck->scrollDeck->ResetPosition();
    }
    if (nameScreen) AnalyticsScreens::SetScreen(Structs::ToString(typeButton));
}

void ButtonSelectOptionTeam::Deselect() {
    if (tabDeselect) tabDeselect->SetActive(true);
    if (isDeck && container) container->gameObject()->SetActive(false);
    if (container) container->alpha(0.0f);
    // Only the cards tab has the collection to put away; the other tabs are done once their
    // content is hidden.
    if (typeButton != Structs::ButtonSelectDeck::cartas_mazo) return;
    PanelDeck* deck = gameObject()->GetComponentInParent<PanelDeck>();
    if (deck && deck->containerDeck) deck->containerDeck->DeactiveCollection();
}
