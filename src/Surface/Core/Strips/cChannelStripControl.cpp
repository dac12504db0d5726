/*
 * Keeps the state of one channel strip and holds its network parameters and the connected
 * cChannelListener views in step. Messages enter through EntrypointMessage, whose table picks a
 * handler that checks the payload, stores the value and shows it. Strip events enter through the
 * Surface methods; a change to a parameter is stored, sent to the subscribers and shown on the
 * other views, usually leaving out the one that caused it. Connect brings a new view up to date
 * from the stored state. Modes that span strips, such as the surface view, encoder function and
 * custom rotary modes, are asked of the manager when needed.
 */
#include "Surface/Core/Strips/cChannelStripControl.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cChannelStripText.h"
#include "Surface/Core/Strips/StripParameterHandlers.h"
#include "Surface/Core/Strips/cStripPreAmpSource.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <algorithm>
#include <cstdio>

namespace ChannelStripControlDetail
{
// Rows are found by using the eChannelRotaryType value as the index, so their order must follow
// that enum, with ROTARY_TYPE_LEVEL as the last row.
struct sRotaryTypeRow
{
    const char* mName;
    eRGBLEDColours mColour;
    // True when the colour belongs to the custom rotary and is fetched from the manager by its id;
    // mColour is then not used.
    bool mCustomColour;
};

// Name and colour of each rotary function; the send's colour is the selected
// mix's channel colour and is set elsewhere.
constexpr sRotaryTypeRow cRotaryTypes[] = {
    {"", eRGBLEDOff, false},           {"Gain", eRGBLEDRed, false},   {"Trim", eRGBLEDYellow, false},
    {"Balance", eRGBLEDYellow, false}, {"Pan", eRGBLEDYellow, false}, {"Thresh", eRGBLEDOff, true},
    {"Freq", eRGBLEDOff, true},        {"DirOut", eRGBLEDOff, true},  {"Send", eRGBLEDOff, false},
    {"Level", eRGBLEDOff, true},
};
} // namespace ChannelStripControlDetail

// The parameter count is raised to cNumberOfBaseParameters when a caller passes fewer, so the
// parameters handled here always have room. The manager is used without a null test throughout and
// must outlive the control; the engine may be null.
cChannelStripControl::cChannelStripControl(const char* name, UWORD numberOfParameters, bool scanned,
                                           sStripConfig config, iChannelStripManager* manager,
                                           const iSurfaceEngineView* engine)
    : cNetObject(name, std::max<UWORD>(numberOfParameters, cNumberOfBaseParameters), scanned, false)
    , mManager(manager)
    , mEngine(engine)
    , mStripConfig(config)
{
}

cChannelStripControl::~cChannelStripControl()
{
    Unregister();
    // The loop runs over a copy and the member is emptied first, so a listener that answers
    // ChannelDisconnected by calling ListenerDisconnected finds nothing to erase and cannot
    // invalidate the iteration.
    const std::vector<cChannelListener*> listeners = mListeners;
    mListeners.clear();
    for (cChannelListener* listener : listeners)
        listener->ChannelDisconnected(this);
}

// ---- incoming parameters ------------------------------------------------------

bool cChannelStripControl::CheckPayload(const cKVNetMessage& message, UWORD length, const char* what) const
{
    // Only a payload that is too short is refused; extra bytes are accepted and ignored. A level
    // that needs 2 bytes passes with 2 or 4 and is dropped with 1.
    if (message.mLength >= length)
        return true;
    KV_ERR("%s: %s needs %u bytes, payload has %u; ignored", GetName(), what, static_cast<unsigned>(length),
           static_cast<unsigned>(message.mLength));
    return false;
}

// Reads byte 0 without looking at the length, so CheckPayload must have passed for at least one
// byte before this is called.
bool cChannelStripControl::SwitchByte(const cKVNetMessage& message, const char* what) const
{
    return UBYTEToBool(message.GetDataBufferUBYTE(0), GetName(), what);
}

// Routes a message by its parameter family. The static_assert demands a row for each shared
// family, so adding a family to the enum stops the build until it is given a handler here or
// cToBase.
void cChannelStripControl::EntrypointMessage(cKVNetMessage& message)
{
    using F = ChannelStripProtocol::eFamily;
    using S = cChannelStripControl;
    using A = const ChannelStripProtocol::sAddress&;
    using StripParameterHandlers::cToBase;
    // clang-format off
    static constexpr StripParameterHandlers::sRow<S, F> cHandlers[] = {
        {F::eMainLevel,       [](S& s, cKVNetMessage& m, A) { s.DedodUriNewMainGain(m); }},
        {F::eMainAssign,      [](S& s, cKVNetMessage& m, A) { s.DedodUriNewMainOn(m); }},
        {F::eMainMonoAssign,  [](S& s, cKVNetMessage& m, A) { s.DedodUriNewMainMonoOn(m); }},
        {F::eMute,            [](S& s, cKVNetMessage& m, A) { s.DedodUriNewMainMute(m); }},
        {F::eImageControl1,   [](S& s, cKVNetMessage& m, A) { s.DedodUriNewImageControl1(m); }},
        {F::eImageControl2,   [](S& s, cKVNetMessage& m, A) { s.DedodUriNewImageControl2(m); }},
        {F::eLCRMode,         [](S& s, cKVNetMessage& m, A) { s.DedodUriNewMainLCRMode(m); }},
        {F::eDivergence,      [](S& s, cKVNetMessage& m, A) { s.DedodUriNewMainDivergence(m); }},
        {F::eLFESend,         [](S& s, cKVNetMessage& m, A) { s.DedodUriNewMainLFESend(m); }},
        {F::eNonLFELevel,     [](S& s, cKVNetMessage& m, A) { s.DedodUriNewMainNonLFELevel(m); }},
        {F::eMeterMonoLeft,   [](S& s, cKVNetMessage& m, A) { s.DedodUriNewMeterValueMonoLeft(m); }},
        {F::eMeterRight,      [](S& s, cKVNetMessage& m, A) { s.DedodUriNewMeterValueRight(m); }},
        {F::eGateGR,          [](S& s, cKVNetMessage& m, A) { s.DedodUriNewGateGRMeterValue(m); }},
        {F::eGateEnabled,     [](S& s, cKVNetMessage& m, A) { s.DedodUriNewGateEnabled(m); }},
        {F::eCompGR,          [](S& s, cKVNetMessage& m, A) { s.DedodUriNewCompGRMeterValue(m); }},
        {F::eCompEnabled,     [](S& s, cKVNetMessage& m, A) { s.DedodUriNewCompressorEnabled(m); }},
        {F::ePeakMonoLeft,    [](S& s, cKVNetMessage& m, A) { s.DedodUriNewPeakMeterValueMonoLeft(m); }},
        {F::ePeakRight,       [](S& s, cKVNetMessage& m, A) { s.DedodUriNewPeakMeterValueRight(m); }},
        {F::ePAFL,            [](S& s, cKVNetMessage& m, A) { s.DedodUriNewPAFL(m); }},
        {F::eDCAMuted,        [](S& s, cKVNetMessage& m, A) { s.DedodUriNewDCAMuted(m); }},
        {F::eMainSceneSafe,   [](S& s, cKVNetMessage& m, A) {
             if (s.CheckPayload(m, 1, "main scene safe"))
                 s.DedodUriNewMainSceneSafe(s.SwitchByte(m, "main scene safe"));
         }},
        {F::eDCAAssign,       [](S& s, cKVNetMessage& m, A a) {
             // The DCA number comes from the address, not from the payload; DedodUriNewDCAGroupOn
             // checks its range before using it as an index.
             if (s.CheckPayload(m, 1, "DCA assign"))
                 s.DedodUriNewDCAGroupOn(a.mBus, s.SwitchByte(m, "DCA assign"));
         }},
        {F::eWedgeAssign,     [](S& s, cKVNetMessage& m, A) {
             // Wedge and IEM assigns take any non-zero byte as on and do not go through SwitchByte
             // as the other switches do.
             if (s.CheckPayload(m, 1, "wedge assign"))
                 s.DedodUriNewWedgeOnSwitch(m.GetDataBufferUBYTE(0) != 0);
         }},
        {F::eIEMAssign,       [](S& s, cKVNetMessage& m, A) {
             if (s.CheckPayload(m, 1, "IEM assign"))
                 s.DedodUriNewIEMOnSwitch(m.GetDataBufferUBYTE(0) != 0);
         }},
        {F::ePreAmpGain,      [](S& s, cKVNetMessage& m, A) { s.NewPreAmpTrimLevel(m); }},
        {F::eName,            [](S& s, cKVNetMessage& m, A) { s.DedodUriNewName(m); }},
        {F::eColour,          [](S& s, cKVNetMessage& m, A) { s.DedodUriNewColour(m); }},
        {F::ePreAmpSceneSafe, [](S& s, cKVNetMessage& m, A) {
             if (s.CheckPayload(m, 1, "preamp scene safe"))
                 s.DedodUriNewPreAmpSceneSafe(s.SwitchByte(m, "preamp scene safe"));
         }},
        {F::eKindOwn,         [](S& s, cKVNetMessage& m, A) { s.NewKindOwnParameter(m); }},
        {F::eCompType,        [](S& s, cKVNetMessage& m, A) { s.DedodUriNewCompressorType(m); }},
        // Outgoing only.
        {F::eMixFlash,        cToBase},
    };
    // clang-format on
    static_assert(StripParameterHandlers::EveryFamily(cHandlers), "a handler row for every shared family");
    // A message that Dispatch does not take goes on to the base object, which keeps the general
    // object messages working.
    if (!StripParameterHandlers::Dispatch(*this, cHandlers, message))
        cNetObject::EntrypointMessage(message);
}

