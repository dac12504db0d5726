#pragma once

// What sits on a strip's gain rotary for the source that feeds it: the
// analogue preamp of the source socket (engine, surface or expander), the
// digital trim of the channel, or nothing. Shared by the input strips and the
// strips of mixes with an external input.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sAudioSource.h"

#include <string>

class cDravexStatusManager;

struct sStripPreAmpSource
{
    // The gain rotary adjusts the preamp named here (false: the trim).
    bool mHasPreAmp = false;
    // The preamp's scene safe is linked (a preamp, or a digital expander card).
    bool mSafeLinked = false;
    // No source with a gain or trim: nothing is linked.
    bool mAbsent = false;
    // The source type is none a strip can take (traced by Describe).
    bool mInvalid = false;
    std::string mPreAmp;
    // The right leg's preamp of a stereo strip; empty without one.
    std::string mPartner;
    // The scene-safe link of the preamp: manager (with its prefix), base and preamp.
    std::string mSafePrefix;
    const char* mSafeManager = nullptr;
    UWORD mSafeBase = 0;
    UBYTE mSafePreAmp = 0;

    // free: the preamp may be used (false while the channel takes its trim
    // or plays from virtual sound check); the status managers may be null.
    static sStripPreAmpSource Describe(const sAudioSource& source, const std::string& enginePrefix, bool stereo,
                                       bool free, const cDravexStatusManager* surfaceExpanders,
                                       const cDravexStatusManager* rackExpanders);
};
