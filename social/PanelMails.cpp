#include "social/PanelMails.h"

void PanelMails::Setup() {}