// Passes the gain message to the base object and leaves mPreAmpGain alone. StorePreAmpGain is the
// helper for a handler that stores and shows the value.
void cChannelStripControl::NewPreAmpTrimLevel(cKVNetMessage& message)
{
    cNetObject::EntrypointMessage(message);
}

// Parameters that belong to one kind of strip have no meaning at this level, so they go to the
// base object.
void cChannelStripControl::NewKindOwnParameter(cKVNetMessage& message)
{
    cNetObject::EntrypointMessage(message);
}

// A level from the network is stored and shown but not sent out again; only the surface methods
// and the setters send.
void cChannelStripControl::DedodUriNewMainGain(cKVNetMessage& message)
{
    if (!CheckPayload(message, 2, "main level"))
        return;
    const UWORD value = message.GetDataBufferUWORD(0);
    mMainLevel = value;
    // While the fader shows a send, the new main level is only remembered. PutFaderOnOwnLevel
    // brings it to the fader later.
    if (mFaderControlsOwnLevel)
        UpdateListenersFader(nullptr, value);
    // Custom rotaries in level mode show the main level whatever the fader is on. No listener and
    // no rotary is left out, because the change came from none of them.
    UpdateListenersCustomLevelRotaries(value, nullptr, eCustomRotaryNone);
}

void cChannelStripControl::DedodUriNewMainOn(cKVNetMessage& message)
{
    if (!CheckPayload(message, 1, "main assign"))
        return;
    mMainAssign = SwitchByte(message, "main assign");
    // Both main assigns are kept apart and lead to the same UpdateMainOn, which must run after the
    // store to see the new value.
    UpdateMainOn();
}

void cChannelStripControl::DedodUriNewMainMonoOn(cKVNetMessage& message)
{
    if (!CheckPayload(message, 1, "main mono assign"))
        return;
    mMainMonoAssign = SwitchByte(message, "main mono assign");
    UpdateMainOn();
}

void cChannelStripControl::DedodUriNewMainMute(cKVNetMessage& message)
{
    if (!CheckPayload(message, 1, "mute"))
        return;
    mMute = SwitchByte(message, "mute");
    // The null means that no view is left out. SurfaceMute, in contrast, leaves out the view whose
    // key was pressed.
    UpdateListenersMute(nullptr, mMute);
}

void cChannelStripControl::DedodUriNewImageControl1(cKVNetMessage& message)
{
    if (!CheckPayload(message, 2, "image control 1"))
        return;
    mImageControl1 = message.GetDataBufferUWORD(0);
    // The value is stored in any case, but it is shown as pan only while IsMainPan holds.
    if (!IsMainPan())
        return;
    UpdateListenersPanRotary(nullptr, mImageControl1);
    // The lower display is shared by the encoder functions, so the pan bar may be drawn only while
    // the encoders are on pan.
    if (mManager->GetEncoderRotaryFunction() != eRotaryFunctionPan)
        return;
    // Whole segments of the 75 pan steps; a word beyond them fills the bar.
    const int segments = static_cast<int>(static_cast<float>(mImageControl1) / 75.0f * 31.0f);
    // A value of 37 gives 37 / 75 * 31 = 15.29, so 15 segments. The limit has to come before the
    // cast: 620 gives 256, which as a byte would wrap to 0 and show an empty bar.
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, static_cast<UBYTE>(std::min(segments, 31)));
}

void cChannelStripControl::DedodUriNewImageControl2(cKVNetMessage& message)
{
    if (CheckPayload(message, 2, "image control 2"))
        mImageControl2 = message.GetDataBufferUWORD(0);
}

void cChannelStripControl::DedodUriNewMainLCRMode(cKVNetMessage& message)
{
    if (CheckPayload(message, 1, "LCR mode"))
        mLCRMode = message.GetDataBufferUBYTE(0);
}

void cChannelStripControl::DedodUriNewMainDivergence(cKVNetMessage& message)
{
    // The payload is a word, but only its low byte is kept, so 0x0102 is stored as 0x02.
    if (CheckPayload(message, 2, "divergence"))
        mDivergence = static_cast<UBYTE>(message.GetDataBufferUWORD(0) & 0xFF);
}

void cChannelStripControl::DedodUriNewMainLFESend(cKVNetMessage& message)
{
    if (CheckPayload(message, 2, "LFE send"))
        mLFESend = message.GetDataBufferUWORD(0);
}

void cChannelStripControl::DedodUriNewMainNonLFELevel(cKVNetMessage& message)
{
    if (CheckPayload(message, 2, "non-LFE level"))
        mNonLFELevel = message.GetDataBufferUWORD(0);
}

void cChannelStripControl::DedodUriNewMeterValueMonoLeft(cKVNetMessage& message)
{
    if (!CheckPayload(message, 4, "meter"))
        return;
    // The left leg is stored for stereo strips as well, because the right handler combines its own
    // values with these.
    mMeterLeftLevel = message.GetDataBufferSWORD(0);
    mMeterLeftSecond = message.GetDataBufferSWORD(2);
    // A stereo strip shows both legs together when the right one comes.
    if (mStereo)
        return;
    mMeterLevel = mMeterLeftLevel;
    mMeterSecond = mMeterLeftSecond;
    UpdateListenersMeter(mMeterLevel, mMeterSecond);
}

void cChannelStripControl::DedodUriNewMeterValueRight(cKVNetMessage& message)
{
    if (!CheckPayload(message, 4, "right meter"))
        return;
    // Each of the two values takes the louder leg on its own. With left at -200 and a right
    // message of -150, the strip shows -150. The left values are those of the last left message,
    // so the pair is complete when left comes before right.
    mMeterLevel = std::max(message.GetDataBufferSWORD(0), mMeterLeftLevel);
    mMeterSecond = std::max(message.GetDataBufferSWORD(2), mMeterLeftSecond);
    UpdateListenersMeter(mMeterLevel, mMeterSecond);
}

void cChannelStripControl::DedodUriNewGateGRMeterValue(cKVNetMessage& message)
{
    if (!CheckPayload(message, 2, "gate reduction"))
        return;
    // The reduction counts as active when it lies below the threshold; a value equal to it does
    // not. The result is stored without regard to mGateEnabled, which is applied only when it is
    // shown.
    mGateReductionActive = message.GetDataBufferSWORD(0) < cGateActiveThreshold;
    UpdateListenersGateActive(mGateEnabled && mGateReductionActive);
}

void cChannelStripControl::DedodUriNewGateEnabled(cKVNetMessage& message)
{
    // Only stored here. The views get the combined state with the next gate reduction message or
    // when they connect.
    if (CheckPayload(message, 1, "gate enabled"))
        mGateEnabled = SwitchByte(message, "gate enabled");
}

