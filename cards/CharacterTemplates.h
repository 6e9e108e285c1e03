// The cards' part of the pitch's templates: the character models ("Characters/Character_000" to the last
// character: a body sprite and its hair, the animator, the altered states, the ability controller and the
// character, and the cap's view of them, `CapCharacter`) and the list of spells and abilities on every cap.
#pragma once

class CharacterTemplates {
  public:
    CharacterTemplates() = delete;

    // Registers every character template with the running engine's resources and gives the cap template
    // its list of spells and abilities.
    static void Register();
};
