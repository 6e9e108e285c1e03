// The chest information popup of the menu panel; the chest screens build its contents.
#pragma once

#include "core/PanelTransitions.h"

class PanelInfoChest : public PanelTransitions {};
