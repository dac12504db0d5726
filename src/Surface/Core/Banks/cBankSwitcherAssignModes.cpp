/*
 * Keeps which assign mode keys of one bank are on and answers whether a key was taken.
 */
#include "Surface/Core/Banks/cBankSwitcherAssignModes.h"

bool cBankSwitcherAssignModes::SetPrePost(bool left, bool on)
{
    // Two keys feed one mode, so with the left already on, switching the middle gives false.
    const bool before = IsPrePost();
    (left ? mLeftPrePost : mMiddlePrePost) = on;
    return IsPrePost() != before;
}

void cBankSwitcherAssignModes::SetCopyPasteReset(eCopyPasteResetKey key, bool on)
{
    (key == eCopyKey ? mCopy : key == ePasteKey ? mPaste : mReset) = on;
}

bool cBankSwitcherAssignModes::SetTalkback(bool on)
{
    if (mFreeze || mSceneSafe)
        return false;
    mTalkback = on;
    return true;
}

bool cBankSwitcherAssignModes::SetFreeze(bool on)
{
    return OpenUnlessExcluded(mFreeze, mTalkback || mSceneSafe || mCopy || mPaste, on);
}

bool cBankSwitcherAssignModes::SetSceneSafe(bool on)
{
    return OpenUnlessExcluded(mSceneSafe, mTalkback || mFreeze || mCopy || mPaste, on);
}

bool cBankSwitcherAssignModes::OpenUnlessExcluded(bool& mode, bool excluded, bool on)
{
    // Refusal needs on to be true, so a mode can still close after copy was pressed.
    if (excluded && on)
        return false;
    mode = on;
    return true;
}
