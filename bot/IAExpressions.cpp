#include "bot/IAExpressions.h"

#include "engine/ProcessReset.h"

int32_t IAExpressions::beginTurnAttacks = 0;
int32_t IAExpressions::beginTurnDefenses = 0;

namespace {

const bool kReset = engine::OnProcessReset([] {
    IAExpressions::beginTurnAttacks = 0;
    IAExpressions::beginTurnDefenses = 0;
});

}  // namespace
