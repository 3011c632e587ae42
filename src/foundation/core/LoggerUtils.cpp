/*
 * Silences the engine's log, the one channel left for real faults.
 */
#include "foundation/core/LoggerUtils.h"

#include "engine/core/Log.h"

void LoggerUtils::DisableLog() {
    engine::Log::SetEnabled(false);
}
