/*
 * Keeps the program-wide operation and calculation state, and turns a cancel into an exception.
 */
#include "framework/data/VxGlobals.h"

#include "platform/exceptions.h"

int CurrentOperationCode = VXOP_NORMAL;
bool NotificationsEnabled = true;
CVxCalculationProgress* CalculationProgress = nullptr;
bool CalculationCancelled = false;

void SetCalculationProgress(CVxCalculationProgress* progress) {
    CalculationProgress = progress;
    CalculationCancelled = false;
}

void PumpCalculationProgressNow() {
    if (CalculationProgress == nullptr) return;
    CalculationProgress->PumpOneMessage();
    // Tested after the dispatch, since the dispatched message may itself set the flag.
    if (CalculationCancelled) throw CUserException();
}
