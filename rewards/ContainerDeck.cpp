#include "rewards/ContainerDeck.h"

#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "rewards/PanelDeck.h"

void ContainerDeck::ActiveCollection() {
    gameObject()->SetActive(true);
    PanelDeck* deck = gameObject()->GetComponentInParent<PanelDeck>();
    if (deck && deck->colliderScroll) deck->colliderScroll->SetEnabled(true);
}

void ContainerDeck::DeactiveCollection() {
    gameObject()->SetActive(false);
}
