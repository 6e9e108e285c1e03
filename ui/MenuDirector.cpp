#include "ui/MenuDirector.h"

#include "engine/ProcessReset.h"

namespace {
engine::Ref<MenuDirector> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });
}  // namespace

MenuDirector* MenuDirector::Instance() {
    return instance.get();
}

void MenuDirector::Instance(MenuDirector* value) {
    instance = value;
}
