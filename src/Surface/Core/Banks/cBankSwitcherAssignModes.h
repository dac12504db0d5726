#pragma once

// The assign modes of one fader bank and which of them may open while
// another is on: mix assign and pre/post (left or middle section key),
// copy/paste/reset (held), talkback assign, freeze and scene safe. It keeps
// the keys' states only; what a mode does to the strips is the bank's.
//
// Talkback assign does not open or close while freeze or scene safe is on.
// Freeze does not open while talkback assign, scene safe, copy or paste is
// on, nor scene safe while talkback assign, freeze, copy or paste is on; both
// always close.

class cBankSwitcherAssignModes
{
public:
    enum eCopyPasteResetKey
    {
        eCopyKey,
        ePasteKey,
        eResetKey,
    };

    void SetMixAssign(bool left, bool on) { (left ? mLeftAssign : mMiddleAssign) = on; }
    // Whether pre/post mode as a whole turned on or off.
    bool SetPrePost(bool left, bool on);
    void SetCopyPasteReset(eCopyPasteResetKey key, bool on);
    // Each: whether the key was taken.
    bool SetTalkback(bool on);
    bool SetFreeze(bool on);
    bool SetSceneSafe(bool on);

    bool IsMixAssign() const { return mLeftAssign || mMiddleAssign; }
    bool IsPrePost() const { return mLeftPrePost || mMiddlePrePost; }
    bool IsCopyPasteResetHeld() const { return mCopy || mPaste || mReset; }
    bool IsResetHeld() const { return mReset; }
    bool IsTalkback() const { return mTalkback; }
    bool IsFreeze() const { return mFreeze; }
    bool IsSceneSafe() const { return mSceneSafe; }

private:
    // An excluded mode does not open; it always closes.
    static bool OpenUnlessExcluded(bool& mode, bool excluded, bool on);

    bool mLeftAssign = false;
    bool mMiddleAssign = false;
    bool mLeftPrePost = false;
    bool mMiddlePrePost = false;
    bool mCopy = false;
    bool mPaste = false;
    bool mReset = false;
    bool mTalkback = false;
    bool mFreeze = false;
    bool mSceneSafe = false;
};
