/*
 * Each trigger callback raises its matching event with the collider passed on unchanged.
 */
#include "ui/TriggerListener.h"

void TriggerListener::OnTriggerEnter2D(engine::Collider2D* other) {
    OnCollisionIn.Raise(other);
}

void TriggerListener::OnTriggerExit2D(engine::Collider2D* other) {
    OnCollisionOut.Raise(other);
}
