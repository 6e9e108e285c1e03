/*
 * Keeps the one shared set of scripted match hooks and decides from profile, match type and
 * installed hooks whether that match comes next.
 */
#include "match/ScriptedMatchHooks.h"

#include "core/PlayerManager.h"
#include "core/Structs.h"
#include "match/GameDirector.h"
#include "match/MatchContext.h"

namespace match {

ScriptedMatchHooks& ScriptedMatch() {
    static ScriptedMatchHooks hooks;
    return hooks;
}

bool ScriptedMatchAhead() {
    const PlayerManager* profile = Profile();
    const GameDirector* director = GameDirector::Current();
    // With no director the type counts as Normal, so the profile and hook decide.
    const auto type = director ? director->matchOpponentType : Structs::MatchOpponentType::Normal;
    return profile && profile->pStats_total_matches() == 1 && type != Structs::MatchOpponentType::Practice &&
           type != Structs::MatchOpponentType::ForceFriend && static_cast<bool>(ScriptedMatch().startMatch);
}

}  // namespace match
