// The names of a channel's processing objects in the engine, and its meter
// points: members of cChannel built from its kind, number, strip key and
// stereo side. Every name is the engine's prefix followed by the pattern of
// the object's protocol header.

#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "DedodUri/Protocol/MonitorMixerProtocol.h"
#include "DedodUri/Protocol/PreampModelProtocol.h"
#include "DedodUri/Protocol/ProcessingOrderingProtocol.h"
#include "DedodUri/Protocol/StereoImageProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"

#include <cstring>

namespace
{
// The side word of a stereo mix's objects; a mono mix's names end in the blank before it.
constexpr char cLeftObjectSide[] = "Left";
constexpr char cRightObjectSide[] = "Right";

// Meter types without a name of their own in the metering utility.
constexpr eMeterType cMeterIEMLeft = eMeterType(19);
constexpr eMeterType cMeterIEMRight = eMeterType(20);
// The wedge and IEM types are single points, so GetPAFLChannelMeterPoint pairs them with number 0
// instead of a channel number.
constexpr eMeterType cMeterWedge = eMeterType(21);
constexpr eMeterType cMeterStereoFXSendLeft = eMeterType(26);
constexpr eMeterType cMeterStereoFXSendRight = eMeterType(27);
constexpr eMeterType cMeterMonoFXSend = eMeterType(28);
// An FX return point is picked by two choices: the side and the place before or after the EQ
// select the type, and the FX unit gives the number. Both sides of one unit therefore share a
// number and differ in type.
constexpr eMeterType cMeterFXReturnPreEQLeft = eMeterType(29);
constexpr eMeterType cMeterFXReturnPreEQRight = eMeterType(30);
constexpr eMeterType cMeterFXReturnPostEQLeft = eMeterType(33);
constexpr eMeterType cMeterFXReturnPostEQRight = eMeterType(34);

constexpr UBYTE cParametricEQBands = 4;

// The number is narrowed to a UBYTE without a check, so callers must pass 0 to 255; 256 would come
// out as 0. The explicit cast is needed because brace initialisation rejects an implicit narrowing
// from int.
sMeterPoint MeterPoint(eMeterType type, int number)
{
    return sMeterPoint{type, UBYTE(number)};
}

// An empty name becomes an empty but non-null QString, while the getters' refusals return a null
// one. isEmpty() covers both cases; isNull() does not.
QString ObjectName(const std::string& name)
{
    return QString::fromLatin1(name.c_str());
}
} // namespace

// Groups, auxes, mains and matrices: the mix buses that are not FX sends.
bool cChannel::IsMixStrip() const
{
    // This goes by the strip type mCST, not by mChannelType. FX sends also carry CHANNEL_TYPE_MIX
    // (see GetMuteParam), so code that branches on mChannelType must ask IsFXSend() as well.
    return ChannelTypes::IsMixStrip(mCST);
}

// pattern takes the type's object word, the strip number (1 on) and the side.
QString cChannel::MixObjectName(const char* pattern) const
{
    // A strip type without an entry, or an entry without an object word, still yields a name, with
    // an empty word in its place. The callers here check the kind first, so that case is not
    // refused at this point.
    const ChannelTypes::sChannelType* type = ChannelTypes::Find(mCST);
    // mLeftHandSide counts only for a stereo strip; a mono one gets the empty side whatever the
    // flag says. With mCSTN 2, a stereo right-hand strip passes 3 and "Right", a mono strip passes
    // 3 and "".
    const char* side = !mStereo ? "" : mLeftHandSide ? cLeftObjectSide : cRightObjectSide;
    return ObjectName(UnitObjectName::Make(mServices.mEngine.mPrefix.c_str(), pattern,
                                           type && type->mObjectTypeName ? type->mObjectTypeName : "", mCSTN + 1,
                                           side));
}

