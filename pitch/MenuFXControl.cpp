/*
 * The choice is made once, in Start, so a later change of game state does not swap the effects.
 */
#include "pitch/MenuFXControl.h"

#include "core/MatchHooks.h"
#include "engine/GameObject.h"
#include "menu/MenuDirector.h"

void MenuFXControl::Start() {
    const auto match = core::CurrentMatch();
    const bool inGame =
        !MenuDirector::Instance() || (match && match->gameState != Structs::GameState::NoGame);
    if (inGameVFX) inGameVFX->SetActive(inGame);
    if (menuVFX) menuVFX->SetActive(!inGame);
}
