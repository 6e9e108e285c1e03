#include "match/ScriptedMatchHooks.h"

namespace match {

ScriptedMatchHooks& ScriptedMatch() {
    static ScriptedMatchHooks hooks;
    return hooks;
}

}  // namespace match