// Inputs are numbered by mChannelNumber, mixes by mCSTN through MixObjectName. The two counters
// are not interchangeable, so a new kind needs the one its pattern expects.
QString cChannel::GetDigitalAttenuatorName() const
{
    if (mCST == eChannelStripInput)
        return ObjectName(UnitObjectName::Make(mServices.mEngine.mPrefix.c_str(),
                                               DigitalAttenuatorProtocol::cInputChannelNamePattern,
                                               mChannelNumber + 1));
    if (IsMixStrip())
        return MixObjectName(DigitalAttenuatorProtocol::cMixChannelNamePattern);
    // FX sends end here too, since IsMixStrip() excludes them, as do FX returns and the monitor
    // strips. The caller gets a null string after the trace.
    KV_ERR("No GetDigitalAttenuatorName for ChannelStripType: %d", int(mCST));
    return QString();
}

namespace
{
// An input's own object, by its pattern with the channel (1 on).
QString InputObjectName(const sUnitAddress& engine, eChannelStripType type, UBYTE channel, const char* pattern,
                        const char* request)
{
    // channel is promoted to int before the addition, so channel 0 gives 1 and even 255 gives 256
    // rather than wrapping to 0.
    if (type == eChannelStripInput)
        return ObjectName(UnitObjectName::Make(engine.mPrefix.c_str(), pattern, channel + 1));
    KV_ERR("No %s for ChannelStripType: %d", request, int(type));
    return QString();
}
} // namespace

// The getters that forward straight to InputObjectName serve inputs alone; another strip type is
// traced and gives a null string. The last argument is just the text for that trace, so it has to
// be kept equal to the method's name by hand when one is renamed.
QString cChannel::GetHPFAudioObjectName() const
{
    return InputObjectName(mServices.mEngine, mCST, mChannelNumber, EqualiserProtocol::cHPFNamePattern,
                           "GetHPFAudioObjectName");
}

QString cChannel::GetLPFAudioObjectName() const
{
    return InputObjectName(mServices.mEngine, mCST, mChannelNumber, EqualiserProtocol::cLPFNamePattern,
                           "GetLPFAudioObjectName");
}

QString cChannel::GetGateAudioObjectName() const
{
    return InputObjectName(mServices.mEngine, mCST, mChannelNumber, GateProtocol::cInputChannelNamePattern,
                           "GetGateAudioObjectName");
}

QString cChannel::GetGateSCFAudioObjectName() const
{
    return InputObjectName(mServices.mEngine, mCST, mChannelNumber, GateProtocol::cSideChainFilterNamePattern,
                           "GetGateSCFAudioObjectName");
}

QString cChannel::GetStereoImageAudioObjectName() const
{
    return InputObjectName(mServices.mEngine, mCST, mChannelNumber, StereoImageProtocol::cInputChannelNamePattern,
                           "GetStereoImageAudioObjectName");
}

QString cChannel::GetPreampModelAudioObjectName() const
{
    return InputObjectName(mServices.mEngine, mCST, mChannelNumber, PreampModelProtocol::cInputChannelNamePattern,
                           "GetPreampModelAudioObjectName");
}

QString cChannel::GetCompAudioObjectName() const
{
    // Mixes must be handled before the call below, which traces an error for everything but an
    // input.
    if (IsMixStrip())
        return MixObjectName(CompressorProtocol::cMixChannelNamePattern);
    return InputObjectName(mServices.mEngine, mCST, mChannelNumber, CompressorProtocol::cInputChannelNamePattern,
                           "GetCompAudioObjectName");
}

QString cChannel::GetPEQAudioObjectName() const
{
    if (IsMixStrip())
        return MixObjectName(EqualiserProtocol::cMixPEQNamePattern);
    // An FX return does have a parametric EQ, but its name comes from GetFXUnitPEQAudioObjectName.
    // Catching the type here gives a trace that says so, instead of the general one from
    // InputObjectName.
    if (mCST == eChannelStripFXReturn)
    {
        KV_ERR("This has an FX Unit PEQ. No GetPEQAudioObjectName for ChannelStripType: %d", int(mCST));
        return QString();
    }
    return InputObjectName(mServices.mEngine, mCST, mChannelNumber, EqualiserProtocol::cInputPEQNamePattern,
                           "GetPEQAudioObjectName");
}

