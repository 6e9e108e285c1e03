/*
 * Polls the back key on every update tick, enabled by the constructor, and asks the engine to
 * quit.
 */
#include "ui/QuitOnEscapeOrBack.h"

#include "engine/Engine.h"
#include "engine/ui/KeyInput.h"

QuitOnEscapeOrBack::QuitOnEscapeOrBack() {
    EnableTicks(engine::kTickUpdate);
}

void QuitOnEscapeOrBack::Update() {
    if (engine::KeyInput::backPressed()) engine::Engine::Get().Quit();
}
