// A developers' test of the log: two lines when it first runs.
#pragma once

#include "engine/Component.h"

class Test : public engine::Component {
  public:
    void Start() override;
};