QString cChannel::GetFXUnitPEQAudioObjectName() const
{
    // The side is chosen by pattern here, not by a side word, and mStereo is not consulted. With
    // mCSTN 0, both sides pass number 1 and differ only in the pattern.
    if (mCST == eChannelStripFXReturn)
        return ObjectName(UnitObjectName::Make(mServices.mEngine.mPrefix.c_str(),
                                               mLeftHandSide ? EqualiserProtocol::cFXReturnPEQLeftNamePattern
                                                             : EqualiserProtocol::cFXReturnPEQRightNamePattern,
                                               mCSTN + 1));
    KV_ERR("No GetFXUnitPEQAudioObjectName for ChannelStripType: %d", int(mCST));
    return QString();
}

QString cChannel::GetGEQAudioObjectName() const
{
    if (IsMixStrip())
        return MixObjectName(EqualiserProtocol::cMixGEQNamePattern);
    KV_ERR("No GetGEQAudioObjectName for ChannelStripType: %d", int(mCST));
    return QString();
}

QString cChannel::GetDelayAudioObjectName() const
{
    if (mCST == eChannelStripInput)
        return ObjectName(UnitObjectName::Make(mServices.mEngine.mPrefix.c_str(),
                                               DelayProtocol::cInputChannelNamePattern, mChannelNumber + 1));
    // FX sends are named here with the mix pattern although IsMixStrip() leaves them out, so the
    // extra test is needed. MixObjectName then puts in their own object word, and a side if the
    // send is stereo.
    if (IsMixStrip() || IsFXSend())
        return MixObjectName(DelayProtocol::cMixChannelNamePattern);
    KV_ERR("No Delay for channel type %d", int(mCST));
    return QString();
}

// ---------------------------------------------------------------------------
// Front-end names

const char* cChannel::CachedName(eCachedName which, bool kindMatches, const char* request, const char* pattern,
                                 int number)
{
    // which is used as an index without a check, so mCachedNames needs an entry for each
    // eCachedName value passed in. It must be a reference: a copy would lose the stored name and
    // leave the returned pointer dangling.
    std::array<char, 128>& buffer = mCachedNames[std::size_t(which)];
    // A non-empty buffer is returned before kind, pattern or number are looked at. After a change
    // to the channel's type, number or engine prefix, the old name keeps coming back until
    // DropCachedNames() is called.
    if (buffer[0])
        return buffer.data();
    // Refusals are not cached: the buffer stays empty, so each further request is checked and
    // traced again, and can succeed once the kind matches.
    if (!kindMatches)
    {
        KV_ERR("Asking to %s() on an invalid channel!", request);
        return nullptr;
    }
    const std::string name = UnitObjectName::Make(mServices.mEngine.mPrefix.c_str(), pattern, number);
    // The builder bounds a name to 127 bytes; an empty one (a refused
    // prefix) is traced there and names nothing.
    if (name.empty() || name.size() >= buffer.size())
        return nullptr;
    // The extra byte copies the terminator. The check above lets through at most 127 characters,
    // so the copy never exceeds the 128 bytes of the buffer.
    std::memcpy(buffer.data(), name.c_str(), name.size() + 1);
    return buffer.data();
}

// Clearing the first byte is enough, because CachedName takes it as the mark of an unfilled
// buffer. The pointers handed out earlier still point into these buffers: they read as an empty
// string now and as the new name after the next request.
void cChannel::DropCachedNames()
{
    for (std::array<char, 128>& buffer : mCachedNames)
        buffer[0] = '\0';
}

// The front-end getters are not const because the first call fills the cache. The pointer belongs
// to the channel object: don't free it, don't keep it beyond the channel's life, and expect null
// for a wrong kind or a refused name.
const char* cChannel::GetHPFIntermediateName()
{
    return CachedName(eHPFIntermediate, mChannelType == CHANNEL_TYPE_INPUT, "GetHPFIntermediateName",
                      EqualiserProtocol::cHPFIntermediatePattern, mChannelNumber + 1);
}

