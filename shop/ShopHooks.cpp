#include "shop/ShopHooks.h"

#include "engine/ProcessReset.h"

namespace {
ShopHooks hooks;
const bool kReset = engine::OnProcessReset([] { hooks = {}; });
}  // namespace

ShopHooks& ShopHooks::Get() {
    return hooks;
}
