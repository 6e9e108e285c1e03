// The pedestal under a cap's model. Not built: its drawing.
#pragma once

#include "engine/Component.h"

class PedestalBase : public engine::Component {};
