/*
 * Switches one panel between a lost and a rejoined look by toggling the top label and swapping the
 * icon sprite and the two lower captions. Show and Connected write the same four widgets, so
 * either can follow the other, and Create builds the object tree in code.
 */
#include "match/PanelConnectionLost.h"

#include "core/CorvathUtils.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

void PanelConnectionLost::Show(float delay) {
    PanelTransitions::Show(delay);
    // Connected switches this label's object off, so a second loss needs it switched on again
    // here.
    if (labLostConnection) labLostConnection->gameObject()->SetActive(true);
    if (iconWifi) iconWifi->spriteName("InternetProblem");
    if (labReconnecting) labReconnecting->text(CorvathUtils::GetTextFromSmartLoc("ConnectionReconnecting"));
    if (labPleaseWait) labPleaseWait->text(CorvathUtils::GetTextFromSmartLoc("ConnectionWait"));
}

// Changes the look only; the panel stays up until something hides it.
void PanelConnectionLost::Connected() {
    if (labLostConnection) labLostConnection->gameObject()->SetActive(false);
    if (iconWifi) iconWifi->spriteName("InternetConnected");
    if (labReconnecting) labReconnecting->text(CorvathUtils::GetTextFromSmartLoc("OpcionesFacebookOn"));
    if (labPleaseWait) labPleaseWait->text(CorvathUtils::GetTextFromSmartLoc("ConnectionReturning"));
}

PanelConnectionLost* PanelConnectionLost::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("PanelConnectionLost", parent);
    auto* panel = root->AddComponent<PanelConnectionLost>();
    panel->panel = root->AddComponent<engine::UIPanel>();
    panel->panel->depth(40);
    auto label = [root](const char* name, float y) {
        engine::GameObject* o = engine::GameObject::Create(name, root);
        o->SetLocalPosition(engine::Vector3(0.0f, y, 0.0f));
        return o->AddComponent<engine::UILabel>();
    };
    panel->labLostConnection = label("LabLostConnection", 120.0f);
    panel->labLostConnection->text(CorvathUtils::GetTextFromSmartLoc("NetworkDisconnected"));
    // These two captions get no text here, because Show or Connected fills them in.
    panel->labReconnecting = label("LabReconnecting", -60.0f);
    panel->labPleaseWait = label("LabPleaseWait", -120.0f);
    engine::GameObject* icon = engine::GameObject::Create("IconWifi", root);
    icon->SetLocalPosition(engine::Vector3(0.0f, 30.0f, 0.0f));
    panel->iconWifi = icon->AddComponent<engine::UISprite>();
    // Switched off last, once the components and children are in place.
    root->SetActive(false);
    return panel;
}
