// The versus screen shown while an opponent is searched for. Only what the match tab calls exists so far:
// the panel's show and hide.
#pragma once

#include "core/PanelTransitions.h"

class PanelMatchmaking : public PanelTransitions {};
