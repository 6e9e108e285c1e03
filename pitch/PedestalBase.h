// The pedestal under a cap's model; the dressing issue draws it.
#pragma once

#include "engine/Component.h"

class PedestalBase : public engine::Component {};