const char* cChannel::GetLPFIntermediateName()
{
    return CachedName(eLPFIntermediate, mChannelType == CHANNEL_TYPE_INPUT, "GetLPFIntermediateName",
                      EqualiserProtocol::cLPFIntermediatePattern, mChannelNumber + 1);
}

const char* cChannel::GetGateIntermediateName()
{
    return CachedName(eGateIntermediate, mChannelType == CHANNEL_TYPE_INPUT, "GetGateIntermediateName",
                      GateProtocol::cInputChannelIntermediatePattern, mChannelNumber + 1);
}

// Mix front ends are numbered by mix bus, not by strip.
const char* cChannel::GetCompIntermediateName()
{
    // The test is on mChannelType, so it covers every channel of CHANNEL_TYPE_MIX, FX sends
    // included. For other types the pattern argument falls to the input one, but CachedName
    // refuses them before building a name from it.
    return CachedName(eCompIntermediate, mChannelType == CHANNEL_TYPE_INPUT || mChannelType == CHANNEL_TYPE_MIX,
                      "GetCompIntermediateName",
                      mChannelType == CHANNEL_TYPE_MIX ? CompressorProtocol::cMixChannelIntermediatePattern
                                                       : CompressorProtocol::cInputChannelIntermediatePattern,
                      mChannelNumber + 1);
}

const char* cChannel::GetPEQIntermediateName()
{
    return CachedName(ePEQIntermediate, mChannelType == CHANNEL_TYPE_INPUT || mChannelType == CHANNEL_TYPE_MIX,
                      "GetPEQIntermediateName",
                      mChannelType == CHANNEL_TYPE_MIX ? EqualiserProtocol::cMixPEQIntermediatePattern
                                                       : EqualiserProtocol::cInputPEQIntermediatePattern,
                      mChannelNumber + 1);
}

const char* cChannel::GetFXUnitPEQIntermediateName()
{
    // Two neighbouring FX return channels share one front end: the integer division gives 1 for
    // channels 0 and 1, and 2 for channels 2 and 3. The processing objects differ here, having a
    // separate name for each side.
    return CachedName(eFXUnitPEQIntermediate, mChannelType == CHANNEL_TYPE_FX_RETURN, "GetFXUnitPEQIntermediateName",
                      EqualiserProtocol::cFXReturnPEQIntermediatePattern, mChannelNumber / 2 + 1);
}

const char* cChannel::GetProcessingOrderingSelectNetObjectName()
{
    return CachedName(eProcessingOrderingSelect, mChannelType == CHANNEL_TYPE_INPUT,
                      "GetProcessingOrderingSelectNetObjectName", ProcessingOrderingProtocol::cInputChannelNamePattern,
                      mChannelNumber + 1);
}

// ---------------------------------------------------------------------------
// Mute and bands

UWORD cChannel::GetMuteParam() const
{
    // The result is a method number within the protocol of the matching mixer, so it means nothing
    // without knowing which mixer object it is for. An unhandled type or monitor is traced and
    // gives 0.
    switch (mChannelType)
    {
    case CHANNEL_TYPE_INPUT:
        return ParameterFamily::Method(InputMixerProtocol::eMute, mChannelNumber);
    case CHANNEL_TYPE_MIX:
        // FX sends share CHANNEL_TYPE_MIX but are muted at their own mixer, where the index is the
        // FX unit, not the channel. Without this test first they would get a mix bus's mute.
        if (IsFXSend())
            return ParameterFamily::Method(FXSendMixerProtocol::eMute, GetFXUnitNumber());
        return ParameterFamily::Method(MixMixerProtocol::eMute, mChannelNumber);
    case CHANNEL_TYPE_FX_RETURN:
        return ParameterFamily::Method(FXReturnMixerProtocol::eMute, mChannelNumber);
    case CHANNEL_TYPE_DCA:
        return ParameterFamily::Method(DCALevelsAndMutesProtocol::eMute, mChannelNumber);
    // The monitor mutes are two separate parameters rather than one indexed family, hence Base
    // without an index: channel 0 is the wedge and channel 1 the IEM. Another number has no mute.
    case CHANNEL_TYPE_MONITOR:
        if (mChannelNumber == 0)
            return ParameterFamily::Base(MonitorMixerProtocol::eWedgeMute);
        if (mChannelNumber == 1)
            return ParameterFamily::Base(MonitorMixerProtocol::eIEMMute);
        KV_ERR("Unhandled Monitor Number %d", int(mChannelNumber));
        return 0;
    default:
        KV_ERR("Unhandled Type %d, Number %d", int(mChannelType), int(mChannelNumber));
        return 0;
    }
}

