/*
 * Writes two fixed information lines to the log from Start.
 */
#include "ui/Test.h"

#include "engine/Log.h"

void Test::Start() {
    engine::Log::Info("PASO 1");
    engine::Log::Info("Paso 2");
}