void cChannelStripControl::DedodUriNewCompGRMeterValue(cKVNetMessage& message)
{
    if (!CheckPayload(message, 2, "compressor reduction"))
        return;
    mCompressorReduction = message.GetDataBufferSWORD(0);
    // A disabled compressor shows 0, while the last reduction stays stored; Connect applies the
    // same rule.
    UpdateListenersGRMeter(mCompressorEnabled ? mCompressorReduction : SWORD(0));
}

void cChannelStripControl::DedodUriNewCompressorEnabled(cKVNetMessage& message)
{
    if (CheckPayload(message, 1, "compressor enabled"))
        mCompressorEnabled = SwitchByte(message, "compressor enabled");
}

void cChannelStripControl::DedodUriNewCompressorType(cKVNetMessage& message)
{
    if (!CheckPayload(message, 1, "compressor type"))
        return;
    // Stored before RotaryFunctionChange, so that whatever it shows for the rotary is based on the
    // new type.
    mCompressorType = message.GetDataBufferUBYTE(0);
    RotaryFunctionChange();
}

void cChannelStripControl::DedodUriNewPeakMeterValueMonoLeft(cKVNetMessage& message)
{
    if (!CheckPayload(message, 1, "peak"))
        return;
    mPeakLeft = SwitchByte(message, "peak");
    // The two legs are remembered apart and joined with "or". If both were peaking and the left
    // one clears, the strip keeps showing the peak until the right one clears too.
    mPeaking = mPeakLeft || mPeakRight;
    UpdateListenersPeaking(mPeaking);
}

void cChannelStripControl::DedodUriNewPeakMeterValueRight(cKVNetMessage& message)
{
    if (!CheckPayload(message, 1, "right peak"))
        return;
    mPeakRight = SwitchByte(message, "right peak");
    mPeaking = mPeakLeft || mPeakRight;
    UpdateListenersPeaking(mPeaking);
}

void cChannelStripControl::DedodUriNewPAFL(cKVNetMessage& message)
{
    if (!CheckPayload(message, 1, "PAFL"))
        return;
    mPAFL = SwitchByte(message, "PAFL");
    UpdateListenersPAFL(nullptr, mPAFL);
}

void cChannelStripControl::DedodUriNewDCAMuted(cKVNetMessage& message)
{
    if (!CheckPayload(message, 1, "muted by DCA"))
        return;
    mMutedByDCA = SwitchByte(message, "muted by DCA");
    UpdateListenersMutedByDCA(mMutedByDCA);
}

void cChannelStripControl::DedodUriNewName(cKVNetMessage& message)
{
    if (!CheckPayload(message, 1, "name"))
        return;
    // At most eight characters, never past the payload, with or without a NUL.
    const int available = std::min<int>(message.mLength, cNameLength);
    cKVNetReader in(message);
    std::string name;
    // Bytes are read one at a time and the loop ends at the limit, the payload end or the first
    // NUL. "Vox" followed by a NUL gives three characters, and a NUL in front gives an empty name.
    for (int i = 0; i < available; ++i)
    {
        const char c = static_cast<char>(in.Byte());
        if (c == '\0')
            break;
        name.push_back(c);
    }
    mName = name;
    // The text is chosen by the surface view, so a new name is stored at once but appears only
    // when the view is one that shows names.
    UpdateListenersText(GetCurrentTextDisplay());
}

void cChannelStripControl::DedodUriNewColour(cKVNetMessage& message)
{
    if (!CheckPayload(message, 1, "colour"))
        return;
    mLCDColour = static_cast<eLCDBacklightColours>(message.GetDataBufferUBYTE(0));
    UpdateListenersColour();
}

void cChannelStripControl::DedodUriNewMainSceneSafe(bool on)
{
    mMainSceneSafe = on;
    // The safe icon needs both the main and the preamp flag, so either message has the joint state
    // worked out again.
    UpdateMixOnAndSafeIcon();
}

void cChannelStripControl::DedodUriNewPreAmpSceneSafe(bool on)
{
    mPreAmpSceneSafe = on;
    UpdateMixOnAndSafeIcon();
}

void cChannelStripControl::DedodUriNewDCAGroupOn(UBYTE dca, bool on)
{
    // The number comes from a message address and is used as an array index, so it is checked
    // before anything is touched.
    if (dca >= cNumberOfDCAs)
    {
        KV_ERR("%s: DCA %u out of range; ignored", GetName(), static_cast<unsigned>(dca));
        return;
    }
    mDCAAssign[dca] = on;
    mManager->InformDCAAssign(dca);
    // The on icon tells whether this channel is assigned to the selected mix, so a DCA change may
    // touch it only when that very DCA is selected.
    if (mSelectedMixType == eChannelStripDCA && mSelectedMixIndex == dca)
        UpdateListenersOnIcon(on);
    RecomputeMemberOfDCA();
    UpdateListenersInDCAGroup(mMemberOfDCA);
}

void cChannelStripControl::DedodUriNewWedgeOnSwitch(bool on)
{
    mWedgeAssign = on;
    // The icon belongs to the selected mix: while another type of mix is selected the assign is
    // only stored.
    if (mSelectedMixType == eChannelStripMonoWedge)
        UpdateListenersOnIcon(on);
}

void cChannelStripControl::DedodUriNewIEMOnSwitch(bool on)
{
    mIEMAssign = on;
    if (mSelectedMixType == eChannelStripStereoIEM)
        UpdateListenersOnIcon(on);
}

// ---- connect and strip events ---------------------------------------------------

void cChannelStripControl::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    // The listener is tied to this control first and then added to the list, so later updates
    // reach it. Everything after this pushes the stored state, because the view may still show the
    // channel it had before.
    listener->ChannelConnected(this);
    ListenerConnected(listener);

    listener->SetColour(mLCDColour);
    listener->SetRotaryColour(mRotaryColour);
    listener->SetRotaryFunctionName(mRotaryName.c_str());
    listener->SetMute(mMute);
    listener->SetPAFL(mPAFL);
    listener->SetStereo(mStereo);
    listener->SetChannelType(mStripConfig.mStripType);
    listener->SetInDCAGroup(mMemberOfDCA);
    listener->SetMutedByDCA(mMutedByDCA);

    // The icon stands for the whole channel, so it is lit only when both the main part and the
    // preamp are scene safe.
    listener->SetSafeIcon(mMainSceneSafe && mPreAmpSceneSafe);
    listener->SetGateActive(mGateEnabled && mGateReductionActive);
    listener->SetGRMeter(mCompressorEnabled ? mCompressorReduction : SWORD(0));

    // The mix key has three meanings, tested in this order: scene safe assign, then talkback
    // assign, then selected mix. UpdateMixOnAndSafeIcon uses the same order and the two must stay
    // alike, or a newly connected view would differ from the rest.
    if (mManager->IsSceneSafeAssignModeOn())
        listener->SetMix(mMainSceneSafe && mPreAmpSceneSafe);
    else if (mManager->IsTalkbackAssignModeOn())
        listener->SetMix(mTalkbackAssign);
    else
        listener->SetMix(mSelectedMixFlag);

    listener->SetMeter(mMeterLevel, mMeterSecond);
    listener->SetPeaking(mPeaking);

    // The range follows the kind of source, preamp or trim. LinkPreAmpSource makes the same choice
    // for views that are already connected.
    if (mHasPreAmp)
        listener->SetGainRotaryRange(cChannelStripText::cPreampGainLower, cChannelStripText::cPreampGainUpper);
    else
        listener->SetGainRotaryRange(cChannelStripText::cTrimLower, cChannelStripText::cTrimUpper);
    // mPreAmpGain holds the trim value when there is no preamp; the range set above tells which
    // one it is.
    listener->SetGainRotary(mPreAmpGain);
    listener->SetPanRotaryRange(cChannelStripText::cPanLower, cChannelStripText::cPanUpper);

    for (int i = 0; i < cNumberOfCustomRotaries; ++i)
    {
        const auto id = static_cast<eCustomRotaryId>(i);
        // Only rotaries in channel level mode are filled here, since the main level is the one
        // rotary value this method knows.
        if (!IsCustomRotaryInLevelMode(id))
            continue;
        listener->SetCustomRotaryRange(id, cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, true);
        listener->SetCustomRotaryValue(id, mMainLevel);
    }
}

