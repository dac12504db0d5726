/*
 * Keeps one selected key and the key to go back to, and shows the selection by sending 1 or 0 to
 * the linked key objects. Key messages arrive on the methods from cFirstKeyMethod upwards, where a
 * nonzero payload goes to KeyPressed and a zero to KeyReleased; selection by number and suspension
 * have methods of their own. The subclass puts a permission check in front of the key methods and
 * leaves the rest to the base class.
 */
#include "Surface/Core/Panel/cRadioSwitchManager.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Root/iSurfaceUserPermissions.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <cstdio>

// The first four parameters belong to the group and one more follows for each key, hence
// switchCount + 4; this must stay in step with cFirstKeyMethod.
cRadioSwitchManager::cRadioSwitchManager(const char* name, const char* switchNameFormat, UBYTE switchCount)
    : cNetObject(name, UWORD(switchCount + 4), false, false)
    , mSwitchCount(switchCount)
    , mSwitchNameFormat(switchNameFormat)
{
    CreateAssignments();
}

cRadioSwitchManager::~cRadioSwitchManager()
{
    Unregister();
}

void cRadioSwitchManager::CreateAssignments()
{
    for (int key = 0; key < mSwitchCount; ++key)
    {
        char keyName[sParameterLinkingCommand::cPathSize];
        // The format is one of the board driver's fixed key names, with the
        // key number as its one argument.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        std::snprintf(keyName, sizeof keyName, mSwitchNameFormat, key + 1);
#pragma GCC diagnostic pop
        CreateAssignmentsUtility(GetName(), UWORD(cFirstKeyMethod + key), keyName, PARAMETER_BASE, true, 0, 1);
    }
}

void cRadioSwitchManager::SetSwitchState(UBYTE key, UBYTE state)
{
    InformSubscribersUBYTE(UWORD(cFirstKeyMethod + key), state);
}

// With six keys, PARAMETER_BASE + 4 to PARAMETER_BASE + 9 give 0 to 5, and PARAMETER_BASE + 10
// gives -1.
int cRadioSwitchManager::KeyOfMethod(UWORD method) const
{
    if (method < cFirstKeyMethod || method >= cFirstKeyMethod + mSwitchCount)
        return -1;
    return method - cFirstKeyMethod;
}

void cRadioSwitchManager::EntrypointMessage(cKVNetMessage& message)
{
    const int key = KeyOfMethod(message.mMethod);
    if (key >= 0)
    {
        if (!RequirePayload(message, 1, "Radio switch key"))
            return;
        if (message.GetDataBufferUBYTE(0))
            KeyPressed(UBYTE(key));
        else
            KeyReleased(UBYTE(key));
        return;
    }
    switch (message.mMethod)
    {
    case cCurrentMethod:
        Select(message);
        break;
    case cSuspendedMethod:
        Suspend(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cRadioSwitchManager::Select(cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Radio switch selection"))
        return;
    const UBYTE key = message.GetDataBufferUBYTE(0);
    // Selections count from 0, so a value equal to the number of keys is already refused and
    // mCurrent stays a valid index.
    if (key >= mSwitchCount)
    {
        KV_ERR("Radio Switch %s, Out-of-range, %d", GetName(), key);
        return;
    }
    if (key != mCurrent)
    {
        const UBYTE old = mCurrent;
        mCurrent = key;
        // While the group is suspended only the number changes and the keys stay dark; Suspend
        // lights the new selection when the suspension ends.
        if (!mSuspended)
        {
            SetSwitchState(old, 0);
            SetSwitchState(key, 1);
        }
    }
    InformOtherObjects(message);
}

void cRadioSwitchManager::Suspend(cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Radio switch suspend"))
        return;
    mSuspended = message.GetDataBufferUBYTE(0) != 0;
    SetSwitchState(mCurrent, mSuspended ? 0 : 1);
    InformOtherObjects(message);
}

void cRadioSwitchManager::KeyPressed(UBYTE key)
{
    // A suspended group turns the pressed key off again and keeps its selection, but the press is
    // still reported on cPressedMethod below.
    if (mSuspended)
    {
        SetSwitchState(key, 0);
    }
    else if (key != mCurrent)
    {
        SetSwitchState(mCurrent, 0);
        // The key left behind is remembered for KeyReleased: with key 0 selected, pressing key 2
        // leaves mPrevious at 0 and mCurrent at 2.
        mPrevious = mCurrent;
        mCurrent = key;
        SetSwitchState(key, 1);
        InformSubscribersUBYTE(cCurrentMethod, mCurrent);
    }
    InformSubscribersUBYTE(cPressedMethod, key);
}

void cRadioSwitchManager::KeyReleased(UBYTE key)
{
    if (key == mCurrent && mPrevious != key)
    {
        // The lit key pressed again: back to the key lit before.
        mCurrent = mPrevious;
        // The two keys trade places, so repeated presses swap between them: from current 2 and
        // previous 0, a release of key 2 gives current 0 and previous 2. The released key needs no
        // message, as its own zero brought us here.
        mPrevious = key;
        SetSwitchState(mCurrent, 1);
        InformSubscribersUBYTE(cCurrentMethod, mCurrent);
    }
    else if (mCurrent == mPrevious)
    {
        // With nothing to go back to, the lit key cannot be turned off.
        SetSwitchState(mCurrent, 1);
    }
}

void cRadioSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const int key = KeyOfMethod(sourceMethod);
    if (key >= 0)
        SendUBYTE(connectionId, handle, destinationMethod, key == mCurrent ? 1 : 0);
    else if (sourceMethod == cSuspendedMethod)
        SendUBYTE(connectionId, handle, destinationMethod, mSuspended ? 1 : 0);
    else if (sourceMethod == cCurrentMethod)
        SendUBYTE(connectionId, handle, destinationMethod, mCurrent);
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

cRotaryFnRadioSwitchMgr::cRotaryFnRadioSwitchMgr(const char* name, const char* switchNameFormat, UBYTE switchCount,
                                                 iSurfaceUserPermissions* permissions)
    : cRadioSwitchManager(name, switchNameFormat, switchCount)
    , mPermissions(permissions ? permissions : &cSurfaceLoginPermissions::Shared())
{
}

void cRotaryFnRadioSwitchMgr::EntrypointMessage(cKVNetMessage& message)
{
    const int key = KeyOfMethod(message.mMethod);
    // Without the permission the message ends here, so mCurrent and mPrevious keep their values.
    // Methods that are not key states, such as selection by number, pass unchecked.
    if (key >= 0 && !mPermissions->GetCurrentUserPermission(eUserPermissionRotaryFunctionKeys))
    {
        mPermissions->PermissionBlocked();
        SetSwitchState(UBYTE(key), 0);
        return;
    }
    cRadioSwitchManager::EntrypointMessage(message);
}
