// The pedestal of the generic caps; it behaves as the base pedestal.
#pragma once

#include "pitch/PedestalBase.h"

class PedestalStandard : public PedestalBase {};
