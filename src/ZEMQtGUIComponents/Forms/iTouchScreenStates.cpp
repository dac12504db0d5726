/*
 * Keeps one process-wide pointer to the touch-screen dialog. Set stores it without taking
 * ownership, and Get returns null until one is set, so callers must check.
 */
#include "ZEMQtGUIComponents/Forms/iTouchScreenStates.h"

namespace TouchScreenStatesDetail
{
iTouchScreenStates* gDialog = nullptr;
}

void cTouchScreenStates::Set(iTouchScreenStates* dialog)
{
    TouchScreenStatesDetail::gDialog = dialog;
}

iTouchScreenStates* cTouchScreenStates::Get()
{
    return TouchScreenStatesDetail::gDialog;
}
