#include "DedodUri/Core/Mixers/cMonitorMixer.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/Mixers/cMonitorMixerDriver.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <algorithm>

cMonitorMixer::cMonitorMixer(cNonVolatileStorageManager& storage, cMonitorMixerDriver* driver, cDCALevelsAndMutes* dcas)
    : cNetObject(MonitorMixerProtocol::cName, cNumberOfParameters, false, false)
    , mDriver(driver)
    , mDCAs(dcas)
{
    if (mDCAs)
        mDCAs->AttachMonitorMixer(this);
    // The order of these blocks is the stored layout.
    mFirstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSettings = static_cast<sSettings*>(storage.AllocateBBSRAM(sizeof(sSettings)));
    mSecondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mFirstGuard, cFirstSentinel, mSecondGuard, cSecondSentinel, GetName()))
    {
        *mSettings = sSettings{0, false, 0, false, {0, 0}, false};
        *mFirstGuard = cFirstSentinel;
        *mSecondGuard = cSecondSentinel;
    }
    WriteWedge();
    WriteIEM();
    for (UBYTE bus = 0; bus < cNumberOfTrimmedBuses; ++bus)
        SetPFLTrim(bus);
    CreateAssignmentsUtility(ChannelMapperProtocol::cName, cChannelMapperTalkbackMethod, GetName(),
                             cTalkbackActiveMethod, false, 0, 1);
}

cMonitorMixer::~cMonitorMixer()
{
    Unregister();
    if (mDCAs)
        mDCAs->AttachMonitorMixer(nullptr);
}

// ---- Messages ----

bool cMonitorMixer::IsWordParameter(UWORD method)
{
    return method == cWedgeLevelMethod || method == cIEMLevelMethod || method == cPFLTrimMethod ||
           method == cPFLTrimMethod + 1;
}

void cMonitorMixer::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod < cWedgeLevelMethod || message.mMethod > cTalkbackActiveMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cKVNetReader reader(message);
    const UWORD value = IsWordParameter(message.mMethod) ? reader.Word() : reader.Byte();
    if (!reader.Complete("Monitor Mixer parameter"))
        return;
    ApplyParameter(message.mMethod, value);
    InformOtherObjects(message);
}

bool cMonitorMixer::ApplyParameter(UWORD method, UWORD value)
{
    sSettings& s = *mSettings;
    switch (method)
    {
    case cWedgeLevelMethod:
        // A muted output keeps its word at off until it is unmuted.
        s.mWedgeLevel = UWORDToGain(value);
        if (!s.mWedgeMute)
            WriteWedge();
        return true;
    case cWedgeMuteMethod:
        s.mWedgeMute = UBYTEToBool(UBYTE(value), GetName(), "wedge mute");
        WriteWedge();
        return true;
    case cIEMLevelMethod:
        s.mIEMLevel = UWORDToGain(value);
        if (!s.mIEMMute)
            WriteIEM();
        return true;
    case cIEMMuteMethod:
        s.mIEMMute = UBYTEToBool(UBYTE(value), GetName(), "IEM mute");
        WriteIEM();
        return true;
    case cPFLTrimMethod:
    case cPFLTrimMethod + 1:
    {
        const UBYTE bus = UBYTE(method - cPFLTrimMethod);
        s.mPFLTrim[bus] = UWORDToGain(value);
        SetPFLTrim(bus);
        return true;
    }
    case cDimOnTalkbackMethod:
    case cTalkbackActiveMethod:
        if (method == cDimOnTalkbackMethod)
            s.mDimOnTalkback = UBYTEToBool(UBYTE(value), GetName(), "dim on talkback");
        else
            mTalkbackActive = UBYTEToBool(UBYTE(value), GetName(), "talkback active");
        for (UBYTE bus = 0; bus < cNumberOfTrimmedBuses; ++bus)
            SetPFLTrim(bus);
        return true;
    default:
        return false;
    }
}

UWORD cMonitorMixer::ParameterValue(UWORD method) const
{
    const sSettings& s = *mSettings;
    switch (method)
    {
    case cWedgeLevelMethod:
        return GainToUWORD(s.mWedgeLevel);
    case cWedgeMuteMethod:
        return s.mWedgeMute;
    case cIEMLevelMethod:
        return GainToUWORD(s.mIEMLevel);
    case cIEMMuteMethod:
        return s.mIEMMute;
    case cPFLTrimMethod:
    case cPFLTrimMethod + 1:
        return GainToUWORD(s.mPFLTrim[method - cPFLTrimMethod]);
    default:
        return s.mDimOnTalkback;
    }
}

void cMonitorMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // Talkback active follows the channel mapper; it has no value of its own to give.
    if (sourceMethod < cWedgeLevelMethod || sourceMethod > cDimOnTalkbackMethod)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UWORD value = ParameterValue(sourceMethod);
    if (IsWordParameter(sourceMethod))
        SendUWORD(connectionId, handle, destinationMethod, value);
    else
        SendUBYTE(connectionId, handle, destinationMethod, UBYTE(value));
}

// ---- Levels ----

void cMonitorMixer::WriteWedge()
{
    if (mDriver)
        mDriver->SetWedgeGain(mSettings->mWedgeMute ? GAIN_OFF : mSettings->mWedgeLevel);
}

void cMonitorMixer::WriteIEM()
{
    if (mDriver)
        mDriver->SetIEMGain(mSettings->mIEMMute ? GAIN_OFF : mSettings->mIEMLevel);
}

GAIN cMonitorMixer::PFLTrimLevel(UBYTE bus) const
{
    if (bus >= cNumberOfTrimmedBuses)
        return 0;
    // Post-fader listening keeps its fader's level: the trim is for PFL only.
    int level = mDCAs && mDCAs->IsPFLTrimActive(bus) ? mSettings->mPFLTrim[bus] : 0;
    if (mSettings->mDimOnTalkback && mTalkbackActive)
        level -= cTalkbackDim;
    // Saturated, never wrapped: a trim near off stays off when dimmed.
    return GAIN(std::clamp(level, int(GAIN_OFF), -int(GAIN_OFF)));
}

void cMonitorMixer::SetPFLTrim(UBYTE bus)
{
    if (bus < cNumberOfTrimmedBuses && mDriver)
        mDriver->SetPFLTrimAtten(bus, PFLTrimLevel(bus));
}

// ---- Following PAFL bus 0 ----

void cMonitorMixer::SetWedgeMute(bool mute)
{
    mSettings->mWedgeMute = mute;
    WriteWedge();
    InformSubscribersUBYTE(cWedgeMuteMethod, mute);
}

void cMonitorMixer::SetIEMMute(bool mute)
{
    mSettings->mIEMMute = mute;
    WriteIEM();
    InformSubscribersUBYTE(cIEMMuteMethod, mute);
}

void cMonitorMixer::ControlMonitorChannels(bool wedge, bool iem)
{
    const sSettings& s = *mSettings;
    if (wedge)
    {
        if (s.mWedgeMute)
            SetWedgeMute(false);
        if (iem == s.mIEMMute)
            SetIEMMute(!iem);
    }
    else if (iem)
    {
        if (s.mIEMMute)
            SetIEMMute(false);
        if (!s.mWedgeMute)
            SetWedgeMute(true);
    }
}
