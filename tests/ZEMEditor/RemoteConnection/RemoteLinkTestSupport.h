/*
 * A test fills the public fields, passes the object to the code under test and then reads back
 * what that code did. Queries answer straight from the fields and leave no trace, while each
 * action appends a line of text to one shared list, so the order of calls can be compared as well
 * as their arguments. The configuration cases supply mixer settings for the same runs.
 */
#pragma once

// Stand-ins for what the link families reach of the program: the reported
// configuration, the surface's banks, the user interface's cards and the
// local objects whose links are suppressed, with every call recorded.

#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/iRemoteParameterLinkEnvironment.h"

#include <cstring>
#include <string>
#include <vector>

namespace RemoteLinkTest
{
class cStandInEnvironment : public iRemoteParameterLinkEnvironment
{
public:
    sMixerConfigurationSettings GetReportedMixerConfiguration() const override { return mMixer; }
    sIPStereoConfigurationData GetReportedInputStereoConfiguration() const override { return mInput; }
    std::vector<std::string> GetSurfaceBankSwitcherNames() const override { return mBanks; }
    // Slots from 5 up answer 0 instead of reading past the array; CardLinks counts no links for id
    // 0.
    UBYTE GetTouchScreenOptionCardType(UBYTE slot) const override { return slot < 5 ? mCardTypes[slot] : 0; }

    bool HasLocalChannelGanging() const override { return mHasGanging; }
    bool GetPreventLocalGangLinking() const override { return mPrevent; }
    void SetPreventLocalGangLinking(bool prevent) override
    {
        // Stored as well as recorded, so a later GetPreventLocalGangLinking returns the new value.
        mPrevent = prevent;
        mCalls.push_back(prevent ? "Prevent(1)" : "Prevent(0)");
    }
    void UnlinkLocalGangs() override { mCalls.push_back("UnlinkGangs"); }
    void LinkLocalGangs() override { mCalls.push_back("LinkGangs"); }
    void SetEngineIPCtlrLocalDeviceLinking(bool on) override { mCalls.push_back(on ? "EngineIP(1)" : "EngineIP(0)"); }
    void SetSurfaceIPCtlrLocalDeviceLinking(bool on) override
    {
        mCalls.push_back(on ? "SurfaceIP(1)" : "SurfaceIP(0)");
    }
    void CreateMeteringRepeaterAssignments(const std::string& source, bool remove, bool datagram) override
    {
        // The flags print as 1 or 0: source "X", remove true and datagram false give
        // "Metering(X,1,0)".
        mCalls.push_back("Metering(" + source + "," + std::to_string(remove) + "," + std::to_string(datagram) + ")");
    }

    sMixerConfigurationSettings mMixer;
    sIPStereoConfigurationData mInput;
    std::vector<std::string> mBanks;
    UBYTE mCardTypes[5] = {};
    bool mHasGanging = true;
    bool mPrevent = false;
    // Nothing here empties the list, so a second run on the same object appends to the first run's
    // calls.
    std::vector<std::string> mCalls;
};

class cStandInCardIds : public iRemoteOptionCardIds
{
public:
    UBYTE OptionCardId(UBYTE slot) override { return slot < 5 ? mIds[slot] : 0; }
    UBYTE mIds[5] = {};
};

// Four mixer configurations: the default, a wide one with surround and stereo
// mains, an empty one and a small LCR one.
inline sMixerConfigurationSettings ConfigurationCase(int index)
{
    sMixerConfigurationSettings c;
    switch (index)
    {
    case 0:
        return sMixerConfigurationSettings::Default();
    case 1:
        c.mNumberOfMonoGroups = 8;
        c.mNumberOfStereoGroups = 4;
        c.mNumberOfMonoFXSends = 4;
        c.mNumberOfStereoFXSends = 2;
        c.mNumberOfMonoAuxes = 8;
        c.mNumberOfStereoAuxes = 4;
        c.mMainMixMode = eMainMix51Surround;
        // LinkedMains then leaves out main channels 1 and 5.
        c.mMainLRStereo = true;
        c.mNumberOfStereoMatrices = 2;
        c.mNumberOfMonoMatrices = 4;
        c.mNumberOfPAFLs = 2;
        return c;
    case 2:
        return c;
    // Any index other than 0 to 2 lands here, negative ones included.
    default:
        c.mNumberOfMonoGroups = 2;
        c.mNumberOfStereoGroups = 1;
        c.mNumberOfStereoFXSends = 1;
        c.mNumberOfMonoAuxes = 4;
        c.mNumberOfStereoAuxes = 2;
        c.mMainMixMode = eMainMixLCR;
        c.mNumberOfStereoMatrices = 1;
        c.mNumberOfMonoMatrices = 2;
        c.mNumberOfPAFLs = 3;
        return c;
    }
}

inline bool StartsWith(const char* text, const std::string& start)
{
    // Compares at most the length of start, so an empty start matches every text and a text
    // shorter than start fails at its terminator.
    return std::strncmp(text, start.c_str(), start.size()) == 0;
}
}
