/*
 * Hands out one shared hooks object, built on first use.
 */
#include "match/ResultScreenHooks.h"

namespace match {

ResultScreenHooks& ResultScreen() {
    static ResultScreenHooks hooks;
    return hooks;
}

}  // namespace match
