// The game's page centring of a scroll view: CenterOn(target) finds the scroll view above the component
// by itself when it knows none yet, and springs it (springStrength, 8) until target sits at the centre
// of the view's panel; onCenter and onFinished report as the toolkit's do. Without a scroll view above
// it, CenterOn does nothing.
#pragma once

#include "engine/ui/UICenterOnChild.h"

class UICenterOnChildMOD : public engine::UICenterOnChild {};
