#include "bot/IADefender.h"

#include "engine/ProcessReset.h"

int32_t IADefender::beginTurnDefenses = 0;

namespace {

const bool kReset = engine::OnProcessReset([] { IADefender::beginTurnDefenses = 0; });

}  // namespace