UBYTE cChannel::GetNumberOfParamEQBands() const
{
    // DCA and monitor channels fall through to a count of 0, so a loop over the bands does nothing
    // for them.
    if (mChannelType == CHANNEL_TYPE_INPUT || mChannelType == CHANNEL_TYPE_MIX ||
        mChannelType == CHANNEL_TYPE_FX_RETURN)
        return cParametricEQBands;
    KV_ERR("Unsupported PEQ Channel Type");
    return 0;
}

// ---------------------------------------------------------------------------
// Meter points

sMeterPoint cChannel::NoMeter(const char* meter) const
{
    // meter is text for the trace alone. The caller gets a default-constructed point, which lets
    // the getters refuse a strip type within a single return expression.
    KV_ERR("No %s Meter for ChannelStripType: %d", meter, int(mCST));
    return sMeterPoint();
}

sMeterPoint cChannel::GetMainMeterPoint() const
{
    // Each kind has its own idea of the main level: inputs are read after the delay, mixes after
    // the fader, FX returns after their EQ. The getters called here test mCST again, so their
    // cases must keep accepting the types listed for them.
    switch (mCST)
    {
    case eChannelStripInput:
        return MeterPoint(eMeterInputPostDelay, mChannelNumber);
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
        return GetFXSendMeterPoint();
    case eChannelStripFXReturn:
        return GetFXUnitPostEQMeterPoint();
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
        return GetPAFLChannelMeterPoint();
    default:
        if (IsMixStrip())
            return MeterPoint(eMeterMixPostFader, mChannelNumber);
        return NoMeter("Main");
    }
}

sMeterPoint cChannel::GetPostDelayMeterPoint() const
{
    return mCST == eChannelStripInput ? MeterPoint(eMeterInputPostDelay, mChannelNumber) : NoMeter("PostDelay");
}

sMeterPoint cChannel::GetMixPostFaderMuteMeterPoint() const
{
    return IsMixStrip() ? MeterPoint(eMeterMixPostFader, mChannelNumber) : NoMeter("MixPostFaderMute");
}

sMeterPoint cChannel::GetFXSendMeterPoint() const
{
    // The type carries the side and the number carries the FX unit, so left and right of a stereo
    // send use the same number. A mono send has a type of its own and ignores mLeftHandSide.
    if (mCST == eChannelStripStereoFXSend)
        return MeterPoint(mLeftHandSide ? cMeterStereoFXSendLeft : cMeterStereoFXSendRight, GetFXUnitNumber());
    if (mCST == eChannelStripMonoFXSend)
        return MeterPoint(cMeterMonoFXSend, GetFXUnitNumber());
    return NoMeter("FXSend");
}

sMeterPoint cChannel::GetFXUnitPostEQMeterPoint() const
{
    if (mCST == eChannelStripFXReturn)
        return MeterPoint(mLeftHandSide ? cMeterFXReturnPostEQLeft : cMeterFXReturnPostEQRight, GetFXUnitNumber());
    return NoMeter("FXReturnPreFadePostEQ");
}

sMeterPoint cChannel::GetFXUnitPreEQMeterPoint() const
{
    if (mCST == eChannelStripFXReturn)
        return MeterPoint(mLeftHandSide ? cMeterFXReturnPreEQLeft : cMeterFXReturnPreEQRight, GetFXUnitNumber());
    return NoMeter("FXReturnPreFadePreEQ");
}

