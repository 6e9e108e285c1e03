// A marker of the splash panel; it has no fields and no behaviour.
#pragma once

#include "engine/Component.h"

class PanelSplash : public engine::Component {};
