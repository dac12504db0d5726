#pragma once

// One-of-N key groups. cRadioSwitchManager turns N key objects (each with its
// state on parameter 0) into a group: pressing a key selects it and turns the
// others off, pressing the lit key again goes back to the key lit before, the
// selection can be set and read as a number, and the group can be suspended
// so that it shows no selection. cRotaryFnRadioSwitchMgr is the group of the
// rotary function keys, whose presses need a user permission.
//
// Threads: message pump only (messages); no ticks, no locks.

#include "KVNet/Core/cNetObject.h"

class iSurfaceUserPermissions;

class cRadioSwitchManager : public cNetObject
{
public:
    static constexpr UWORD cCurrentMethod = PARAMETER_BASE + 0;
    static constexpr UWORD cSuspendedMethod = PARAMETER_BASE + 2;
    static constexpr UWORD cPressedMethod = PARAMETER_BASE + 3;
    static constexpr UWORD cFirstKeyMethod = PARAMETER_BASE + 4;

    // switchNameFormat (not copied; must outlive the group) names key i with
    // i + 1 as its one argument.
    cRadioSwitchManager(const char* name, const char* switchNameFormat, UBYTE switchCount);
    ~cRadioSwitchManager() override;

    // Links each key's state both ways, pushing the group's state to the key.
    void CreateAssignments();
    void SetSwitchState(UBYTE key, UBYTE state);

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetCurrent() const { return mCurrent; }
    UBYTE GetPrevious() const { return mPrevious; }
    bool IsSuspended() const { return mSuspended; }
    UBYTE GetSwitchCount() const { return mSwitchCount; }

protected:
    // The key index of a key-state method, or -1 for any other method.
    int KeyOfMethod(UWORD method) const;

private:
    void Select(cKVNetMessage& message);
    void Suspend(cKVNetMessage& message);
    void KeyPressed(UBYTE key);
    void KeyReleased(UBYTE key);

    UBYTE mSwitchCount;
    UBYTE mCurrent = 0;
    UBYTE mPrevious = 0;
    const char* mSwitchNameFormat;
    bool mSuspended = false;
};

class cRotaryFnRadioSwitchMgr : public cRadioSwitchManager
{
public:
    // permissions null: the surface's login (cSurfaceLoginPermissions).
    cRotaryFnRadioSwitchMgr(const char* name, const char* switchNameFormat, UBYTE switchCount,
                            iSurfaceUserPermissions* permissions = nullptr);

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    iSurfaceUserPermissions* mPermissions;
};
