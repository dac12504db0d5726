/*
 * Turns a one-byte switch parameter into a choice of exponent for an interpreter, which must
 * outlive the switcher's use of it. Messages arrive through EntrypointMessage; Link ties the
 * parameter to a source elsewhere on the network.
 */
#include "QtGUIComponents/Widgets/Values/cKVCCExponentSwitcher.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"

cKVCCExponentSwitcher::cKVCCExponentSwitcher(const char* name, cKVCCValueInterpreterQObject* interpreter,
                                             double exponentOff, double exponentOn, QObject* parent)
    : QObject(parent)
    , cNetObject(name, 2, false, false)
    , mInterpreter(interpreter)
    , mExponentOff(exponentOff)
    , mExponentOn(exponentOn)
{
    // Matches the initial mState of 0, so a first message of 0 needs no action.
    mInterpreter->SetExponent(exponentOff);
}

cKVCCExponentSwitcher::~cKVCCExponentSwitcher()
{
    Unregister();
}

void cKVCCExponentSwitcher::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cKVNetReader reader(message);
    const unsigned char state = reader.Byte();
    // A message that fails this check changes neither state nor exponent.
    if (!reader.Complete("Exponent switch state"))
        return;
    if (state == mState)
        return;
    mState = state;
    // Any non-zero state counts as on.
    mInterpreter->SetExponent(state != 0 ? mExponentOn : mExponentOff);
}

void cKVCCExponentSwitcher::Link(const ParameterLink::sAddress& source, unsigned char remove)
{
    CreateAssignmentsUtility(source.mObject.c_str(), source.mMethod, GetName(), PARAMETER_BASE, false, remove, 1);
}
