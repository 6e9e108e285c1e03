/*
 * Listens to FirebaseManager::OnInit only while enabled and answers each raise with one event,
 * sent through the current instance if there is one.
 */
#include "core/EventSenderPlus.h"

#include "core/FirebaseManager.h"

void EventSenderPlus::OnEnable() {
    FirebaseManager::OnInit.Add(this, &EventSenderPlus::Send);
}

void EventSenderPlus::OnDisable() {
    FirebaseManager::OnInit.Remove(this, &EventSenderPlus::Send);
}

void EventSenderPlus::Send(engine::Object* /*sender*/, bool /*value*/) {
    if (FirebaseManager* firebase = FirebaseManager::instance)
        firebase->SendEvent("KickvaleInit", "Inited", 1.0f);
}