// Tells whether this strip is the mix that was selected, so that its mix light can show it.
bool cChannelStripControl::IsSelectedMixFlagFor(eChannelStripType type, UBYTE number) const
{
    if (type == eChannelStripMain)
    {
        if (mStripConfig.mStripType != eChannelStripMain)
            return false;
        // In any main mode other than LRM, the mains count as one mix and every main strip is
        // flagged, whatever its number.
        if (GetMixerConfiguration().mMainMixMode != eMainMixLRM)
            return true;
        // Left and right go together; the mono main stands alone.
        const bool selectedPair = number < 2;
        const bool ownPair = mStripConfig.mStripNumber < 2;
        // In LRM mode, selecting main 0 flags strips 0 and 1, and selecting main 2 flags strip 2
        // alone. Any other number flags nothing.
        return selectedPair ? ownPair : (number == 2 && mStripConfig.mStripNumber == 2);
    }
    return type == mStripConfig.mStripType && number == mStripConfig.mStripNumber;
}

// Number counts within the type, while the index is what the DCA code compares with and uses to
// reach mDCAAssign. The flag is stored as well as shown, because Connect and
// UpdateMixOnAndSafeIcon need it again later.
void cChannelStripControl::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex)
{
    mSelectedMixType = type;
    mSelectedMixNumber = number;
    mSelectedMixIndex = mixIndex;
    mSelectedMixFlag = IsSelectedMixFlagFor(type, number);
    UpdateListenersMix(nullptr, mSelectedMixFlag);
}

bool cChannelStripControl::IsCustomRotaryInLevelMode(eCustomRotaryId id) const
{
    // The mode is asked each time and not kept here, so a change made in the manager takes effect
    // with the next value.
    return mManager->GetCustomRotaryMode(id) == eCustomRotaryModeChannelLevel;
}

// Shows a main level on the custom rotaries that are in level mode. The skip argument names the
// rotary that caused the change; except names a view to leave out.
void cChannelStripControl::UpdateListenersCustomLevelRotaries(UWORD value, cChannelListener* except,
                                                              eCustomRotaryId skip)
{
    const UBYTE segments =
        CCValueToSegmentCount(cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, value, true);
    for (int i = 0; i < cNumberOfCustomRotaries; ++i)
    {
        const auto id = static_cast<eCustomRotaryId>(i);
        if (id == skip || !IsCustomRotaryInLevelMode(id))
            continue;
        UpdateListenersCustomRotaryValue(except, id, value);
        // The bar is drawn only when no rotary is skipped. With a skip, the caller
        // PerformCustomRotaryFunction has already drawn it, and drawing it here would repeat the
        // work.
        if (skip == eCustomRotaryNone && mManager->IsCustomRotarySelected(id))
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, segments);
    }
}

void cChannelStripControl::SurfaceFader(UWORD value, cChannelListener* listener)
{
    // While the fader is on a send, the move must not change the main level, so nothing is stored
    // or sent here and only the other views follow.
    if (mFaderControlsOwnLevel)
    {
        mMainLevel = value;
        SendParameterUWORD(P_MAIN_LEVEL, value);
        UpdateListenersCustomLevelRotaries(value, nullptr, eCustomRotaryNone);
    }
    // This test comes after the send, so a strip without a type still passes its level on but
    // shows nothing.
    if (mStripConfig.mStripType == eChannelStripNone)
        return;
    // The view that moved is left out, because its fader already stands at this value.
    UpdateListenersFader(listener, value);
    if (mManager->GetDisplayParameterValues())
        DisplayGainValueText(listener, value);
}

void cChannelStripControl::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener)
{
    // The id is checked as an int, since eCustomRotaryNone and other values outside the rotaries
    // must not reach the views or the manager.
    if (static_cast<int>(id) < 0 || static_cast<int>(id) >= cNumberOfCustomRotaries)
    {
        KV_ERR("Custom rotary id not provided");
        return;
    }
    // The other views of this channel follow the turned rotary in any mode; what the value means
    // is settled afterwards by PerformCustomRotaryFunction.
    UpdateListenersCustomRotaryValue(listener, id, value);
    PerformCustomRotaryFunction(id, listener, value);
}

// Acts only on rotaries in level mode, for which the turn sets the main level; in other modes
// nothing happens at this level of the class.
void cChannelStripControl::PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* listener, UWORD value)
{
    if (!IsCustomRotaryInLevelMode(id))
        return;
    mMainLevel = value;
    SendParameterUWORD(P_MAIN_LEVEL, value);
    UpdateListenersLowerDisplay(
        LOWER_DISPLAY_LEVEL,
        CCValueToSegmentCount(cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, value, true));
    if (mManager->GetDisplayParameterValues())
        DisplayGainValueText(listener, value);
    // The turned rotary is skipped because SurfaceCustomRotaryValue has already updated it on the
    // other views. Further rotaries in level mode still have to follow, also on the view that was
    // used.
    UpdateListenersCustomLevelRotaries(value, nullptr, id);
    // The fader follows the rotary only while it stands for the main level; on a send it must stay
    // where it is.
    if (mFaderControlsOwnLevel)
        UpdateListenersFader(nullptr, mMainLevel);
}

void cChannelStripControl::SurfaceMute(bool on, cChannelListener* listener)
{
    // The value is stored and sent straight away without waiting for an answer, so the state here
    // is current for any view that connects next.
    mMute = on;
    SendParameterUBYTE(P_MUTE, BoolToUBYTE(on));
    UpdateListenersMute(listener, on);
}

void cChannelStripControl::SurfacePAFL(bool on, cChannelListener* listener)
{
    mPAFL = on;
    SendParameterUBYTE(P_PAFL, BoolToUBYTE(on));
    UpdateListenersPAFL(listener, on);
}

void cChannelStripControl::SurfaceMix(bool on, cChannelListener* listener)
{
    // Neither stores nor sends anything: the state only goes to the other views of the channel.
    UpdateListenersMix(listener, on);
}

void cChannelStripControl::SurfaceSceneSafe(bool on, cChannelListener* /*listener*/)
{
    mMainSceneSafe = on;
    SendParameterUBYTE(P_MAIN_SCENE_SAFE, BoolToUBYTE(on));
    // The preamp flag follows only while LinkIOCardSceneSafe has set up a link. Without one it
    // keeps its value and nothing is sent for it.
    if (mPreAmpSafeLinked)
    {
        mPreAmpSceneSafe = on;
        SendParameterUBYTE(P_PREAMP_SCENE_SAFE, BoolToUBYTE(on));
    }
    UpdateListenersSafeIcon(mMainSceneSafe);
    // No view is left out here, so the one that was pressed is written too.
    UpdateListenersMix(nullptr, mMainSceneSafe);
}

void cChannelStripControl::SurfaceTalkback(bool /*on*/, cChannelListener* listener)
{
    // The press changes neither mTalkbackAssign nor any parameter, so the mix light of the view
    // that was pressed is put back to off.
    if (listener)
        listener->SetMix(false);
}

// Returns the text for the current surface view. The pointer leads into one of this object's
// strings and holds only until that string changes, so callers use it at once.
const char* cChannelStripControl::GetCurrentTextDisplay()
{
    switch (mManager->GetSurfaceView())
    {
    case eSurfaceViewFaderLevels:
        // The fader position is taken from the first view and not from mMainLevel, because the
        // fader may be showing a send. With no view connected, the last stored fader text is
        // returned.
        if (!mListeners.empty())
        {
            char text[cChannelStripText::cTextSize];
            GainToString(mListeners.front()->GetCurrentFaderValue(), text);
            mFaderText = text;
        }
        return mFaderText.c_str();
    case eSurfaceViewSockets:
        return mSocketText.c_str();
    case eSurfaceViewDSPChannels:
        return mDSPChannelText.c_str();
    default:
        return mName.c_str();
    }
}

// ---- listeners --------------------------------------------------------------------

void cChannelStripControl::ListenerConnected(cChannelListener* listener)
{
    // A listener is entered once even if Connect is called again for it; a second entry would make
    // every update reach it twice. Null is refused, so the update loops need no test.
    if (listener && std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end())
        mListeners.push_back(listener);
}

