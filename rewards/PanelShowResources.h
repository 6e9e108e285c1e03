// The menu's flying-resources display: resources won fly from where they were earned to the currency
// bar. Its object holds the pooled amount labels (UILabelPool).
#pragma once

#include "engine/Component.h"

class PanelShowResources : public engine::Component {};
