/*
 * Sets both fit flags as opposites; without a root it does nothing.
 */
#include "core/UIRootFitHelper.h"

void AspectRatioHelper::isNormalRatio(bool ratioType) {
    if (!cScaler) return;
    cScaler->fitHeight = ratioType;
    cScaler->fitWidth = !ratioType;
}
