// The match's answer to what the pitch asks of it (`PitchMatch`): its director, room client, scene, sides
// and bot. Installed when the match's templates are registered and when a director, scene or side wakes.
#pragma once

void InstallPitchMatch();