void cChannelStripControl::ListenerDisconnected(cChannelListener* listener)
{
    // Does nothing for a listener that is not in the list. It must not be called from inside one
    // of the update loops below, since erasing invalidates their iterators.
    mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), listener), mListeners.end());
}

void cChannelStripControl::UpdateListenersFader(cChannelListener* except, UWORD value)
{
    // In the fader level view the text follows the value. It goes to all views, including the one
    // left out below, whose fader is already right but whose text is not.
    if (mManager->GetSurfaceView() == eSurfaceViewFaderLevels)
    {
        char text[cChannelStripText::cTextSize];
        GainToString(value, text);
        mFaderText = text;
        UpdateListenersText(text);
    }
    for (cChannelListener* listener : mListeners)
        if (listener != except)
            listener->SetFader(value);
}

void cChannelStripControl::UpdateListenersFaderRaw(cChannelListener* except, UWORD value)
{
    // Passing null as except reaches everybody, because no null is ever in the list. The other
    // loops with an except argument work the same way.
    for (cChannelListener* listener : mListeners)
        if (listener != except)
            listener->SetFaderRaw(value);
}

void cChannelStripControl::UpdateListenersMix(cChannelListener* except, bool on)
{
    // Only the views change here; mSelectedMixFlag stays as it is, so a temporary use of the mix
    // light can be undone from it.
    for (cChannelListener* listener : mListeners)
        if (listener != except)
            listener->SetMix(on);
}

void cChannelStripControl::UpdateListenersMute(cChannelListener* except, bool on)
{
    for (cChannelListener* listener : mListeners)
        if (listener != except)
            listener->SetMute(on);
}

void cChannelStripControl::UpdateListenersPAFL(cChannelListener* except, bool on)
{
    for (cChannelListener* listener : mListeners)
        if (listener != except)
            listener->SetPAFL(on);
}

void cChannelStripControl::UpdateListenersGainRotaryRange(cChannelListener* except, UWORD lower, UWORD upper)
{
    for (cChannelListener* listener : mListeners)
        if (listener != except)
            listener->SetGainRotaryRange(lower, upper);
}

void cChannelStripControl::UpdateListenersGainRotary(cChannelListener* except, UWORD value)
{
    for (cChannelListener* listener : mListeners)
        if (listener != except)
            listener->SetGainRotary(value);
}

void cChannelStripControl::UpdateListenersPanRotary(cChannelListener* except, UWORD value)
{
    for (cChannelListener* listener : mListeners)
        if (listener != except)
            listener->SetPanRotary(value);
}

void cChannelStripControl::UpdateListenersSORRotary(cChannelListener* except, UWORD value)
{
    for (cChannelListener* listener : mListeners)
        if (listener != except)
            listener->SetSORRotary(value);
}

void cChannelStripControl::UpdateListenersCustomRotaryValue(cChannelListener* except, eCustomRotaryId id, UWORD value)
{
    for (cChannelListener* listener : mListeners)
        if (listener != except)
            listener->SetCustomRotaryValue(id, value);
}

void cChannelStripControl::UpdateListenersText(const char* text)
{
    for (cChannelListener* listener : mListeners)
        listener->SetText(text);
}

void cChannelStripControl::UpdateListenersCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper,
                                                            bool levelType)
{
    for (cChannelListener* listener : mListeners)
        listener->SetCustomRotaryRange(id, lower, upper, levelType);
}

void cChannelStripControl::UpdateListenersOnIcon(bool on)
{
    for (cChannelListener* listener : mListeners)
        listener->SetOnIcon(on);
}

void cChannelStripControl::UpdateListenersMixAssignMode(eChannelStripShiftMode mode)
{
    for (cChannelListener* listener : mListeners)
        listener->SetMixAssignMode(mode);
}

void cChannelStripControl::UpdateListenersPreIcon(bool on)
{
    for (cChannelListener* listener : mListeners)
        listener->SetPreIcon(on);
}

void cChannelStripControl::UpdateListenersPrePostMode(eChannelStripShiftMode mode)
{
    for (cChannelListener* listener : mListeners)
        listener->SetPrePostMode(mode);
}

void cChannelStripControl::UpdateListenersMixChannelIcon(eChannelStripType type)
{
    for (cChannelListener* listener : mListeners)
        listener->SetMixChannelIcon(type);
}

void cChannelStripControl::UpdateListenersLowerDisplay(eLowerDisplayType type, UBYTE segments)
{
    for (cChannelListener* listener : mListeners)
        listener->SetLowerDisplay(type, segments);
}

void cChannelStripControl::UpdateListenersStereo(bool on)
{
    for (cChannelListener* listener : mListeners)
        listener->SetStereo(on);
}

void cChannelStripControl::UpdateListenersInDCAGroup(bool on)
{
    for (cChannelListener* listener : mListeners)
        listener->SetInDCAGroup(on);
}

void cChannelStripControl::UpdateListenersMutedByDCA(bool on)
{
    for (cChannelListener* listener : mListeners)
        listener->SetMutedByDCA(on);
}

void cChannelStripControl::UpdateListenersSafeIcon(bool on)
{
    for (cChannelListener* listener : mListeners)
        listener->SetSafeIcon(on);
}

void cChannelStripControl::UpdateListenersMeter(SWORD level, SWORD second)
{
    for (cChannelListener* listener : mListeners)
        listener->SetMeter(level, second);
}

void cChannelStripControl::UpdateListenersGateActive(bool on)
{
    for (cChannelListener* listener : mListeners)
        listener->SetGateActive(on);
}

void cChannelStripControl::UpdateListenersGRMeter(SWORD value)
{
    for (cChannelListener* listener : mListeners)
        listener->SetGRMeter(value);
}

void cChannelStripControl::UpdateListenersPeaking(bool on)
{
    for (cChannelListener* listener : mListeners)
        listener->SetPeaking(on);
}

void cChannelStripControl::UpdateListenersColour()
{
    for (cChannelListener* listener : mListeners)
        listener->SetColour(mLCDColour);
}

// SetRotaryTypeNameColour stores the colour and name but sends only the type. This method and
// UpdateListenersRotaryFunctionName bring the other two to the views, as
// ClearGainFunctionWithoutSource does.
void cChannelStripControl::UpdateListenersRotaryColour()
{
    for (cChannelListener* listener : mListeners)
        listener->SetRotaryColour(mRotaryColour);
}

void cChannelStripControl::UpdateListenersRotaryFunctionName()
{
    for (cChannelListener* listener : mListeners)
        listener->SetRotaryFunctionName(mRotaryName.c_str());
}

void cChannelStripControl::UpdateListenersRotaryType()
{
    for (cChannelListener* listener : mListeners)
        listener->SetRotaryType(mRotaryType);
}

// Keeps custom rotaries that control the same thing in step: after one is turned, the others with
// the same mode get its value.
void cChannelStripControl::UpdateListenersOtherCustomRotaryValue(eCustomRotaryId id, eCustomRotaryMode mode,
                                                                 UWORD value)
{
    const bool validId = static_cast<int>(id) >= 0 && static_cast<int>(id) < cNumberOfCustomRotaries;
    // An id outside the rotaries gives a default key and excludes no rotary, so the manager is
    // never asked about an invalid id.
    const sChannelStripKey key = validId ? mManager->GetCustomRotaryChannelStripKey(id) : sChannelStripKey();
    for (int i = 0; i < cNumberOfCustomRotaries; ++i)
    {
        const auto other = static_cast<eCustomRotaryId>(i);
        if (other == id || mManager->GetCustomRotaryMode(other) != mode)
            continue;
        // Two send rotaries belong together only if they feed the same mix. If rotaries 0 and 2
        // send to one aux and rotary 1 to another, turning 0 updates 2 and leaves 1 alone.
        if (mode == eCustomRotaryModeSendLevel && mManager->GetCustomRotaryChannelStripKey(other) != key)
            continue;
        UpdateListenersCustomRotaryValue(nullptr, other, value);
    }
}

void cChannelStripControl::UpdateListenersOfMixFlash(bool on)
{
    // Goes to the LED by SetMixLED and not by SetMix, and no state is stored, so the flashing
    // stays apart from the mix flag.
    for (cChannelListener* listener : mListeners)
        listener->SetMixLED(on);
    SendMixLEDMessage(on);
}