sMeterPoint cChannel::GetPAFLChannelMeterPoint() const
{
    // Number 0 is fixed because there is one wedge and one IEM pair; for the IEM the side selects
    // the type.
    if (mCST == eChannelStripMonoWedge)
        return MeterPoint(cMeterWedge, 0);
    if (mCST == eChannelStripStereoIEM)
        return MeterPoint(mLeftHandSide ? cMeterIEMLeft : cMeterIEMRight, 0);
    return NoMeter("PAFL");
}

sMeterPoint cChannel::GetPostDigitalAttenMeterPoint() const
{
    if (mCST == eChannelStripInput)
        return MeterPoint(eMeterInputPostDigitalAttenuation, mChannelNumber);
    // The post-preamp point stands in for this position on a mix. On an input the post-preamp type
    // is a different point, returned by GetPostPreampModelMeterPoint.
    return IsMixStrip() ? MeterPoint(eMeterMixPostPreamp, mChannelNumber) : NoMeter("PostDigitalAtten");
}

sMeterPoint cChannel::GetPostPreampModelMeterPoint() const
{
    return mCST == eChannelStripInput ? MeterPoint(eMeterInputPostPreamp, mChannelNumber) : NoMeter("PostPreampModel");
}

sMeterPoint cChannel::GetPostPEQMeterPoint() const
{
    if (mCST == eChannelStripInput)
        return MeterPoint(eMeterInputPostGatePEQ, mChannelNumber);
    // Forwarding keeps the choice of side and FX unit number in one place; the mChannelNumber used
    // by the other branches would be the wrong index for an FX return.
    if (mCST == eChannelStripFXReturn)
        return GetFXUnitPostEQMeterPoint();
    return IsMixStrip() ? MeterPoint(eMeterMixPostPEQ, mChannelNumber) : NoMeter("PostPEQ");
}

sMeterPoint cChannel::GetPostGEQMeterPoint() const
{
    return IsMixStrip() ? MeterPoint(eMeterMixPostGEQ, mChannelNumber) : NoMeter("PostGEQ");
}

sMeterPoint cChannel::GetPostCompMeterPoint() const
{
    if (mCST == eChannelStripInput)
        return MeterPoint(eMeterInputPostCompressor, mChannelNumber);
    return IsMixStrip() ? MeterPoint(eMeterMixPostCompressor, mChannelNumber) : NoMeter("PostComp");
}

sMeterPoint cChannel::GetPostGateSCMeterPoint() const
{
    return mCST == eChannelStripInput ? MeterPoint(eMeterInputPostGateSidechain, mChannelNumber)
                                      : NoMeter("PostGateSC");
}

sMeterPoint cChannel::GetPostCompSCMeterPoint() const
{
    if (mCST == eChannelStripInput)
        return MeterPoint(eMeterInputPostCompressorSidechain, mChannelNumber);
    return IsMixStrip() ? MeterPoint(eMeterMixPostCompressorSidechain, mChannelNumber) : NoMeter("PostCompSC");
}

sMeterPoint cChannel::GetGateGRMeterPoint() const
{
    // An input has two raw points, the first for the gate and the second for the compressor in
    // GetCompGRMeterPoint. Swapping them would show one processor's reading as the other's.
    return mCST == eChannelStripInput ? MeterPoint(eMeterInputRaw1, mChannelNumber) : NoMeter("GateGR");
}

sMeterPoint cChannel::GetCompGRMeterPoint() const
{
    if (mCST == eChannelStripInput)
        return MeterPoint(eMeterInputRaw2, mChannelNumber);
    // A mix has a single raw point, used for its compressor; GetGateGRMeterPoint refuses mixes.
    return IsMixStrip() ? MeterPoint(eMeterMixRaw, mChannelNumber) : NoMeter("CompGR");
}

sMeterPoint cChannel::GetPostMixMatrixMeterPoint() const
{
    return IsMixStrip() ? MeterPoint(eMeterMixPostMixMatrix, mChannelNumber) : NoMeter("PostMixMatrix");
}

sMeterPoint cChannel::GetMixPostInsertMeterPoint() const
{
    return IsMixStrip() ? MeterPoint(eMeterMixPostInsertReturn, mChannelNumber) : NoMeter("MixPostInsert");
}
