// The character model templates ("Characters/Character_000" to the last character): a body sprite and
// its hair, the animator, the altered states, the ability controller and the character, and the cap's
// view of them (`CapCharacter`).
#pragma once

class CharacterTemplates {
  public:
    CharacterTemplates() = delete;

    // Registers every character template with the running engine's resources.
    static void Register();
};