void cChannelStripControl::SendMixLEDMessage(bool on)
{
    SendParameterUBYTE(P_MIX_FLASH, BoolToUBYTE(on));
}

// Shows the mix light again after a scene safe flag changed. The light has one meaning at a time,
// chosen in the same order as in Connect.
void cChannelStripControl::UpdateMixOnAndSafeIcon()
{
    const bool safe = mMainSceneSafe && mPreAmpSceneSafe;
    if (mManager->IsSceneSafeAssignModeOn())
    {
        UpdateListenersSafeIcon(safe);
        UpdateListenersMix(nullptr, safe);
    }
    else if (mManager->IsTalkbackAssignModeOn())
    {
        // The safe icon is not touched in talkback assign mode; only the mix light is written.
        UpdateListenersMix(nullptr, mTalkbackAssign);
    }
    else
    {
        UpdateListenersSafeIcon(safe);
        UpdateListenersMix(nullptr, mSelectedMixFlag);
    }
}

// ---- engine-bound setters ---------------------------------------------------------

void cChannelStripControl::SendParameterUBYTE(eParameter parameter, UBYTE value)
{
    // Method turns the parameter number into this object's method id for the subscribers. Storing
    // the value is left to the caller.
    InformSubscribersUBYTE(Method(parameter), value);
}

void cChannelStripControl::SendParameterUWORD(eParameter parameter, UWORD value)
{
    // The width has to match what the incoming handler of the same parameter expects: levels and
    // image controls are words, switches are single bytes.
    InformSubscribersUWORD(Method(parameter), value);
}

// Stores and sends but leaves the views alone; a caller that wants them to follow has to update
// them itself.
void cChannelStripControl::SetMainGain(UWORD value)
{
    mMainLevel = value;
    SendParameterUWORD(P_MAIN_LEVEL, value);
}

void cChannelStripControl::SetMainAssign(bool on)
{
    // An unchanged assign is not sent again. The level setters above and below have no such test
    // and send on every call.
    if (on == mMainAssign)
        return;
    mMainAssign = on;
    SendParameterUBYTE(P_MAIN_ASSIGN, BoolToUBYTE(on));
}

void cChannelStripControl::SetMainMonoAssign(bool on)
{
    if (on == mMainMonoAssign)
        return;
    mMainMonoAssign = on;
    SendParameterUBYTE(P_MAIN_MONO_ASSIGN, BoolToUBYTE(on));
}

void cChannelStripControl::SetMainPan(UWORD value)
{
    // Main pan has no parameter of its own: it is image control 1, and both share mImageControl1.
    SetImageControl1(value);
}

void cChannelStripControl::SetImageControl1(UWORD value)
{
    mImageControl1 = value;
    SendParameterUWORD(P_IMAGE_CONTROL_1, value);
}

void cChannelStripControl::SetImageControl2(UWORD value)
{
    mImageControl2 = value;
    SendParameterUWORD(P_IMAGE_CONTROL_2, value);
}

void cChannelStripControl::SetMainLCRMode(UBYTE mode)
{
    mLCRMode = mode;
    SendParameterUBYTE(P_LCR_MODE, mode);
}

void cChannelStripControl::SetMainDivergence(UWORD value)
{
    // The stored copy keeps the low byte, as the incoming handler does, while the whole word is
    // sent.
    mDivergence = static_cast<UBYTE>(value & 0xFF);
    SendParameterUWORD(P_DIVERGENCE, value);
}

void cChannelStripControl::SetMainLFESend(UWORD value)
{
    mLFESend = value;
    SendParameterUWORD(P_LFE_SEND, value);
}

void cChannelStripControl::SetMainNonLFELevel(UWORD value)
{
    mNonLFELevel = value;
    SendParameterUWORD(P_NON_LFE_LEVEL, value);
}

// Returns false only for a DCA number out of range. An assign that already has the wanted state
// counts as success and sends nothing.
bool cChannelStripControl::SetDCAAssign(bool on, UBYTE dca)
{
    if (dca >= cNumberOfDCAs)
    {
        KV_ERR("%s: DCA %u out of range; ignored", GetName(), static_cast<unsigned>(dca));
        return false;
    }
    if (mDCAAssign[dca] == on)
        return true;
    mDCAAssign[dca] = on;
    // The DCA assigns are consecutive parameters, so DCA 3 is P_FIRST_DCA_ASSIGN + 3. The range
    // check above keeps the sum inside that block.
    SendParameterUBYTE(static_cast<eParameter>(P_FIRST_DCA_ASSIGN + dca), BoolToUBYTE(on));
    RecomputeMemberOfDCA();
    UpdateListenersInDCAGroup(mMemberOfDCA);
    mManager->InformDCAAssign(dca);
    return true;
}

bool cChannelStripControl::GetDCAAssign(UBYTE dca) const
{
    // Out of range gives false, which the caller cannot tell from a DCA that is simply not
    // assigned, except by the trace.
    if (dca >= cNumberOfDCAs)
    {
        KV_ERR("%s: DCA %u out of range", GetName(), static_cast<unsigned>(dca));
        return false;
    }
    return mDCAAssign[dca];
}

void cChannelStripControl::RecomputeMemberOfDCA()
{
    // Looks at all the assigns again and does not just copy the last change: if DCAs 1 and 3 are
    // on and 1 is cleared, the channel is still a member through 3.
    mMemberOfDCA = std::any_of(std::begin(mDCAAssign), std::end(mDCAAssign), [](bool on) { return on; });
}

void cChannelStripControl::SetWedgeAssign(bool on)
{
    if (on == mWedgeAssign)
        return;
    mWedgeAssign = on;
    SendParameterUBYTE(P_WEDGE_ASSIGN, BoolToUBYTE(on));
}

void cChannelStripControl::SetIEMAssign(bool on)
{
    if (on == mIEMAssign)
        return;
    mIEMAssign = on;
    SendParameterUBYTE(P_IEM_ASSIGN, BoolToUBYTE(on));
}

void cChannelStripControl::SetPreAmp(UWORD value)
{
    // The same parameter serves the preamp gain and the trim; mHasPreAmp decides which range it is
    // read in.
    mPreAmpGain = value;
    SendParameterUWORD(P_PREAMP_GAIN, value);
}

void cChannelStripControl::ToggleMainOn(cChannelListener* /*listener*/)
{
    bool on;
    // In LRM mode the mono main, number 2, has its own assign; in every other case the selected
    // main uses the common one.
    if (UsingMainMonoAssign(mSelectedMixNumber))
    {
        on = !mMainMonoAssign;
        SetMainMonoAssign(on);
    }
    else
    {
        on = !mMainAssign;
        SetMainAssign(on);
    }
    // The new state is kept in a local, because it may come from either of the two assigns.
    UpdateListenersOnIcon(on);
}

void cChannelStripControl::ToggleDCAOn()
{
    // The range is checked here as well as in SetDCAAssign, because the array is read for the
    // toggle before that method is called.
    if (mSelectedMixIndex >= cNumberOfDCAs)
    {
        KV_ERR("%s: selected DCA %u out of range; ignored", GetName(), static_cast<unsigned>(mSelectedMixIndex));
        return;
    }
    const bool on = !mDCAAssign[mSelectedMixIndex];
    SetDCAAssign(on, mSelectedMixIndex);
    UpdateListenersOnIcon(on);
}

void cChannelStripControl::ToggleWedgeOn()
{
    SetWedgeAssign(!mWedgeAssign);
    // The setter has already stored the new state, so the member holds the value to show.
    UpdateListenersOnIcon(mWedgeAssign);
}

void cChannelStripControl::ToggleIEMOn()
{
    SetIEMAssign(!mIEMAssign);
    UpdateListenersOnIcon(mIEMAssign);
}

// ---- display ----------------------------------------------------------------------

void cChannelStripControl::GainToString(UWORD gain, char* out)
{
    // The buffer must have room for cTextSize characters; that size is passed on without the
    // caller having to state it.
    cChannelStripText::GainToString(gain, out, cChannelStripText::cTextSize);
}

UBYTE cChannelStripControl::CCValueToSegmentCount(UWORD lower, UWORD upper, UWORD value, bool coarse)
{
    return cChannelStripText::CCValueToSegmentCount(lower, upper, value, coarse);
}

