/*
 * Awake runs the base lookup as well as its own, because taps still go through the CapDrag handler
 * and its capDirection pointer.
 */
#include "pitch/CapDragTutorial.h"

#include "pitch/CapDirectionTutorial.h"

void CapDragTutorial::Awake() {
    CapDrag::Awake();
    if (!capDirectionTutorial) capDirectionTutorial = GetComponent<CapDirectionTutorial>();
}

void CapDragTutorial::OnDrag(const engine::DragGesture& gesture) {
    if (capDirectionTutorial) capDirectionTutorial->SetDragGestureTutorial(gesture);
}

void CapDragTutorial::OnSwipe(const engine::SwipeGesture& gesture) {
    if (capDirectionTutorial) capDirectionTutorial->SetSwipe(gesture);
}