void cChannelStripControl::DisplayPanValueText(cChannelListener* listener, UWORD value)
{
    // Shows nothing for a null listener or while value texts are switched off, so callers need not
    // test either. The frequency and gain versions do the same.
    if (!listener || !mManager->GetDisplayParameterValues())
        return;
    char text[cChannelStripText::cTextSize];
    cChannelStripText::PanValueText(value, text);
    listener->SetTextWithTimeout(text, nullptr);
}

void cChannelStripControl::DisplayGainValueText(cChannelListener* listener, UWORD value)
{
    if (!listener || !mManager->GetDisplayParameterValues())
        return;
    char text[cChannelStripText::cTextSize];
    cChannelStripText::GainValueText(value, text);
    listener->SetTextWithTimeout(text, nullptr);
}

void cChannelStripControl::DisplayFrquencyValueText(cChannelListener* listener, UWORD value)
{
    if (!listener || !mManager->GetDisplayParameterValues())
        return;
    char text[cChannelStripText::cTextSize];
    cChannelStripText::FrequencyValueText(value, text);
    listener->SetTextWithTimeout(text, nullptr);
}

// Stores the type, name and colour for a rotary function and tells the views the type. The id
// matters only for functions whose colour belongs to a custom rotary; others pass
// eCustomRotaryNone.
void cChannelStripControl::SetRotaryTypeNameColour(eChannelRotaryType type, eCustomRotaryId id)
{
    using ChannelStripControlDetail::cRotaryTypes;
    const int index = static_cast<int>(type);
    // The value becomes a table index, so this check has to come before any use of cRotaryTypes.
    if (index < 0 || index > ROTARY_TYPE_LEVEL)
    {
        KV_ERR("Rotary type out of range");
        return;
    }
    mRotaryType = type;
    // The table has no colour for a send, as it depends on the mix. The name and colour are left
    // unchanged here; SetRotarySendTypeNameColour sets them from the mix's key.
    if (type == ROTARY_TYPE_SEND)
    {
        KV_ERR("This function should not be called for ROTARY_TYPE_SEND");
    }
    else if (cRotaryTypes[index].mCustomColour)
    {
        // Without a valid id the previous colour stays in place, while the name below is still
        // changed.
        if (static_cast<int>(id) < 0 || static_cast<int>(id) >= cNumberOfCustomRotaries)
            KV_ERR("Custom rotary id not provided");
        else
            mRotaryColour = mManager->GetCustomRotaryColour(id);
        mRotaryName = cRotaryTypes[index].mName;
    }
    else
    {
        mRotaryColour = cRotaryTypes[index].mColour;
        mRotaryName = cRotaryTypes[index].mName;
    }
    UpdateListenersRotaryType();
}

void cChannelStripControl::SetRotarySendTypeNameColour(const sChannelStripKey& key)
{
    mRotaryType = ROTARY_TYPE_SEND;
    mRotaryName = "Send";
    // The colour is that of the mix the send feeds, so the rotary can be matched to its mix by
    // eye.
    mRotaryColour = mManager->GetChannelColour(key.mType, key.mNumber);
    UpdateListenersRotaryType();
}

void cChannelStripControl::SetDSPChannelString()
{
    char text[cChannelStripText::cTextSize];
    // Numbers are stored from 0 and shown from 1. A stereo input with engine channel 4 gives "5/",
    // with the slash marking the pair; any other strip with number 11 gives "12".
    if (mStripConfig.mStripType == eChannelStripInput && mStereo)
        std::snprintf(text, sizeof(text), "%d/", mEngineChannelNumber + 1);
    else
        std::snprintf(text, sizeof(text), "%d", mStripConfig.mStripNumber + 1);
    mDSPChannelText = text;
    // Sends the text of the current view, so the new number is seen only if that view shows DSP
    // channels.
    UpdateListenersText(GetCurrentTextDisplay());
}

void cChannelStripControl::SetSocketText(const char* text)
{
    // Null is taken as an empty text, since assigning a null pointer to a string is undefined.
    mSocketText.assign(text ? text : "");
    // Only the first seven characters are kept, so "STAGE-A12" becomes "STAGE-A". The views are
    // not refreshed here; ViewChanged or another text update does that.
    if (mSocketText.size() > 7)
        mSocketText.resize(7);
}

void cChannelStripControl::ViewChanged()
{
    // The text is picked by asking the manager for its view, so the manager must have switched
    // before this is called.
    UpdateListenersText(GetCurrentTextDisplay());
}

// ---- mixer configuration ----------------------------------------------------------

sMixerConfigurationSettings cChannelStripControl::GetMixerConfiguration() const
{
    // Without an engine the default settings are returned. The result is a copy, so a caller that
    // needs several fields should fetch it once and use that.
    sMixerConfigurationSettings settings;
    if (mEngine)
        mEngine->GetEngineMixerConfiguration(settings);
    return settings;
}

sInputConfigurationSettings cChannelStripControl::GetInputConfiguration() const
{
    sInputConfigurationSettings settings;
    if (mEngine)
        mEngine->GetEngineInputConfiguration(settings);
    return settings;
}

void cChannelStripControl::ShowLowerDisplay(cChannelListener* only, eLowerDisplayType type, UBYTE segments)
{
    // One view is written when it is named, for instance one that has just connected; null means
    // all of them.
    if (only)
        only->SetLowerDisplay(type, segments);
    else
        UpdateListenersLowerDisplay(type, segments);
}

// Returns true when the gain was stored and the encoders are on gain, which tells the caller that
// the gain bar needs drawing. False means either that the payload was too short or that another
// function has the display.
bool cChannelStripControl::StorePreAmpGain(const cKVNetMessage& message)
{
    if (!CheckPayload(message, 2, "preamp gain"))
        return false;
    mPreAmpGain = message.GetDataBufferUWORD(0);
    UpdateListenersGainRotary(nullptr, mPreAmpGain);
    return mManager->GetEncoderRotaryFunction() == eRotaryFunctionGain;
}

void cChannelStripControl::UpdateListenersPan(UWORD value)
{
    // The rotary value is updated whatever the encoders do; the bar only while they are on pan, as
    // it shares the lower display.
    UpdateListenersPanRotary(nullptr, value);
    if (mManager->GetEncoderRotaryFunction() == eRotaryFunctionPan)
        UpdateListenersLowerDisplay(
            LOWER_DISPLAY_PAN,
            CCValueToSegmentCount(cChannelStripText::cPanLower, cChannelStripText::cPanUpper, value, false));
}

void cChannelStripControl::ShowGainBar(cChannelListener* only)
{
    // A preamp is tested first, then an absent source, and trim is what remains. The absent case
    // switches the bar off, since a level would suggest a gain that can be changed.
    if (mHasPreAmp)
        ShowLowerDisplay(only, LOWER_DISPLAY_GAIN,
                         CCValueToSegmentCount(cChannelStripText::cPreampGainLower, cChannelStripText::cPreampGainUpper,
                                               mPreAmpGain, false));
    else if (mPreAmpSourceAbsent)
        ShowLowerDisplay(only, LOWER_DISPLAY_OFF, 0);
    else
        ShowLowerDisplay(
            only, LOWER_DISPLAY_TRIM,
            CCValueToSegmentCount(cChannelStripText::cTrimLower, cChannelStripText::cTrimUpper, mPreAmpGain, false));
}

void cChannelStripControl::ShowGainFunction(cChannelListener* only)
{
    ShowGainBar(only);
    // Uses the same order of tests as ShowGainBar, so the name always fits the bar. The bar goes
    // to the named view only, but the rotary type goes to all of them.
    SetRotaryTypeNameColour(mHasPreAmp            ? ROTARY_TYPE_GAIN
                            : mPreAmpSourceAbsent ? ROTARY_TYPE_NONE
                                                  : ROTARY_TYPE_TRIM,
                            eCustomRotaryNone);
}

void cChannelStripControl::ClearGainFunctionWithoutSource()
{
    // Acts only when the encoders are on gain; under any other function the display and name
    // belong to that function and must stay.
    if (!mPreAmpSourceAbsent || mManager->GetEncoderRotaryFunction() != eRotaryFunctionGain)
        return;
    UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
    SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
    // The type has already gone out from SetRotaryTypeNameColour, but the colour and name it
    // stored have to be sent separately.
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cChannelStripControl::PutFaderOnOwnLevel()
{
    // From here on SurfaceFader stores and sends fader moves as the main level again, and incoming
    // main levels move the fader.
    mFaderControlsOwnLevel = true;
    UpdateListenersFader(nullptr, mMainLevel);
}

void cChannelStripControl::PutFaderOnSend(UWORD level)
{
    // The send level is shown but not stored in mMainLevel, so PutFaderOnOwnLevel can return to
    // the old main level.
    mFaderControlsOwnLevel = false;
    UpdateListenersFader(nullptr, level);
}

// More than a query: when sends on faders are switched off, it also puts the fader back on its own
// level.
bool cChannelStripControl::MayPutSendOnFader()
{
    if (mManager->GetNoSendsOnFaders())
    {
        PutFaderOnOwnLevel();
        return false;
    }
    // While the encoders carry the send level, the fader must not take it too. The fader is left
    // where it is in that case.
    return mManager->GetEncoderRotaryFunction() != eRotaryFunctionSendLevel;
}

void cChannelStripControl::LinkPreAmpSource(const sStripPreAmpSource& preamp, const std::string& trim, UBYTE remove)
{
    // Has to be set before LinkIOCardSceneSafe is called, which reads it to decide whether a
    // neighbouring preamp is linked as well.
    mHasPreAmp = preamp.mHasPreAmp;
    // Both flags are cleared first, because the paths below only ever set them; a value left from
    // the previous source would otherwise remain.
    mPreAmpSafeLinked = false;
    mPreAmpSourceAbsent = false;
    if (preamp.mSafeManager)
        LinkIOCardSceneSafe(preamp.mSafePrefix.c_str(), preamp.mSafeManager, preamp.mSafeBase, preamp.mSafePreAmp,
                            remove);
    // With an absent source there is no gain to link. The flag is what makes ShowGainBar and
    // ShowGainFunction show nothing instead of a trim.
    if (preamp.mAbsent)
    {
        mPreAmpSourceAbsent = true;
        return;
    }
    if (preamp.mHasPreAmp)
    {
        const UWORD gain = ParameterFamily::Base(AnalogueInputProtocol::eGain);
        CreateAssignmentsUtility(preamp.mPreAmp.c_str(), gain, GetName(), Method(P_PREAMP_GAIN), true, remove, 1);
        // A stereo strip has one gain for two preamps, so its own parameter is linked on to the
        // partner when there is one.
        if (mStereo && !preamp.mPartner.empty())
            CreateAssignmentsUtility(GetName(), Method(P_PREAMP_GAIN), preamp.mPartner.c_str(), gain, true, remove, 0);
    }
    else
    {
        CreateAssignmentsUtility(trim.c_str(), ParameterFamily::Base(DigitalAttenuatorProtocol::eGain), GetName(),
                                 Method(P_PREAMP_GAIN), true, remove, 1);
    }
    // When links are being taken down the rotary range stays as shown; the next link sets the
    // right one.
    if (remove)
        return;
    // Must agree with the choice in Connect, or views connected before and after the change would
    // scale the same gain differently.
    if (mHasPreAmp)
        UpdateListenersGainRotaryRange(nullptr, cChannelStripText::cPreampGainLower,
                                       cChannelStripText::cPreampGainUpper);
    else
        UpdateListenersGainRotaryRange(nullptr, cChannelStripText::cTrimLower, cChannelStripText::cTrimUpper);
}

std::string cChannelStripControl::GetEnginePrefix() const
{
    return mEngine ? mEngine->GetEnginePrefix() : std::string();
}

eChannelStripType cChannelStripControl::GetMixType(UBYTE mixNumber) const
{
    return GetMixerConfiguration().GetChannelStripTypeFromMixNumber(mixNumber);
}

// Finds the kind of send by taking off the buses in their order: groups, mono FX sends, mono
// auxes, stereo FX sends, stereo auxes. Expects a mix number that lies after the groups.
UBYTE cChannelStripControl::GetAuxType(UBYTE mixNumber) const
{
    const sMixerConfigurationSettings settings = GetMixerConfiguration();
    // Stereo buses count twice, as they take two mix numbers. With 4 mono groups, 2 stereo groups,
    // 2 mono FX sends and 4 mono auxes, mix 11 gives 11 - 4 - 4 = 3, then 3 - 2 = 1, which is
    // below 4 and so a mono aux.
    int n = mixNumber - settings.mNumberOfMonoGroups - 2 * settings.mNumberOfStereoGroups;
    if (n < settings.mNumberOfMonoFXSends)
        return eChannelStripMonoFXSend;
    n -= settings.mNumberOfMonoFXSends;
    if (n < settings.mNumberOfMonoAuxes)
        return eChannelStripMonoAux;
    n -= settings.mNumberOfMonoAuxes;
    if (n < 2 * settings.mNumberOfStereoFXSends)
        return eChannelStripStereoFXSend;
    return eChannelStripStereoAux;
}

bool cChannelStripControl::UsingMainMonoAssign(UBYTE mainNumber) const
{
    // Only LRM mode has a separate mono main, and it is number 2; IsSelectedMixFlagFor relies on
    // the same numbering.
    return mainNumber == 2 && GetMixerConfiguration().mMainMixMode == eMainMixLRM;
}

// Turns the mix a custom rotary is set to into a bus index. mixIndex is written only on success,
// so a caller must not use it after false.
bool cChannelStripControl::GetCustomRotaryMixIndex(eCustomRotaryId id, UBYTE& mixIndex) const
{
    if (static_cast<int>(id) < 0 || static_cast<int>(id) >= cNumberOfCustomRotaries)
    {
        KV_ERR("Custom rotary id not provided");
        return false;
    }
    const sChannelStripKey key = mManager->GetCustomRotaryChannelStripKey(id);
    const sMixerConfigurationSettings settings = GetMixerConfiguration();
    // The bus query trusts its key: ask first whether the channel is a mix here.
    if (!settings.DoesMixChannelExist(key) ||
        settings.GetNumberOfMixChannel(key) == sMixerConfigurationSettings::cNoMix)
    {
        KV_ERR("%s: custom rotary %d names no mix (type %d, number %u)", GetName(), static_cast<int>(id),
               static_cast<int>(key.mType), static_cast<unsigned>(key.mNumber));
        return false;
    }
    const UBYTE bus = settings.GetBusNumberForMix(key);
    // Checked against cNumberOfMixes so that a caller can use the result as an index into per-mix
    // data.
    if (bus >= cNumberOfMixes)
    {
        KV_ERR("%s: custom rotary %d gives mix index %u; ignored", GetName(), static_cast<int>(id),
               static_cast<unsigned>(bus));
        return false;
    }
    mixIndex = bus;
    return true;
}

void cChannelStripControl::LinkIOCardSceneSafe(const char* prefix, const char* managerName, UWORD baseParameter,
                                               UBYTE preamp, UBYTE remove)
{
    // The preamp counts as scene safe until the linked parameter reports otherwise. As the icon
    // needs both flags, it then follows the main flag alone.
    mPreAmpSceneSafe = true;
    // The same call makes and removes the link: remove of 0 makes it, and only then does
    // SurfaceSceneSafe send the preamp flag.
    mPreAmpSafeLinked = remove == 0;
    UpdateMixOnAndSafeIcon();

    const std::string manager = std::string(prefix ? prefix : "") + (managerName ? managerName : "");
    CreateAssignmentsUtility(manager.c_str(), UWORD(baseParameter + preamp), GetName(), Method(P_PREAMP_SCENE_SAFE),
                             true, remove, 1);

    int other;
    // Chooses the second preamp to carry along. A stereo strip takes the next one, and a mono
    // strip with its own preamp takes none.
    if (mStereo)
        other = preamp + 1;
    else if (mHasPreAmp)
        return;
    else
        other = (preamp % 2) ? preamp - 1 : preamp + 1;
    CreateAssignmentsUtility(GetName(), Method(P_PREAMP_SCENE_SAFE), manager.c_str(), UWORD(baseParameter + other),
                             false, remove, 0);
}
